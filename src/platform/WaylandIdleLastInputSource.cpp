#include "platform/WaylandIdleLastInputSource.h"

#include "platform/BackendChoice.h"
#include "platform/SystemClock.h"

TWaylandIdleLastInputSource::TWaylandIdleLastInputSource(
    std::unique_ptr<TWaylandConnection> connection, TIdleTimeout idleTimeout,
    const QString &backendName)
    : FConnection(std::move(connection)), FIdleTimeout(std::move(idleTimeout)),
      FBackendName(backendName)
{
    connect(FConnection.get(), &TWaylandConnection::Broken, this,
            &TWaylandIdleLastInputSource::ConnectionBroken);
}

// The subclass has already let go of its globals; the notifications go
// first, then the connection.
TWaylandIdleLastInputSource::~TWaylandIdleLastInputSource() = default;

void TWaylandIdleLastInputSource::Start()
{
    FWorking = true;
    Register(FIdleTimeout());
}

void TWaylandIdleLastInputSource::Register(quint32 timeoutMs)
{
    FNotification.reset();
    FState.Registered(timeoutMs);
    FNotification =
        Notify(timeoutMs, {
                              .Idled = [this] { FState.Idled(SystemClock::MonotonicTickCount()); },
                              .Resumed = [this] { FState.Resumed(); },
                          });
    FConnection->Flush();
}

// Asked on the engine's ticks while a count runs with idle suspension on:
// a changed timeout is registered anew first. A new notification starts
// "not idle" (the compositor counts from the request), so after a change
// the suspension may come one timeout late once, never early.
bool TWaylandIdleLastInputSource::LastInputTick(quint32 &tick) const
{
    if (!FWorking)
        return false;
    const quint32 timeoutMs = FIdleTimeout();
    if (timeoutMs != FState.TimeoutMs())
        const_cast<TWaylandIdleLastInputSource *>(this)->Register(timeoutMs);
    tick = FState.LastInputTick(SystemClock::MonotonicTickCount());
    return true;
}

// The compositor tells both moments itself: "idled" once idle for the
// timeout (at once for 0), "resumed" at the next input.
bool TWaylandIdleLastInputSource::WatchIdle(quint32 idleTimeoutMs, TIdleListener listener)
{
    StopWatchingIdle();
    if (!FWorking)
        return false;
    FWatchListener = std::make_shared<TIdleListener>(std::move(listener));
    const std::shared_ptr<TIdleListener> shared = FWatchListener;
    FWatch = Notify(idleTimeoutMs,
                    {.Idled = [shared] { (*shared)(); }, .Resumed = [shared] { (*shared)(); }});
    FConnection->Flush();
    return true;
}

void TWaylandIdleLastInputSource::StopWatchingIdle()
{
    FWatch.reset();
    FWatchListener.reset();
    if (FWorking)
        FConnection->Flush();
}

// The compositor went away or broke the protocol: the idle time is unknown
// from now on, which leaves the suspension inert; the count goes on. A
// watcher hears once more, so that it asks and learns that the idle time
// is unknown (a suspended count then runs again), and then nothing.
void TWaylandIdleLastInputSource::ConnectionBroken(const QString &reason)
{
    FWorking = false;
    TBackendChoice(QStringLiteral("idle time")).GaveUp(FBackendName, reason);
    if (const std::shared_ptr<TIdleListener> listener = FWatchListener)
        QMetaObject::invokeMethod(
            this, [listener] { (*listener)(); }, Qt::QueuedConnection);
}
