#include "platform/IGlobalHotkeys.h"

#include "platform/KeyText.h"

bool IGlobalHotkeys::RegisterKeyText(int id, const QString &keyText, THotkeyModifiers modifiers)
{
    const quint32 keySym = HotkeyKeySym(keyText);
    if (keySym == 0) {
        Unregister(id);
        return false;
    }
    return Register(id, keySym, modifiers);
}
