/*
 * Turns a key's text into the key symbol that Register takes, and names the hot-key ids for
 * desktop services.
 */
#include "platform/IGlobalHotkeys.h"

#include "platform/KeyText.h"

bool IGlobalHotkeys::RegisterKeyText(int id, const QString &keyText, THotkeyModifiers modifiers)
{
    const quint32 keySym = HotkeyKeySym(keyText);
    if (keySym == 0) {
        // Frees the id's earlier key too, matching what Register promises on failure.
        Unregister(id);
        return false;
    }
    return Register(id, keySym, modifiers);
}

QString IGlobalHotkeys::ActionName(int id)
{
    // Not translated, unlike the description; id 3 gives "hotkey-3".
    return id == 1   ? QStringLiteral("activate")
           : id == 2 ? QStringLiteral("pause-resume")
                     : QStringLiteral("hotkey-%1").arg(id);
}

QString IGlobalHotkeys::ActionDescription(int id)
{
    return id == 1   ? tr("Bring the timer window back")
           : id == 2 ? tr("Pause or resume the timer")
                     : tr("Hot key %1").arg(id);
}
