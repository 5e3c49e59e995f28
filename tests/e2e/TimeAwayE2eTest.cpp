// The time away with the real program: idle time from the X server's SYNC
// counter (a short time-out, xdotool for the user's return), the question
// through the real dunst, a locked screen from a stand-in screen saver on
// the session bus, and sleep from a stand-in logind on a private system bus.

#include "Dunst.h"
#include "RemoteTools.h"
#include "RunningApp.h"
#include "TestHome.h"
#include "desktops/PrivateBus.h"
#include "support/TestDesktop.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <memory>

using namespace RemoteTools;

namespace {

QString CtlText(const QString &word)
{
    return Ctl({word}).Output;
}

int CtlNumber(const QString &word)
{
    return CtlText(word).toInt();
}

class TimeAwayE2eTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(InsideTestDesktop());
        ASSERT_TRUE(FHome.IsValid());
        FDunst = std::make_unique<TDunst>(FHome.Path() + QStringLiteral("/.."));
        ASSERT_TRUE(FDunst->Ready()) << "dunst did not take " << TDunst::Service.toStdString();
    }

    void WriteOptions(const QByteArray &text)
    {
        const QString folder = FHome.Path() + QStringLiteral("/.config/Mirrowen/vazivazor/config");
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(WriteText(folder + QStringLiteral("/vazivazor-config.ini"), text));
    }

    void Launch()
    {
        FApp = std::make_unique<TRunningApp>(FHome, QStringList{QStringLiteral("-log")});
        ASSERT_NE(FApp->WaitForMainWindow(), 0u);
        ASSERT_TRUE(
            FApp->WaitUntil([] { return Ctl({QStringLiteral("state")}).ExitCode == 0; }, 10000));
    }

    bool WaitForState(const QString &state, int timeoutMs = 20000)
    {
        return FApp->WaitUntil([&] { return CtlText(QStringLiteral("state")) == state; },
                               timeoutMs);
    }

    static bool UserMoves(int x)
    {
        return RunXdotool({QStringLiteral("mousemove"), QString::number(x), QStringLiteral("300")});
    }

    // The user, back at the desk, moves the mouse while waiting: the short
    // idle time-out would otherwise begin a new time away.
    template <typename Check> bool WaitPresent(Check check, int timeoutMs = 20000)
    {
        int x = 200;
        return FApp->WaitUntil(
            [&] {
                UserMoves(x = x == 200 ? 201 : 200);
                return check();
            },
            timeoutMs);
    }

    TTestHome FHome;
    std::unique_ptr<TDunst> FDunst;
    std::unique_ptr<TRunningApp> FApp;
};

// --- The choice on the user's return ------------------------------------------

struct TChoiceCase
{
    const char *Name;
    const char *Choice;  // the option ReturnChoice
    const char *Answer;  // the question's answer: an entry of dunst's menu,
                         // "close", or nothing (left unanswered)
    bool Counted;        // the time away counts in the end
    const char *Outcome; // vazivazorctl away-choice
};

void PrintTo(const TChoiceCase &row, std::ostream *out)
{
    *out << row.Name;
}

class TimeAwayChoiceE2eTest : public TimeAwayE2eTest,
                              public ::testing::WithParamInterface<TChoiceCase>
{
};

