/*
 * Builds a hot-key modifier mask by testing a key set for each modifier.
 */
#include "options/ModifierKeys.h"

namespace {

constexpr quint16 MOD_ALT = 0x0001;
constexpr quint16 MOD_CONTROL = 0x0002;
constexpr quint16 MOD_SHIFT = 0x0004;
constexpr quint16 MOD_WIN = 0x0008;

} // namespace

quint16 ModifierKeysToHotkeyModifiers(TModifierKeys keys)
{
    // Set bits cannot be copied, as the orders differ: mkShift is element 0 but adds 4, so mkShift
    // with mkAlt gives 5.
    quint16 modifiers = 0;
    if (keys.Contains(mkShift))
        modifiers |= MOD_SHIFT;
    if (keys.Contains(mkCtrl))
        modifiers |= MOD_CONTROL;
    if (keys.Contains(mkAlt))
        modifiers |= MOD_ALT;
    if (keys.Contains(mkWin))
        modifiers |= MOD_WIN;
    return modifiers;
}
