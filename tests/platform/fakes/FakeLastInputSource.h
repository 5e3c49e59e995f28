#pragma once

#include "platform/ILastInputSource.h"

// A last-input source whose answer the test sets; it watches only when the
// test allows it, and the test raises its events.
class FakeLastInputSource final : public ILastInputSource
{
public:
    bool LastInputTick(quint32 &tick) const override
    {
        if (!FKnown)
            return false;
        tick = FTick;
        return true;
    }

    // Watches when the test allows it; the test calls Notify for the event.
    bool WatchIdle(quint32 idleTimeoutMs, TIdleListener listener) override
    {
        if (!FCanWatch)
            return false;
        FWatchedTimeout = idleTimeoutMs;
        FListener = std::move(listener);
        return true;
    }
    void StopWatchingIdle() override { FListener = nullptr; }

    void SetCanWatch(bool canWatch) { FCanWatch = canWatch; }
    bool Watching() const { return static_cast<bool>(FListener); }
    quint32 WatchedTimeout() const { return FWatchedTimeout; }
    void Notify() const
    {
        if (FListener)
            FListener();
    }

    void SetLastInputTick(quint32 tick)
    {
        FTick = tick;
        FKnown = true;
    }
    void Forget() { FKnown = false; }

private:
    quint32 FTick = 0;
    bool FKnown = false;
    bool FCanWatch = false;
    quint32 FWatchedTimeout = 0;
    TIdleListener FListener;
};
