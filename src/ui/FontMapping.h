#pragma once

#include "options/Font.h"

#include <QFont>

// The size of the minutes and seconds read-outs' font after the user picks
// a font for the main read-out.
inline constexpr int SmallLabelFontSize = 10;

// The screen font for the font attributes: face, pixel height (the font's
// pixels at 96 DPI, which Qt scales on high-DPI screens like the rest of
// the window), style, pitch and quality. A face that is not installed
// (Verdana on most Linux desktops) is replaced by fontconfig's nearest
// match when drawn, while the attributes keep their name.
QFont FontToQFont(const TFont &font);

// The same font measured in points, as a font dialog presents it.
QFont FontToDialogFont(const TFont &font);

// Takes face, size in points, style and pitch of a font chosen in a font
// dialog into font; colour, character set, orientation and quality stay. A
// chosen face equal to shownFamily, the face the dialog showed for font
// (which may stand in for a face that is not installed), keeps font's name.
void AssignDialogFont(const QFont &chosen, const QString &shownFamily, TFont &font);
