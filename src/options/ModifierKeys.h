#pragma once

#include "core/PropInfo.h"

// A modifier key of a global hot key; element n is bit n of the set.
enum TModifierKey : quint8
{
    mkShift,
    mkCtrl,
    mkAlt,
    mkWin, // Super
};

using TModifierKeys = TEnumSet<TModifierKey, quint8>;

// The hot-key modifier mask of the classic RegisterHotKey flags: the sum of
// 4 for mkShift, 2 for mkCtrl, 1 for mkAlt and 8 for mkWin.
quint16 ModifierKeysToHotkeyModifiers(TModifierKeys keys);
