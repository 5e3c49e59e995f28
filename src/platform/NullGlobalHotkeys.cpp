/*
 * Refuses each registration and keeps no ids, so unregistering has nothing to undo.
 */
#include "platform/NullGlobalHotkeys.h"

bool NullGlobalHotkeys::Register(int, quint32, THotkeyModifiers)
{
    return false;
}

void NullGlobalHotkeys::Unregister(int) {}

void NullGlobalHotkeys::UnregisterAll() {}

bool NullGlobalHotkeys::IsRegistered(int) const
{
    return false;
}
