#pragma once

#include <QString>

// The one folder-string rule of the configuration: trims blanks and control
// characters, removes one pair of matching quotes around the whole text, and
// makes a non-empty text end with "/" (a trailing "\" becomes "/"). An empty
// text stays empty.
QString NormalizeDir(const QString &text);
