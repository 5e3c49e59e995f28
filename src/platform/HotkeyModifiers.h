#pragma once

#include "options/ModifierKeys.h"

#include <QFlags>

// Modifiers of a global hot key. The values are those of the classic
// RegisterHotKey flags (MOD_ALT, MOD_CONTROL, MOD_SHIFT, MOD_WIN), the ones
// ModifierKeysToHotkeyModifiers gives for the options' modifier sets.
enum THotkeyModifier : unsigned
{
    hmAlt = 0x1,
    hmCtrl = 0x2,
    hmShift = 0x4,
    hmWin = 0x8, // Super
};
Q_DECLARE_FLAGS(THotkeyModifiers, THotkeyModifier)
Q_DECLARE_OPERATORS_FOR_FLAGS(THotkeyModifiers)

// The modifiers of a hot-key option (HotkeyActivateModifier and the like).
inline THotkeyModifiers HotkeyModifiersFromOptions(TModifierKeys keys)
{
    return THotkeyModifiers::fromInt(ModifierKeysToHotkeyModifiers(keys));
}
