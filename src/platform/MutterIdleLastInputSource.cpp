#include "platform/MutterIdleLastInputSource.h"

#include "platform/BackendChoice.h"
#include "platform/DBusServicePresence.h"
#include "platform/SystemClock.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>

namespace {

const QString Service = QStringLiteral("org.gnome.Mutter.IdleMonitor");
const QString CorePath = QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core");
const QString Interface = QStringLiteral("org.gnome.Mutter.IdleMonitor");

QDBusMessage MonitorCall(const QString &method)
{
    return QDBusMessage::createMethodCall(Service, CorePath, Interface, method);
}

} // namespace

struct TMutterIdleLastInputSource::TWatchId
{
    uint Id = 0; // Mutter's ids start at 1
    // No longer wanted: removed as soon as Mutter tells its id.
    bool Dropped = false;
};

std::unique_ptr<TMutterIdleLastInputSource>
TMutterIdleLastInputSource::Create(const QDBusConnection &bus, TIdleTimeout idleTimeout,
                                   QString &reason)
{
    if (!IsServiceOnBus(bus, Service, reason))
        return nullptr;
    return std::unique_ptr<TMutterIdleLastInputSource>(
        new TMutterIdleLastInputSource(bus, std::move(idleTimeout)));
}

TMutterIdleLastInputSource::TMutterIdleLastInputSource(const QDBusConnection &bus,
                                                       TIdleTimeout idleTimeout)
    : FBus(bus), FIdleTimeout(std::move(idleTimeout)),
      FPresence(new QDBusServiceWatcher(Service, bus,
                                        QDBusServiceWatcher::WatchForRegistration |
                                            QDBusServiceWatcher::WatchForUnregistration,
                                        this)),
      FWorking(true)
{
    FBus.connect(Service, CorePath, Interface, QStringLiteral("WatchFired"), this,
                 SLOT(WatchFired(uint)));
    connect(FPresence, &QDBusServiceWatcher::serviceUnregistered, this,
            [this] { Fail(QStringLiteral("it left the session bus")); });
    connect(FPresence, &QDBusServiceWatcher::serviceRegistered, this,
            &TMutterIdleLastInputSource::Returned);
}

TMutterIdleLastInputSource::~TMutterIdleLastInputSource()
{
    StopWatchingIdle();
    RemoveWatch(FIdle);
    RemoveWatch(FActive);
}

// Asked on the engine's ticks while a count runs with idle suspension on;
// the first question, and a changed timeout, register the idle watch (so
// nothing is watched for a user who never suspends). Mutter fires a new idle
// watch at once for a user idle for longer already.
bool TMutterIdleLastInputSource::LastInputTick(quint32 &tick) const
{
    if (!FWorking)
        return false;
    const quint32 timeoutMs = FIdleTimeout();
    if (!FIdle || timeoutMs != FState.TimeoutMs())
        const_cast<TMutterIdleLastInputSource *>(this)->Register(timeoutMs);
    tick = FState.LastInputTick(SystemClock::MonotonicTickCount());
    return true;
}

void TMutterIdleLastInputSource::Register(quint32 timeoutMs)
{
    RemoveWatch(FIdle);
    RemoveWatch(FActive);
    FState.Registered(timeoutMs);
    // Mutter refuses an idle watch of 0 ms; the engine's own test of a zero
    // timeout needs no watch.
    FIdle = AddWatch(std::max<quint32>(timeoutMs, 1));
}

bool TMutterIdleLastInputSource::WatchIdle(quint32 idleTimeoutMs, TIdleListener listener)
{
    StopWatchingIdle();
    if (!FWorking)
        return false;
    FWatchListener = std::make_shared<TIdleListener>(std::move(listener));
    FWatchTimeoutMs = idleTimeoutMs;
    if (idleTimeoutMs > 0) {
        FWatchIdle = AddWatch(idleTimeoutMs);
    } else {
        // Idle for no time at all is so already: the listener hears at once,
        // then at each input.
        FWatchActive = AddWatch(0);
        const std::weak_ptr<TIdleListener> listening = FWatchListener;
        QMetaObject::invokeMethod(
            this,
            [listening] {
                if (const std::shared_ptr<TIdleListener> now = listening.lock())
                    (*now)();
            },
            Qt::QueuedConnection);
    }
    return true;
}

