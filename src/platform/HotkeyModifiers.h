#pragma once

#include <QFlags>

// Modifiers of a global hot key. The values are those of the classic
// RegisterHotKey flags (MOD_ALT, MOD_CONTROL, MOD_SHIFT, MOD_WIN), so the
// options' modifier converter can be passed through unchanged.
enum THotkeyModifier : unsigned
{
    hmAlt = 0x1,
    hmCtrl = 0x2,
    hmShift = 0x4,
    hmWin = 0x8, // Super
};
Q_DECLARE_FLAGS(THotkeyModifiers, THotkeyModifier)
Q_DECLARE_OPERATORS_FOR_FLAGS(THotkeyModifiers)
