#pragma once

#include "options/Color.h"

#include <QColor>
#include <QPalette>

// The on-screen colour of a TColor. RGB colours are taken as they are;
// system colours come from the desktop's palette (clWindow is the base
// colour of text fields, clWindowText their text, cl3DLight the light bevel
// shade...), so that they follow the desktop's theme, a dark one included;
// clNone is transparent; clDefault and unknown system colours give
// defaultColor.
QColor ColorToQColor(TColor color, const QPalette &palette, const QColor &defaultColor);

// The palette role a system colour maps to; false for other colours.
bool SystemColorRole(TColor color, QPalette::ColorGroup &group, QPalette::ColorRole &role);

// An RGB TColor for a colour chosen on screen (alpha is dropped).
TColor QColorToColor(const QColor &color);
