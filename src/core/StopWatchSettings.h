#pragma once

#include <QtGlobal>

// The longest idle time-out, in seconds, whose milliseconds fit the 32-bit
// tick count: 4294967 s, about 49.7 days. The options refuse a longer one.
inline constexpr quint32 MaxSuspendOnIdleTimeout = 0xFFFFFFFFu / 1000u;

// The options the stopwatch engine reads at every tick. The options object
// implements it; tests use a plain struct.
class IStopWatchSettings
{
public:
    virtual ~IStopWatchSettings() = default;

    virtual bool GetSuspendOnIdle() const = 0;
    virtual bool GetSuspendOnIdleAutoResume() const = 0;
    virtual quint32 GetSuspendOnIdleTimeout() const = 0; // seconds
    virtual qint32 GetMaxSkippedTimerEvents() const = 0; // <= 0: no limit
    // Whether a count-down is suspended on idle too (count-ups always are,
    // while SuspendOnIdle is on).
    virtual bool GetSuspendCountDownOnIdle() const { return true; }
};

// The idle time-out in milliseconds, as the engine, the tick planning and the
// idle watch all measure it; a longer setting counts as the longest.
inline quint32 SuspendOnIdleTimeoutMs(const IStopWatchSettings &settings)
{
    return qMin(settings.GetSuspendOnIdleTimeout(), MaxSuspendOnIdleTimeout) * 1000u;
}
