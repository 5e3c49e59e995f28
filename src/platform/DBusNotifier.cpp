/*
 * Keeps one awaited Notify call at a time and follows the notice it puts on display by the id the
 * service answers. Show sends at once or parks the notice in FNext; SendDone stores the id, then
 * sends the parked notice or carries out a withdrawal asked for meanwhile. Each call carries a
 * serial, by which an answer that comes after GiveUpWaiting is told apart and passed to
 * LateAnswer. Signals from the service count only when their id equals FId.
 */
#include "platform/DBusNotifier.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>
#include <QVariantMap>

namespace {

constexpr char Interface[] = "org.freedesktop.Notifications";
constexpr uint ReasonDismissedByUser = 2;
constexpr uchar UrgencyNormal = 1;
constexpr uchar UrgencyCritical = 2;

} // namespace

DBusNotifier::DBusNotifier(const QDBusConnection &bus, QString desktopEntry, int answerTimeoutMs)
    : FBus(bus), FDesktopEntry(std::move(desktopEntry)), FAnswerTimer(new QTimer(this))
{
    FAnswerTimer->setSingleShot(true);
    FAnswerTimer->setInterval(answerTimeoutMs);
    connect(FAnswerTimer, &QTimer::timeout, this, &DBusNotifier::GiveUpWaiting);
}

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
    // Cancels a withdrawal still waiting for its id, which would otherwise take down this new
    // notice. Serials start at 1, which leaves 0 free for "none wanted".
    FWithdrawn = false;
    FWanted = ++FShown;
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
    // The list alternates key and label, so notice.Actions must come in such pairs too.
    QStringList actions{QString::fromLatin1(DefaultAction), QString()};
    actions += notice.Actions;

    QDBusMessage call =
        QDBusMessage::createMethodCall(QString::fromLatin1(Service), QString::fromLatin1(Path),
                                       QString::fromLatin1(Interface), QStringLiteral("Notify"));
    // A non-zero FId makes the service replace that notification instead of adding one. The last
    // argument is the expiry: 0 keeps an urgent notice up, -1 leaves the time to the service.
    call << QCoreApplication::applicationName() << FId << FDesktopEntry << notice.Summary
         << notice.Body << actions << hints << qint32(notice.Urgent ? 0 : -1);
    FSending = true;
    // With notice 1 under way and 2 and 3 shown meanwhile, FNext holds only 3 and FWanted is 3, so
    // the next call awaits 3 and notice 2 is not sent.
    FAwaited = FWanted;
    FAnswerTimer->start();
    auto *watcher = new QDBusPendingCallWatcher(FBus.asyncCall(call, LateAnswerMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, serial = FAwaited](QDBusPendingCallWatcher *finished) {
                SendDone(finished, serial);
            });
}

// The service takes too long: the notice counts as not shown, as with an
// error, and the answer is dealt with should it still come.
void DBusNotifier::GiveUpWaiting()
{
    if (!FSending)
        return;
    FSending = false;
    FAwaited = 0;
    FReporter.Report(QStringLiteral("notify:late"),
                     QStringLiteral("no desktop notification: no answer within %1 s")
                         .arg(FAnswerTimer->interval() / 1000.0));
    FId = 0;
    FNext.reset();
    FWithdrawn = false;
    emit Unavailable();
}

// A notification on screen is never left behind: honoured while it is the
// one wanted and nothing else is on display, else closed.
void DBusNotifier::LateAnswer(const QDBusPendingCallWatcher &call, quint64 serial)
{
    const QDBusPendingReply<uint> reply = call;
    if (reply.isError() || reply.value() == 0 || reply.value() == FId)
        return;
    // If notice 1 timed out while 2 was parked, FWanted is 2, so the late id of 1 is closed; had 1
    // been the last one shown, its id would be adopted.
    if (serial == FWanted && FId == 0 && !FSending)
        FId = reply.value();
    else
        Close(reply.value());
}

void DBusNotifier::SendDone(QDBusPendingCallWatcher *call, quint64 serial)
{
    call->deleteLater();
    // After a timeout FSending is false, or a newer call has set another FAwaited; either way this
    // answer must not touch the state of the current call.
    if (!FSending || serial != FAwaited) {
        LateAnswer(*call, serial);
        return;
    }
    FAnswerTimer->stop();
    FSending = false;
    FAwaited = 0;
    const QDBusPendingReply<uint> reply = *call;
    if (reply.isError()) {
        FReporter.Report(
            QStringLiteral("notify:") + reply.error().name(),
            QStringLiteral("no desktop notification: %1").arg(reply.error().message()));
        // State is reset before the signal, so a slot may call Show again at once.
        FId = 0;
        FNext.reset();
        emit Unavailable();
        return;
    }
    FId = reply.value();
    // At most one branch applies: Show clears FWithdrawn and Withdraw clears FNext.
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
    FWanted = 0;
    FNext.reset();
    if (FSending) {
        FWithdrawn = true; // once the id is known
        return;
    }
    FWithdrawn = false;
    if (FId != 0)
        Close(FId);
    // Forgotten without waiting for the service, so the NotificationClosed that follows matches
    // nothing.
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
    // Cleared for whatever reason the notice closed, so the next Show does not try to replace it.
    FId = 0;
    if (reason == ReasonDismissedByUser)
        emit ClosedByUser();
}
