#pragma once

#include <QString>

// The names of the presets that come with the program (the preset file
// beside it) are English in that file, which other programs and older
// versions read too. They are shown in the user's language; a preset the
// user has renamed shows the name the user gave it.
namespace ShippedPresetNames {

// The name as the user sees it: the translation of a shipped preset's
// name, any other name as it is.
QString Shown(const QString &storedName);

} // namespace ShippedPresetNames
