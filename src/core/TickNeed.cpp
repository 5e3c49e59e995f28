/*
 * Tells what the stopwatch has to be woken for next: a delay, an idle time to watch, or nothing.
 */
#include "core/TickNeed.h"

#include "core/StopWatch.h"
#include "core/StopWatchSettings.h"

#include <algorithm>

// Keeps the shorter delay: 400 merged with 250 gives 250. An empty delayMs changes nothing.
TTickNeed &TTickNeed::Merge(std::optional<quint32> delayMs)
{
    if (delayMs && (!DelayMs || *delayMs < *DelayMs))
        DelayMs = delayMs;
    return *this;
}

TTickNeed EngineTickNeed(const TStopWatch &watch, const IStopWatchSettings &settings,
                         bool idleWatchable)
{
    TTickNeed need;
    switch (watch.GetState()) {
    case wsRunning:
        need.DelayMs = watch.MillisecondsToNextSecond();
        if (watch.SuspendsWhenIdle() && idleWatchable)
            need.WatchIdleMs = SuspendOnIdleTimeoutMs(settings); // as the engine's test
        break;
    case wsSuspended:
        // Any input brings the count back, whatever the options say now.
        if (idleWatchable)
            need.WatchIdleMs = 0;
        else
            need.DelayMs = IdlePollIntervalMs;
        break;
    // No time is counted and input changes nothing here, so the need stays as constructed.
    case wsIdle:
    case wsPaused:
        break;
    }
    return need;
}