TEST_P(TimeAwayChoiceE2eTest, TheTimeAwayCountsAsTheUserChose)
{
    const TChoiceCase &row = GetParam();
    // Unanswered, the question goes after four seconds.
    const QByteArray questionSeconds = QByteArray(row.Answer).isEmpty() ? "4" : "600";
    WriteOptions("[VaziVazor]\r\nSuspendOnIdleTimeout=2\r\n\r\n[Away]\r\nReturnChoice=" +
                 QByteArray(row.Choice) +
                 "\r\nShortAbsenceSeconds=1\r\nQuestionSeconds=" + questionSeconds + "\r\n");
    Launch();
    ASSERT_TRUE(UserMoves(100));
    QElapsedTimer sinceStart;
    sinceStart.start();
    ASSERT_EQ(Ctl({QStringLiteral("start")}).ExitCode, 0);
    // Nobody touches anything: the count stands after two seconds, and the
    // user stays away for eight more.
    ASSERT_TRUE(WaitForState(QStringLiteral("suspended")));
    EXPECT_EQ(CtlText(QStringLiteral("away")), QStringLiteral("away"));
    ASSERT_TRUE(
        FApp->WaitUntil([] { return CtlNumber(QStringLiteral("away-seconds")) >= 8; }, 30000));
    ASSERT_TRUE(UserMoves(200));
    ASSERT_TRUE(WaitForState(QStringLiteral("running")));
    const int away = CtlNumber(QStringLiteral("away-seconds"));
    EXPECT_GE(away, 8);

    const QString answer = QString::fromLatin1(row.Answer);
    if (QLatin1String(row.Choice) == QLatin1String("acAsk")) {
        EXPECT_EQ(CtlText(QStringLiteral("away-choice")), QStringLiteral("asking"));
        ASSERT_TRUE(WaitPresent([] { return TDunst::Displayed() == 1; }));
        EXPECT_TRUE(FDunst->Shown().value(0).startsWith(QStringLiteral("NORMAL Away for 0:")))
            << FDunst->Shown().join(u'|').toStdString();
        if (answer == QLatin1String("close")) {
            ASSERT_EQ(RunTool(QStringLiteral("dunstctl"), {QStringLiteral("close")}).ExitCode, 0);
        } else if (!answer.isEmpty()) {
            ASSERT_TRUE(FDunst->Choose(answer));
        }
        EXPECT_TRUE(WaitPresent([] { return TDunst::Displayed() == 0; }));
    }
    EXPECT_TRUE(WaitPresent([&] {
        return CtlText(QStringLiteral("away-choice")) == QLatin1String(row.Outcome);
    })) << CtlText(QStringLiteral("away-choice")).toStdString();

    // Counted, the value follows the time since the start; left out, it
    // lacks the time away. Read the value before the clock: a second ahead
    // at most.
    const int value = CtlNumber(QStringLiteral("value"));
    const auto elapsed = static_cast<int>(sinceStart.elapsed() / 1000);
    if (row.Counted) {
        EXPECT_GE(value, elapsed - 3) << "away " << away << " s";
    } else {
        EXPECT_LE(value, elapsed - away + 1) << "away " << away << " s";
    }
    EXPECT_EQ(CtlText(QStringLiteral("away")), QStringLiteral("present"));
}

INSTANTIATE_TEST_SUITE_P(
    Choices, TimeAwayChoiceE2eTest,
    ::testing::Values(TChoiceCase{"LeaveOut", "acLeaveOut", "", false, "left-out"},
                      TChoiceCase{"Count", "acCount", "", true, "counted"},
                      TChoiceCase{"AskCountIt", "acAsk", "Count it", true, "counted"},
                      TChoiceCase{"AskLeaveItOut", "acAsk", "Leave it out", false, "left-out"},
                      TChoiceCase{"AskClosed", "acAsk", "close", false, "left-out"},
                      TChoiceCase{"AskUnanswered", "acAsk", "", false, "left-out"}),
    [](const ::testing::TestParamInfo<TChoiceCase> &row) { return row.param.Name; });

