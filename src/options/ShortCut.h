#pragma once

#include <QString>
#include <QtGlobal>

// A keyboard shortcut: a key code in the low byte (the classic virtual-key
// codes: 0x70 is F1, 0x41 is A) plus the modifier flags below. 0 is none.
using TShortCut = quint16;

inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;

// The name of a key code ("F9", "PgUp", "Num 5"), or the empty text when
// the code has none.
QString KeyCodeName(quint8 keyCode);

// The display text of a shortcut: "Shift+", "Ctrl+", "Alt+" prefixes, then
// the key name ("Ctrl+Del"). Empty when the key has no name.
QString ShortCutToText(TShortCut shortCut);

// Reads a shortcut text: modifier prefixes "Shift+", "Ctrl+" (or "^") and
// "Alt+" in any order, then a key name, all without regard to case. A text
// naming no key gives 0.
TShortCut TextToShortCut(const QString &text);
