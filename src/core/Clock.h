#pragma once

#include <QtGlobal>
#include <functional>

// A local date and time as days since 30 December 1899 00:00, the fraction
// being the time of day. 0 means "no time set".
using TDateTime = double;

class QDateTime;

// Everything the timekeeping core knows of time comes through this
// interface, so that tests can drive it with a fake clock.
class IClock
{
public:
    virtual ~IClock() = default;

    // Milliseconds on a monotonic counter, wrapping at 2^32.
    virtual quint32 TickCount() const = 0;

    // Tick (same base as TickCount) of the user's last keyboard or mouse
    // input, and whether that is known at all. When unknown, idle
    // suspension stays inert.
    virtual bool LastInputTick(quint32 &tick) const = 0;

    // The current local date and time.
    virtual TDateTime Now() const = 0;

    // The current moment, with the local offset at it: unlike Now(), it
    // tells the two passes of an hour repeated by a daylight-saving change
    // apart. By default Now() read as local time (the first pass).
    virtual QDateTime NowMoment() const;

    // Idle watching, for clocks whose last-input time comes from events:
    // calls listener once the user has been idle for idleTimeoutMs, then at
    // the first input after that, and so on, from the event loop; 0 means
    // "at the next input". Replaces an earlier watch. False when the clock
    // cannot watch (the default): then LastInputTick must be asked instead.
    // Watching changes no time, so these are const like the readers.
    virtual bool WatchIdle(quint32 idleTimeoutMs, std::function<void()> listener) const
    {
        Q_UNUSED(idleTimeoutMs);
        Q_UNUSED(listener);
        return false;
    }
    virtual void StopWatchingIdle() const {}
};
