#include "platform/WaylandIdleLastInputSource.h"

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

TWaylandIdleLastInputSource::~TWaylandIdleLastInputSource() = default;

void TWaylandIdleLastInputSource::Start()
{
    FWorking = true;
    Register(FIdleTimeout());
}

void TWaylandIdleLastInputSource::Register(quint32 timeoutMs)
{
    DestroyNotification();
    CreateNotification(timeoutMs);
    FState.Registered(timeoutMs);
    FConnection->Flush();
}

// Asked on the engine's ticks while a count runs with idle suspension on:
// a changed timeout is registered anew first. A new notification starts
// "not idle", so at worst the suspension comes one timeout late once.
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

void TWaylandIdleLastInputSource::Idled()
{
    FState.Idled(SystemClock::MonotonicTickCount());
}

void TWaylandIdleLastInputSource::Resumed()
{
    FState.Resumed();
}

// The compositor went away or broke the protocol: the idle time is unknown
// from now on, which leaves the suspension inert; the count goes on.
void TWaylandIdleLastInputSource::ConnectionBroken(const QString &reason)
{
    FWorking = false;
    TBackendChoice(QStringLiteral("idle time")).GaveUp(FBackendName, reason);
}