TEST_F(TimeAwayE2eTest, TheLastTimeAwayIsCountedAndLeftOutAgainFromVazivazorctl)
{
    WriteOptions("[VaziVazor]\r\nSuspendOnIdleTimeout=2\r\n");
    Launch();
    ASSERT_TRUE(UserMoves(100));
    ASSERT_EQ(Ctl({QStringLiteral("start")}).ExitCode, 0);
    ASSERT_TRUE(WaitForState(QStringLiteral("suspended")));
    ASSERT_TRUE(
        FApp->WaitUntil([] { return CtlNumber(QStringLiteral("away-seconds")) >= 5; }, 30000));
    ASSERT_TRUE(UserMoves(200));
    ASSERT_TRUE(WaitForState(QStringLiteral("running")));
    const int away = CtlNumber(QStringLiteral("away-seconds"));
    ASSERT_EQ(CtlText(QStringLiteral("away-choice")), QStringLiteral("left-out"));
    ASSERT_EQ(Ctl({QStringLiteral("pause")}).ExitCode, 0); // the value holds still
    const int before = CtlNumber(QStringLiteral("value"));

    ASSERT_EQ(Ctl({QStringLiteral("count-away")}).ExitCode, 0);
    EXPECT_EQ(CtlNumber(QStringLiteral("value")), before + away);
    EXPECT_EQ(CtlText(QStringLiteral("away-choice")), QStringLiteral("counted"));
    ASSERT_EQ(Ctl({QStringLiteral("count-away")}).ExitCode, 0); // once only
    EXPECT_EQ(CtlNumber(QStringLiteral("value")), before + away);
    ASSERT_EQ(Ctl({QStringLiteral("leave-away-out")}).ExitCode, 0);
    EXPECT_EQ(CtlNumber(QStringLiteral("value")), before);
    EXPECT_EQ(CtlText(QStringLiteral("away-choice")), QStringLiteral("left-out"));
}

// --- A locked screen -------------------------------------------------------------

// A stand-in for the desktop's screen saver: it owns the freedesktop name
// on the session bus and sends ActiveChanged when the test says so.
class TStandInScreenSaver
{
public:
    TStandInScreenSaver() { FOwned = QDBusConnection::sessionBus().registerService(Name); }
    ~TStandInScreenSaver()
    {
        if (FOwned)
            QDBusConnection::sessionBus().unregisterService(Name);
    }
    bool Owned() const { return FOwned; }
    bool SetLocked(bool locked) const
    {
        QDBusMessage signal = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/ScreenSaver"), Name, QStringLiteral("ActiveChanged"));
        signal << locked;
        return QDBusConnection::sessionBus().send(signal);
    }

private:
    const QString Name = QStringLiteral("org.freedesktop.ScreenSaver");
    bool FOwned = false;
};

TEST_F(TimeAwayE2eTest, ALockedScreenIsAwayAtOnceAndUnlockingIsTheReturn)
{
    const TStandInScreenSaver screenSaver;
    ASSERT_TRUE(screenSaver.Owned());
    WriteOptions("[Away]\r\nReturnChoice=acCount\r\n");
    Launch();
    ASSERT_EQ(Ctl({QStringLiteral("start")}).ExitCode, 0);
    ASSERT_TRUE(WaitForState(QStringLiteral("running")));

    ASSERT_TRUE(screenSaver.SetLocked(true));
    ASSERT_TRUE(WaitForState(QStringLiteral("suspended"))) << "long before the idle time-out";
    // Typing the password on the lock screen is no return.
    ASSERT_TRUE(UserMoves(300));
    EXPECT_FALSE(FApp->WaitUntil(
        [&] { return CtlText(QStringLiteral("state")) != QLatin1String("suspended"); }, 1500));
    ASSERT_TRUE(
        FApp->WaitUntil([] { return CtlNumber(QStringLiteral("away-seconds")) >= 2; }, 20000));

    ASSERT_TRUE(screenSaver.SetLocked(false));
    ASSERT_TRUE(WaitForState(QStringLiteral("running")));
    EXPECT_EQ(CtlText(QStringLiteral("away-choice")), QStringLiteral("counted"));
}

// --- A sleeping computer ---------------------------------------------------------

