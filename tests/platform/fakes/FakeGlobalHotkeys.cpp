/*
 * Keeps hot key registrations in memory and refuses combinations marked as taken or held by
 * another id.
 */
#include "fakes/FakeGlobalHotkeys.h"

bool FakeGlobalHotkeys::Register(int id, quint32 keySym, THotkeyModifiers modifiers)
{
    // Comes first, so registering an id again can't collide with itself; a refused call leaves the
    // id unregistered.
    Unregister(id);
    const TRegistration wanted{keySym, modifiers};
    if (id == 0 || keySym == 0 || FTaken.contains(wanted))
        return false;
    for (const TRegistration &other : FRegistered)
        if (other == wanted)
            return false;
    FRegistered.insert(id, wanted);
    return true;
}

void FakeGlobalHotkeys::MarkTaken(quint32 keySym, THotkeyModifiers modifiers)
{
    FTaken.append({keySym, modifiers});
}

void FakeGlobalHotkeys::Press(int id)
{
    if (FRegistered.contains(id))
        emit HotkeyPressed(id);
}
