/*
 * Turns a screen-saver service's lock state into AwayChanged. The start-up answer and the later
 * signals both go through ActiveChanged, which reports changes only.
 */
#include "platform/ScreenSaverLockSource.h"

#include "platform/DBusServicePresence.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

std::unique_ptr<TScreenSaverLockSource>
TScreenSaverLockSource::Create(const QDBusConnection &bus, const TService &service, QString &reason)
{
    if (!IsServiceOnBus(bus, QString::fromLatin1(service.Name), reason))
        return nullptr;
    return std::unique_ptr<TScreenSaverLockSource>(new TScreenSaverLockSource(bus, service));
}

TScreenSaverLockSource::TScreenSaverLockSource(const QDBusConnection &bus, const TService &service)
    : FBus(bus)
{
    const QString name = QString::fromLatin1(service.Name);
    const QString path = QString::fromLatin1(service.Path);
    // Subscribed before GetActive is sent, so a lock or unlock in between is still heard.
    FBus.connect(name, path, name, QStringLiteral("ActiveChanged"), this,
                 SLOT(ActiveChanged(bool)));
    // Locked already when the program starts: away from the first count on.
    const QDBusPendingCall call = FBus.asyncCall(
        QDBusMessage::createMethodCall(name, path, name, QStringLiteral("GetActive")));
    auto *watcher = new QDBusPendingCallWatcher(call, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher *finished) {
                finished->deleteLater();
                const QDBusPendingReply<bool> reply = *finished;
                // A signal heard first is newer than this answer and wins. An answer of false
                // needs no action, as FActive starts out false.
                if (!FHeard && reply.isValid() && reply.value())
                    ActiveChanged(true);
            });
}

void TScreenSaverLockSource::ActiveChanged(bool active)
{
    // Set even when the state is unchanged, so that an early false also overrules a late GetActive
    // answer.
    FHeard = true;
    if (active == FActive)
        return;
    FActive = active;
    emit AwayChanged(active);
}
