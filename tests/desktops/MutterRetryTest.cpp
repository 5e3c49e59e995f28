// GNOME's Mutter when it stalls: a stand-in for its idle monitor on a private
// bus (a real Mutter cannot be made to stall on cue and come back) that
// leaves every call unanswered while the test says so. The idle time must
// come from the next backend meanwhile, and from Mutter again once it
// answers, though it never left the bus.

#include "PrivateBus.h"
#include "fakes/FakeLastInputSource.h"
#include "platform/BackendChoice.h"
#include "platform/MutterIdleLastInputSource.h"
#include "support/WaitUntil.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <gtest/gtest.h>

namespace {

// Stand-in for org.gnome.Mutter.IdleMonitor's core monitor.
class TMutterStandIn : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Mutter.IdleMonitor")

public:
    bool Stalled = true;
    int IdleWatchesAdded = 0; // answered
    int Questions = 0;        // GetIdletime, answered or not

public slots:
    uint AddIdleWatch(qulonglong)
    {
        if (Stall())
            return 0;
        return static_cast<uint>(++IdleWatchesAdded);
    }
    uint AddUserActiveWatch() { return Stall() ? 0 : 100; }
    void RemoveWatch(uint) {}
    qulonglong GetIdletime()
    {
        ++Questions;
        return Stall() ? 0 : 10;
    }

private:
    bool Stall()
    {
        if (Stalled)
            setDelayedReply(true); // and never answered
        return Stalled;
    }
};

class MutterRetryTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FBus.Start()) << FBus.ErrorText().toStdString();
        TBackendChoice::SetLoggingEnabled(true);
        TBackendChoice::SetSink([this](const QString &line) { FLines << line; });
    }
    void TearDown() override
    {
        TBackendChoice::SetSink({});
        TBackendChoice::SetLoggingEnabled(false);
        QDBusConnection::disconnectFromBus(QStringLiteral("vv-mutter-stand-in"));
    }

    bool Logged(const QString &line) const { return FLines.contains(line); }

    TPrivateBus FBus;
    QStringList FLines;
};

TEST_F(MutterRetryTest, TheNextBackendServesWhileMutterStallsAndMutterAgainOnceItAnswers)
{
    QDBusConnection mutterBus =
        QDBusConnection::connectToBus(FBus.Address(), QStringLiteral("vv-mutter-stand-in"));
    TMutterStandIn standIn;
    ASSERT_TRUE(mutterBus.registerObject(QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
                                         &standIn, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(mutterBus.registerService(QStringLiteral("org.gnome.Mutter.IdleMonitor")));

    FakeLastInputSource *fallback = nullptr;
    QString reason;
    auto source = TMutterIdleLastInputSource::Create(
        FBus.Connection(), [] { return 60000u; },
        [&fallback] {
            auto made = std::make_unique<FakeLastInputSource>();
            made->SetLastInputTick(1234);
            made->SetCanWatch(true);
            fallback = made.get();
            return made;
        },
        reason, TMutterIdleTimings{500, 200});
    ASSERT_TRUE(source) << reason.toStdString();

    int heard = 0;
    ASSERT_TRUE(source->WatchIdle(60000, [&heard] { ++heard; }));
    quint32 tick = 0;
    ASSERT_TRUE(source->LastInputTick(tick));

    // The watches go unanswered: the next backend takes over, watcher and all.
    ASSERT_TRUE(WaitUntil([&] { return fallback != nullptr; }, 30000))
        << FLines.join('\n').toStdString();
    EXPECT_TRUE(Logged(QStringLiteral(
        "idle time: org.gnome.Mutter.IdleMonitor stopped working: no answer within 0.5 s")))
        << FLines.join('\n').toStdString();
    ASSERT_TRUE(source->LastInputTick(tick));
    EXPECT_EQ(tick, 1234u);
    EXPECT_TRUE(fallback->Watching());
    EXPECT_TRUE(WaitUntil([&] { return heard >= 1; }, 30000)); // asks at once
    fallback->Notify();
    EXPECT_GE(heard, 2);

    // Mutter is asked again and again while it keeps its name, and serves
    // once it answers.
    ASSERT_TRUE(WaitUntil([&] { return standIn.Questions >= 2; }, 30000));
    EXPECT_EQ(standIn.IdleWatchesAdded, 0);
    standIn.Stalled = false;
    ASSERT_TRUE(WaitUntil(
        [&] {
            return Logged(
                QStringLiteral("idle time: using org.gnome.Mutter.IdleMonitor (it answers again)"));
        },
        30000))
        << FLines.join('\n').toStdString();
    ASSERT_TRUE(source->LastInputTick(tick));
    EXPECT_NE(tick, 1234u);
    // The watcher's idle watch and the engine's are Mutter's again.
    EXPECT_TRUE(WaitUntil([&] { return standIn.IdleWatchesAdded >= 2; }, 30000));
}

} // namespace

#include "MutterRetryTest.moc"
