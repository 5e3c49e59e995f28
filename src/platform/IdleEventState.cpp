/*
 * Derives the last input's tick from idle events.
 */
#include "platform/IdleEventState.h"

void TIdleEventState::Registered(quint32 timeoutMs)
{
    FTimeoutMs = timeoutMs;
    FIdle = false;
}

void TIdleEventState::Idled(quint32 now)
{
    FIdle = true;
    FIdledAt = now;
}

void TIdleEventState::Resumed()
{
    FIdle = false;
}

quint32 TIdleEventState::LastInputTick(quint32 now) const
{
    // With a timeout of 60000, idling at 65000 gives 5000, whatever now is.
    return FIdle ? FIdledAt - FTimeoutMs : now; // wraps like the tick counter
}
