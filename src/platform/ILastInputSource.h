#pragma once

#include <QtGlobal>
#include <functional>

// Where the tick of the user's last keyboard or mouse input comes from.
// The tick shares its base with SystemClock::MonotonicTickCount().
//
// Every source answers LastInputTick when asked. A source that hears of
// the user's idleness from the desktop (an X server alarm, a Wayland idle
// notification) can also watch: it calls a listener when the user has been
// idle for a given time, and again at the first input after that, so that
// nobody has to ask it over and over. A source that can only be asked
// refuses to watch; its callers ask at most once a second.
class ILastInputSource
{
public:
    using TIdleListener = std::function<void()>;

    virtual ~ILastInputSource() = default;

    // Sets tick and answers true when the time of the last input is known.
    // While watching, the answer may come from what the source last heard
    // rather than from a fresh question; it then errs towards a longer idle
    // time, but never reports the watched idle time as reached before it is.
    virtual bool LastInputTick(quint32 &tick) const = 0;

    // Starts watching (replacing any earlier watch): listener is called once
    // the user has been idle for idleTimeoutMs since the last input (at once
    // when that is so already), then at the first input after that, then
    // again once idle for idleTimeoutMs, and so on. The listener runs on the
    // GUI thread from the event loop, never inside this call. A timeout of 0
    // therefore means "tell me at the next input". False when the source
    // cannot watch (the default): then it calls nothing.
    virtual bool WatchIdle(quint32 idleTimeoutMs, TIdleListener listener)
    {
        Q_UNUSED(idleTimeoutMs);
        Q_UNUSED(listener);
        return false;
    }

    // Ends the watch; the listener is not called any more.
    virtual void StopWatchingIdle() {}
};
