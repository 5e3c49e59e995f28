#pragma once

#include <QtGlobal>

// The time of the last input, worked out from "idle for T" and "input
// again" events (the Wayland idle protocols give nothing else): while the
// user is not idle the last input counts as now; once idle it lies T
// before the "idle" event; after the "resumed" event it is now again.
// Ticks are the program's monotonic milliseconds and wrap like them.
class TIdleEventState
{
public:
    // A new notification for timeoutMs was asked for.
    void Registered(quint32 timeoutMs);
    void Idled(quint32 now);
    void Resumed();

    quint32 LastInputTick(quint32 now) const;
    quint32 TimeoutMs() const { return FTimeoutMs; }
    bool IsIdle() const { return FIdle; }

private:
    quint32 FTimeoutMs = 0;
    bool FIdle = false;
    quint32 FIdledAt = 0;
};
