#include "platform/MutterIdleLastInputSource.h"

#include "platform/BackendChoice.h"
#include "platform/DBusServicePresence.h"
#include "platform/SystemClock.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

const QString Service = QStringLiteral("org.gnome.Mutter.IdleMonitor");
const QString CorePath = QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core");

} // namespace

std::unique_ptr<TMutterIdleLastInputSource>
TMutterIdleLastInputSource::Create(const QDBusConnection &bus, QString &reason)
{
    if (!IsServiceOnBus(bus, Service, reason))
        return nullptr;
    return std::unique_ptr<TMutterIdleLastInputSource>(new TMutterIdleLastInputSource(bus));
}

TMutterIdleLastInputSource::TMutterIdleLastInputSource(const QDBusConnection &bus) : FBus(bus) {}

bool TMutterIdleLastInputSource::LastInputTick(quint32 &tick) const
{
    const quint32 now = SystemClock::MonotonicTickCount();
    if (!FAsking && (!FAsked || now - FAskedAt >= AskIntervalMs))
        const_cast<TMutterIdleLastInputSource *>(this)->Ask();
    if (!FKnown)
        return false;
    tick = FLastInputTick;
    return true;
}

void TMutterIdleLastInputSource::Ask()
{
    FAsking = true;
    FAsked = true;
    FAskedAt = SystemClock::MonotonicTickCount();
    const QDBusMessage call = QDBusMessage::createMethodCall(
        Service, CorePath, QStringLiteral("org.gnome.Mutter.IdleMonitor"),
        QStringLiteral("GetIdletime"));
    auto *watcher = new QDBusPendingCallWatcher(FBus.asyncCall(call, AnswerTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher *finished) {
                const QDBusPendingReply<quint64> reply = *finished;
                finished->deleteLater();
                Answered(!reply.isError(), reply.isError() ? 0 : reply.value(),
                         reply.error().message());
            });
}

void TMutterIdleLastInputSource::Answered(bool ok, quint64 idleMs, const QString &error)
{
    FAsking = false;
    const TBackendChoice choice(QStringLiteral("idle time"));
    if (!ok) {
        // Gone from the bus, or no answer in time: unknown until it answers
        // again, which leaves the suspension inert meanwhile.
        FKnown = false;
        if (!FFailed)
            choice.GaveUp(QString::fromLatin1(BackendName), error);
        FFailed = true;
        return;
    }
    if (FFailed)
        choice.Choose(QString::fromLatin1(BackendName), QStringLiteral("answering again"));
    FFailed = false;
    FKnown = true;
    // Wraps like the tick counter; an idle time beyond 2^32 ms is capped.
    FLastInputTick = SystemClock::MonotonicTickCount() -
                     static_cast<quint32>(std::min<quint64>(idleMs, 0xFFFFFFFFu));
}
