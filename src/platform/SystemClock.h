#pragma once

#include "core/Clock.h"
#include "platform/ILastInputSource.h"

#include <memory>

// The real clock: ticks from the boot-time clock, the local date and time
// from the system, the last input from a platform source.
class SystemClock final : public IClock
{
public:
    explicit SystemClock(std::unique_ptr<ILastInputSource> lastInputSource);
    ~SystemClock() override;

    quint32 TickCount() const override;
    bool LastInputTick(quint32 &tick) const override;
    TDateTime Now() const override;
    QDateTime NowMoment() const override;
    bool WatchIdle(quint32 idleTimeoutMs, std::function<void()> listener) const override;
    void StopWatchingIdle() const override;

    // Milliseconds of CLOCK_BOOTTIME, wrapping at 2^32: the one tick base of
    // the program. Monotonic, and it counts the time the machine sleeps.
    static quint32 MonotonicTickCount();

private:
    std::unique_ptr<ILastInputSource> FLastInputSource;
};
