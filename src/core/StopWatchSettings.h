#pragma once

#include <QtGlobal>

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
