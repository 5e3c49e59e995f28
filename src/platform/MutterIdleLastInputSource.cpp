#include "platform/MutterIdleLastInputSource.h"

#include "platform/BackendChoice.h"
#include "platform/DBusServicePresence.h"
#include "platform/SystemClock.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QTimer>
#include <algorithm>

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
                                   TFallback fallback, QString &reason, TTimings timings)
{
    if (!IsServiceOnBus(bus, Service, reason))
        return nullptr;
    return std::unique_ptr<TMutterIdleLastInputSource>(
        new TMutterIdleLastInputSource(bus, std::move(idleTimeout), std::move(fallback), timings));
}

TMutterIdleLastInputSource::TMutterIdleLastInputSource(const QDBusConnection &bus,
                                                       TIdleTimeout idleTimeout, TFallback fallback,
                                                       TTimings timings)
    : FBus(bus), FIdleTimeout(std::move(idleTimeout)), FMakeFallback(std::move(fallback)),
      FTimings(timings),
      FPresence(new QDBusServiceWatcher(Service, bus,
                                        QDBusServiceWatcher::WatchForRegistration |
                                            QDBusServiceWatcher::WatchForUnregistration,
                                        this)),
      FRetryTimer(new QTimer(this)), FRetryMs(timings.FirstRetryMs), FWorking(true)
{
    FRetryTimer->setSingleShot(true);
    connect(FRetryTimer, &QTimer::timeout, this, &TMutterIdleLastInputSource::Retry);
    FBus.connect(Service, CorePath, Interface, QStringLiteral("WatchFired"), this,
                 SLOT(WatchFired(uint)));
    // Gone from the bus: asking is pointless until it is back.
    connect(FPresence, &QDBusServiceWatcher::serviceUnregistered, this, [this] {
        FRetryTimer->stop();
        Fail(QStringLiteral("it left the session bus"), false);
    });
    connect(FPresence, &QDBusServiceWatcher::serviceRegistered, this,
            [this] { Returned(QStringLiteral("back on the session bus")); });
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
        return FFallback && FFallback->LastInputTick(tick);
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
    if (!FWorking) {
        if (!FFallback || !FFallback->WatchIdle(idleTimeoutMs, listener))
            return false;
        // Kept for Mutter's return.
        FWatchListener = std::make_shared<TIdleListener>(std::move(listener));
        FWatchTimeoutMs = idleTimeoutMs;
        return true;
    }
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
    if (FFallback)
        FFallback->StopWatchingIdle();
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
    auto *answer =
        new QDBusPendingCallWatcher(FBus.asyncCall(call, FTimings.AnswerTimeoutMs), this);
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
                    Fail(!reply.isError() ? QStringLiteral("it refused a watch")
                         : reply.error().type() == QDBusError::NoReply
                             ? QStringLiteral("no answer within %1 s")
                                   .arg(FTimings.AnswerTimeoutMs / 1000.0)
                             : reply.error().message(),
                         true);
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

// Mutter refused a watch, answered too late or went away: the fallback
// tells the idle time meanwhile (none left: the suspension stays inert and
// the count goes on). A watcher moves to the fallback and hears once more,
// so that it asks at once. retry: Mutter keeps its name, so it is asked
// again after a while.
void TMutterIdleLastInputSource::Fail(const QString &reason, bool retry)
{
    if (!FWorking)
        return;
    FWorking = false;
    TBackendChoice(QStringLiteral("idle time")).GaveUp(QString::fromLatin1(BackendName), reason);
    for (TWatch *watch : {&FIdle, &FActive, &FWatchIdle, &FWatchActive})
        RemoveWatch(*watch);
    if (!FFallback && FMakeFallback)
        FFallback = FMakeFallback();
    if (const std::shared_ptr<TIdleListener> listener = FWatchListener) {
        if (FFallback)
            FFallback->WatchIdle(FWatchTimeoutMs, *listener);
        QMetaObject::invokeMethod(
            this, [listener] { (*listener)(); }, Qt::QueuedConnection);
    }
    if (retry) {
        FRetryMs = FTimings.FirstRetryMs;
        FRetryTimer->start(FRetryMs);
    }
}

// Asks whether Mutter answers again; each unanswered question doubles the
// wait before the next.
void TMutterIdleLastInputSource::Retry()
{
    if (FWorking)
        return;
    auto *answer = new QDBusPendingCallWatcher(
        FBus.asyncCall(MonitorCall(QStringLiteral("GetIdletime")), FTimings.AnswerTimeoutMs), this);
    connect(answer, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher *finished) {
                finished->deleteLater();
                if (FWorking)
                    return;
                if (!finished->isError()) {
                    Returned(QStringLiteral("it answers again"));
                    return;
                }
                if (!FPresence->connection().interface()->isServiceRegistered(Service).value())
                    return; // its return to the bus brings it back
                FRetryMs = std::min(FRetryMs * 2, MaxRetryMs);
                FRetryTimer->start(FRetryMs);
            });
}

// Mutter answers again, or is back on the bus (GNOME Shell restarted): the
// watches start anew and the fallback goes.
void TMutterIdleLastInputSource::Returned(const QString &why)
{
    if (FWorking)
        return;
    FRetryTimer->stop();
    FWorking = true;
    TBackendChoice(QStringLiteral("idle time")).Choose(QString::fromLatin1(BackendName), why);
    const std::shared_ptr<TIdleListener> listener = FWatchListener;
    if (FFallback)
        FFallback->StopWatchingIdle();
    FFallback.reset();
    if (listener)
        WatchIdle(FWatchTimeoutMs, *listener);
}