// A stand-in for systemd-logind on a private system bus: it owns its name
// there and sends PrepareForSleep when the test says so.
class TStandInLogind
{
public:
    bool Start()
    {
        if (!FBus.Start())
            return false;
        qputenv("DBUS_SYSTEM_BUS_ADDRESS", FBus.Address().toUtf8());
        return FBus.Connection().registerService(QStringLiteral("org.freedesktop.login1"));
    }
    ~TStandInLogind() { qunsetenv("DBUS_SYSTEM_BUS_ADDRESS"); }
    bool PrepareForSleep(bool start) const
    {
        QDBusMessage signal = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"));
        signal << start;
        return FBus.Connection().send(signal);
    }
    QString ErrorText() const { return FBus.ErrorText(); }

private:
    TPrivateBus FBus;
};

struct TSleepCase
{
    const char *Name;
    const char *CountDownWhileAway;
    bool Rings; // the end passed in the sleep rings on waking
};

void PrintTo(const TSleepCase &row, std::ostream *out)
{
    *out << row.Name;
}

class TimeAwaySleepE2eTest : public TimeAwayE2eTest,
                             public ::testing::WithParamInterface<TSleepCase>
{
};

// A count-down of 8 s, 10 s of sleep. One skipped tick at most counts in
// full, so without the sleep's news the wake would count one second.
TEST_P(TimeAwaySleepE2eTest, ASleepCountsForACountDownThatRunsOnAndIsLeftOutOtherwise)
{
    const TSleepCase &row = GetParam();
    TStandInLogind logind;
    ASSERT_TRUE(logind.Start()) << logind.ErrorText().toStdString();
    WriteOptions("[VaziVazor]\r\nMaxSkippedTimerEvents=1\r\n\r\n[Alarm]\r\nCountDownWhileAway=" +
                 QByteArray(row.CountDownWhileAway) + "\r\n");
    Launch();
    ASSERT_EQ(Ctl({QStringLiteral("direction"), QStringLiteral("down")}).ExitCode, 0);
    ASSERT_EQ(Ctl({QStringLiteral("start-from"), QStringLiteral("8")}).ExitCode, 0);
    ASSERT_TRUE(logind.PrepareForSleep(true));
    if (!row.Rings) {
        ASSERT_TRUE(WaitForState(QStringLiteral("suspended")));
    }
    const int asleepAt = CtlNumber(QStringLiteral("value"));
    // The machine sleeps: no tick counts until it wakes.
    QElapsedTimer asleep;
    asleep.start();
    EXPECT_FALSE(
        FApp->WaitUntil([&] { return CtlNumber(QStringLiteral("value")) < asleepAt - 1; }, 3000));
    ASSERT_TRUE(FApp->WaitUntil([&] { return asleep.elapsed() >= 10000; }, 60000));
    ASSERT_TRUE(logind.PrepareForSleep(false));

    if (row.Rings) {
        EXPECT_TRUE(FApp->WaitUntil(
            [] { return CtlText(QStringLiteral("alarm")) == QLatin1String("ringing"); }, 10000));
        EXPECT_TRUE(TDunst::WaitFor(
            [&] { return FDunst->Shown().contains(QStringLiteral("CRITICAL Time is up")); }));
    } else {
        ASSERT_TRUE(WaitForState(QStringLiteral("running")));
        EXPECT_GE(CtlNumber(QStringLiteral("value")), asleepAt - 2) << "the sleep is left out";
        EXPECT_GE(CtlNumber(QStringLiteral("away-seconds")), 9);
        EXPECT_EQ(CtlText(QStringLiteral("alarm")), QStringLiteral("silent"));
    }
}

INSTANTIATE_TEST_SUITE_P(Sleep, TimeAwaySleepE2eTest,
                         ::testing::Values(TSleepCase{"RunsOnAndRings", "True", true},
                                           TSleepCase{"SuspendedAndLeftOut", "False", false}),
                         [](const ::testing::TestParamInfo<TSleepCase> &row) {
                             return row.param.Name;
                         });

} // namespace