void TMutterIdleLastInputSource::StopWatchingIdle()
{
    RemoveWatch(FWatchIdle);
    RemoveWatch(FWatchActive);
    FWatchListener.reset();
}

// idleMs 0: a user-active watch, which fires once at the next input.
TMutterIdleLastInputSource::TWatch TMutterIdleLastInputSource::AddWatch(quint32 idleMs)
{
    auto watch = std::make_shared<TWatchId>();
    QDBusMessage call =
        MonitorCall(idleMs ? QStringLiteral("AddIdleWatch") : QStringLiteral("AddUserActiveWatch"));
    if (idleMs)
        call.setArguments({QVariant::fromValue<quint64>(idleMs)});
    auto *answer = new QDBusPendingCallWatcher(FBus.asyncCall(call, AnswerTimeoutMs), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this,
            [this, watch](QDBusPendingCallWatcher *finished) {
                const QDBusPendingReply<uint> reply = *finished;
                finished->deleteLater();
                if (watch->Dropped) {
                    if (!reply.isError() && reply.value() != 0) {
                        QDBusMessage remove = MonitorCall(QStringLiteral("RemoveWatch"));
                        remove.setArguments({reply.value()});
                        FBus.send(remove);
                    }
                    return;
                }
                if (reply.isError() || reply.value() == 0) {
                    Fail(reply.isError() ? reply.error().message()
                                         : QStringLiteral("it refused a watch"));
                    return;
                }
                watch->Id = reply.value();
            });
    return watch;
}

void TMutterIdleLastInputSource::RemoveWatch(TWatch &watch)
{
    if (!watch)
        return;
    if (watch->Id != 0) {
        QDBusMessage remove = MonitorCall(QStringLiteral("RemoveWatch"));
        remove.setArguments({watch->Id});
        FBus.send(remove);
    } else {
        watch->Dropped = true;
    }
    watch.reset();
}

// Mutter answers a watch's creation before the watch can fire (both come in
// order on the one connection), so every firing finds its id known.
void TMutterIdleLastInputSource::WatchFired(uint id)
{
    const auto is = [id](const TWatch &watch) { return watch && watch->Id == id; };
    const quint32 now = SystemClock::MonotonicTickCount();
    std::shared_ptr<TIdleListener> notify;
    if (is(FIdle)) {
        FState.Idled(now);
        if (!FActive)
            FActive = AddWatch(0);
    } else if (is(FActive)) {
        FActive.reset(); // fired once, gone
        FState.Resumed();
    }
    if (is(FWatchIdle)) {
        notify = FWatchListener;
        if (!FWatchActive)
            FWatchActive = AddWatch(0);
    } else if (is(FWatchActive)) {
        // Input is back: the engine, asked by the listener, must learn it
        // now, whichever of the two user-active watches Mutter fires first.
        FState.Resumed();
        notify = FWatchListener;
        FWatchActive = FWatchTimeoutMs == 0 ? AddWatch(0) : nullptr;
    }
    if (notify)
        (*notify)();
}

// Mutter refused a watch or went away: the idle time is unknown until it
// comes back, which leaves the suspension inert; the count goes on. A
// watcher hears once more, so that it asks and learns that the idle time
// is unknown (a suspended count then runs again).
void TMutterIdleLastInputSource::Fail(const QString &reason)
{
    if (!FWorking)
        return;
    FWorking = false;
    TBackendChoice(QStringLiteral("idle time")).GaveUp(QString::fromLatin1(BackendName), reason);
    for (TWatch *watch : {&FIdle, &FActive, &FWatchIdle, &FWatchActive})
        RemoveWatch(*watch);
    if (const std::shared_ptr<TIdleListener> listener = FWatchListener)
        QMetaObject::invokeMethod(
            this, [listener] { (*listener)(); }, Qt::QueuedConnection);
}

// Mutter is back on the bus (GNOME Shell restarted): the watches start anew.
void TMutterIdleLastInputSource::Returned()
{
    if (FWorking)
        return;
    FWorking = true;
    TBackendChoice(QStringLiteral("idle time"))
        .Choose(QString::fromLatin1(BackendName), QStringLiteral("back on the session bus"));
    if (const std::shared_ptr<TIdleListener> listener = FWatchListener)
        WatchIdle(FWatchTimeoutMs, *listener);
}
