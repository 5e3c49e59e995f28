// Arbitrary UTF-8 as a hot-key or shortcut text: reading it never crashes,
// a bare key name gives the same key with or without modifier prefixes, and
// a text with prefixes never makes a hot key.
#include "platform/KeyText.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const TKeyText key = ParseKeyText(text);
    const quint32 hotkey = HotkeyKeySym(text);
    if (hotkey != 0 && hotkey != key.KeySym)
        std::abort();
    if (key.KeySym != 0 && hotkey == 0 && key.Prefixes == THotkeyModifiers())
        std::abort();
    if (key.KeySym != 0) {
        const TKeyText withCtrl = ParseKeyText(QStringLiteral("Ctrl+") + text);
        if (withCtrl.KeySym != key.KeySym || HotkeyKeySym(QStringLiteral("Ctrl+") + text) != 0)
            std::abort();
    }
    return 0;
}
