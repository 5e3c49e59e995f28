#pragma once

#include <QtGlobal>
#include <optional>

class IStopWatchSettings;
class TStopWatch;

// When the stopwatch engine next needs its TimerEvent, so that whoever
// drives it wakes only when something can change: at the next whole second
// of a running count, when the user has been idle for the suspension
// timeout, and when a suspended user comes back. Nothing at all while the
// engine is idle or paused.
struct TTickNeed
{
    // Call TimerEvent after this many milliseconds; none: time alone makes
    // nothing due.
    std::optional<quint32> DelayMs;
    // Watch the user's idleness with this timeout (IClock::WatchIdle) and
    // call TimerEvent at each of its notices; none: no watch is needed.
    std::optional<quint32> WatchIdleMs;

    // The earlier of the two delays and the watch of either.
    TTickNeed &Merge(std::optional<quint32> delayMs);
};

// Where the clock cannot watch idleness it is asked at most this often, so
// a suspended count comes back within this time of the user's return.
inline constexpr quint32 IdlePollIntervalMs = 1000;

// The engine's needs in its present state. idleWatchable: the clock watches
// idleness (IClock::WatchIdle); otherwise the ticks ask it. While running,
// the idle test rides on the counting ticks, which come once a second.
TTickNeed EngineTickNeed(const TStopWatch &watch, const IStopWatchSettings &settings,
                         bool idleWatchable);
