#pragma once

#include "platform/HotkeyModifiers.h"

#include <QString>

// A key text such as "F9", "Ctrl+Del" or "^A" read the way shortcut texts
// are read: modifier prefixes "Shift+", "Ctrl+" (or "^") and "Alt+" in any
// order and case, then one key name ("BkSp", "Tab", "Enter", "Esc", "Space",
// "PgUp", "PgDn", "End", "Home", "Left", "Up", "Right", "Down", "Ins", "Del",
// "0".."9", "A".."Z", "F1".."F24", and the names of the keyboard's other keys
// such as "Pause", "Num 5" or ";"), compared without regard to case.
struct TKeyText
{
    quint32 KeySym = 0; // X key symbol; 0 when the text names no key
    THotkeyModifiers Prefixes;
};

TKeyText ParseKeyText(const QString &text);

// The X key symbol of a hot-key text, which must be a bare key name: a text
// with a modifier prefix or naming no key gives 0 (the hot key is then not
// registered; its modifiers belong in the separate modifier options).
quint32 HotkeyKeySym(const QString &text);
