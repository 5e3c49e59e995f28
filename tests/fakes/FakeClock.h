#pragma once

#include "core/Clock.h"

#include <QtGlobal>
#include <functional>
#include <optional>

// A clock for tests: the tick, the last-input tick and the date are whatever
// the test sets. Advance moves the tick (wrapping at 2^32) and the date
// together; the last input stays where it was unless the test says so.
class FakeClock : public IClock
{
public:
    static constexpr TDateTime DefaultNow = 45000.5; // 15 March 2023, 12:00

    quint32 TickCount() const override { return FTick; }

    bool LastInputTick(quint32 &tick) const override
    {
        if (!FHasLastInput)
            return false;
        tick = FLastInput;
        return true;
    }

    TDateTime Now() const override { return FNow; }

    // Watches idleness only once the test allows it (AllowIdleWatching); the
    // test raises the notices with NotifyIdle.
    bool WatchIdle(quint32 idleTimeoutMs, std::function<void()> listener) const override
    {
        if (!FCanWatch)
            return false;
        FWatchedTimeout = idleTimeoutMs;
        FIdleListener = std::move(listener);
        return true;
    }
    void StopWatchingIdle() const override { FIdleListener = nullptr; }

    void AllowIdleWatching(bool allow) { FCanWatch = allow; }
    // The watched timeout, none when not watching.
    std::optional<quint32> WatchedIdleTimeout() const
    {
        return FIdleListener ? std::optional<quint32>(FWatchedTimeout) : std::nullopt;
    }
    void NotifyIdle() const
    {
        if (FIdleListener) {
            const std::function<void()> listener = FIdleListener;
            listener();
        }
    }

    void SetTick(quint32 tick) { FTick = tick; }
    void SetNow(TDateTime now) { FNow = now; }

    // Moves the tick (with wrap-around) and the date forward by ms.
    void Advance(quint32 ms)
    {
        FTick += ms;
        FNow += ms / 86400000.0;
    }

    // The user touched keyboard or mouse at the current tick.
    void UserInput() { SetLastInputTick(FTick); }
    void SetLastInputTick(quint32 tick)
    {
        FLastInput = tick;
        FHasLastInput = true;
    }
    // The last input becomes unknown, as on a desktop that cannot tell.
    void ForgetLastInput() { FHasLastInput = false; }

private:
    quint32 FTick = 1000000;
    quint32 FLastInput = 1000000;
    bool FHasLastInput = true;
    TDateTime FNow = DefaultNow;
    bool FCanWatch = false;
    mutable quint32 FWatchedTimeout = 0;
    mutable std::function<void()> FIdleListener;
};
