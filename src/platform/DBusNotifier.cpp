#include "platform/DBusNotifier.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {

constexpr char Interface[] = "org.freedesktop.Notifications";
constexpr uint ReasonDismissedByUser = 2;
constexpr uchar UrgencyNormal = 1;
constexpr uchar UrgencyCritical = 2;

} // namespace

DBusNotifier::DBusNotifier(const QDBusConnection &bus, QString desktopEntry)
    : FBus(bus), FDesktopEntry(std::move(desktopEntry))
{}

void DBusNotifier::Show(const TNotice &notice)
{
    if (!FListening) {
        FListening = true;
        FBus.connect(QString::fromLatin1(Service), QString::fromLatin1(Path),
                     QString::fromLatin1(Interface), QStringLiteral("ActionInvoked"), this,
                     SLOT(OnActionInvoked(uint, QString)));
        FBus.connect(QString::fromLatin1(Service), QString::fromLatin1(Path),
                     QString::fromLatin1(Interface), QStringLiteral("NotificationClosed"), this,
                     SLOT(OnNotificationClosed(uint, uint)));
    }
    FWithdrawn = false;
    if (FSending)
        FNext = notice; // it replaces the one whose id is on its way
    else
        Send(notice);
}

void DBusNotifier::Send(const TNotice &notice)
{
    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"),
                 QVariant::fromValue(notice.Urgent ? UrgencyCritical : UrgencyNormal));
    hints.insert(QStringLiteral("desktop-entry"), FDesktopEntry);
    QStringList actions{QString::fromLatin1(DefaultAction), QString()};
    actions += notice.Actions;

    QDBusMessage call =
        QDBusMessage::createMethodCall(QString::fromLatin1(Service), QString::fromLatin1(Path),
                                       QString::fromLatin1(Interface), QStringLiteral("Notify"));
    call << QCoreApplication::applicationName() << FId << FDesktopEntry << notice.Summary
         << notice.Body << actions << hints << qint32(notice.Urgent ? 0 : -1);
    FSending = true;
    auto *watcher = new QDBusPendingCallWatcher(FBus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &DBusNotifier::SendDone);
}

void DBusNotifier::SendDone(QDBusPendingCallWatcher *call)
{
    call->deleteLater();
    FSending = false;
    const QDBusPendingReply<uint> reply = *call;
    if (reply.isError()) {
        FReporter.Report(
            QStringLiteral("notify:") + reply.error().name(),
            QStringLiteral("no desktop notification: %1").arg(reply.error().message()));
        FId = 0;
        FNext.reset();
        emit Unavailable();
        return;
    }
    FId = reply.value();
    if (FNext) {
        const TNotice next = *FNext;
        FNext.reset();
        Send(next);
    } else if (FWithdrawn) {
        Withdraw();
    }
}

void DBusNotifier::Withdraw()
{
    FNext.reset();
    if (FSending) {
        FWithdrawn = true; // once the id is known
        return;
    }
    FWithdrawn = false;
    if (FId != 0)
        Close(FId);
    FId = 0;
}

void DBusNotifier::Close(uint id)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromLatin1(Service), QString::fromLatin1(Path), QString::fromLatin1(Interface),
        QStringLiteral("CloseNotification"));
    call << id;
    FBus.asyncCall(call); // the answer says nothing of use
}

void DBusNotifier::OnActionInvoked(uint id, const QString &key)
{
    if (id != 0 && id == FId)
        emit ActionInvoked(key);
}

void DBusNotifier::OnNotificationClosed(uint id, uint reason)
{
    if (id == 0 || id != FId)
        return;
    FId = 0;
    if (reason == ReasonDismissedByUser)
        emit ClosedByUser();
}
