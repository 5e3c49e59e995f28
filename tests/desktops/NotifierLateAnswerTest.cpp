// A notification service that answers Notify late: a stand-in for
// org.freedesktop.Notifications on a private bus (dunst cannot be made to
// answer late on cue) that holds each answer until the test gives it. The
// notice counts as not shown once the wait is over, but a notification the
// service puts on screen afterwards is never lost track of.

#include "PrivateBus.h"
#include "platform/DBusNotifier.h"
#include "support/WaitUntil.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");

// Stand-in for the notification service; answers Notify only on Answer().
class TLateNotificationService : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    explicit TLateNotificationService(const QDBusConnection &bus) : FBus(bus) {}

    QList<QDBusMessage> Pending;
    QList<uint> Closed;

    // Answers the oldest Notify call with id.
    void Answer(uint id) { FBus.send(Pending.takeFirst().createReply(QVariant::fromValue(id))); }
    void Emit(const char *signal, const QVariantList &arguments)
    {
        QDBusMessage message =
            QDBusMessage::createSignal(Path, Interface, QString::fromLatin1(signal));
        message.setArguments(arguments);
        FBus.send(message);
    }

public slots:
    uint Notify(const QString &, uint, const QString &, const QString &, const QString &,
                const QStringList &, const QVariantMap &, int)
    {
        setDelayedReply(true);
        Pending << message();
        return 0;
    }
    void CloseNotification(uint id) { Closed << id; }

private:
    QDBusConnection FBus;
};

class NotifierLateAnswerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FBus.Start()) << FBus.ErrorText().toStdString();
        FServiceBus = QDBusConnection::connectToBus(FBus.Address(),
                                                    QStringLiteral("vv-notifications-stand-in"));
        FService = std::make_unique<TLateNotificationService>(FServiceBus);
        ASSERT_TRUE(
            FServiceBus.registerObject(Path, FService.get(), QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(FServiceBus.registerService(QStringLiteral("org.freedesktop.Notifications")));
        FNotifier = std::make_unique<DBusNotifier>(FBus.Connection(),
                                                   QStringLiteral("com.mirrowen.VaziVazor"), 300);
    }
    void TearDown() override
    {
        FNotifier.reset();
        FService.reset();
        QDBusConnection::disconnectFromBus(QStringLiteral("vv-notifications-stand-in"));
    }

    // Shows the alarm's notice and waits until the notifier stops waiting.
    void ShowUnanswered(const QString &summary)
    {
        QSignalSpy unavailable(FNotifier.get(), &INotifier::Unavailable);
        FNotifier->Show(
            {summary, QString(), true, {QStringLiteral("dismiss"), QStringLiteral("Dismiss")}});
        ASSERT_TRUE(WaitUntil([&] { return !unavailable.isEmpty(); }, 30000));
        ASSERT_FALSE(FService->Pending.isEmpty());
    }

    TPrivateBus FBus;
    QDBusConnection FServiceBus{QString()};
    std::unique_ptr<TLateNotificationService> FService;
    std::unique_ptr<DBusNotifier> FNotifier;
};

// Still the notice wanted: its buttons, its closing and Withdraw work.
TEST_F(NotifierLateAnswerTest, ALateNotificationStillWantedIsKeptTrackOf)
{
    ShowUnanswered(QStringLiteral("Time is up"));
    FService->Answer(7);

    QSignalSpy actions(FNotifier.get(), &INotifier::ActionInvoked);
    // The answer and the signal come in this order on the one connection.
    FService->Emit("ActionInvoked", {7u, QStringLiteral("dismiss")});
    ASSERT_TRUE(WaitUntil([&] { return !actions.isEmpty(); }, 30000));
    EXPECT_EQ(actions.first().first().toString(), QStringLiteral("dismiss"));

    FNotifier->Withdraw();
    EXPECT_TRUE(WaitUntil([&] { return FService->Closed.contains(7u); }, 30000));
}

// Withdrawn or replaced meanwhile: the late one is taken off the screen.
TEST_F(NotifierLateAnswerTest, ALateNotificationNoLongerWantedIsClosed)
{
    ShowUnanswered(QStringLiteral("Time is up"));
    FNotifier->Withdraw();
    FService->Answer(8);
    EXPECT_TRUE(WaitUntil([&] { return FService->Closed.contains(8u); }, 30000));

    ShowUnanswered(QStringLiteral("Time is up"));
    FNotifier->Show({QStringLiteral("Warning"), QString(), false, {}});
    ASSERT_TRUE(WaitUntil([&] { return FService->Pending.size() == 2; }, 30000));
    FService->Answer(9); // the first, late
    FService->Answer(10);
    EXPECT_TRUE(WaitUntil([&] { return FService->Closed.contains(9u); }, 30000));
    QSignalSpy closed(FNotifier.get(), &INotifier::ClosedByUser);
    FService->Emit("NotificationClosed", {10u, 2u});
    EXPECT_TRUE(WaitUntil([&] { return !closed.isEmpty(); }, 30000));
    EXPECT_FALSE(FService->Closed.contains(10u));
}

} // namespace

#include "NotifierLateAnswerTest.moc"
