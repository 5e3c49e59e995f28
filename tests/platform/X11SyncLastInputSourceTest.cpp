// The user's idle time from the SYNC idle counter of the virtual X server,
// asked and watched with alarms.
#include "platform/X11SyncLastInputSource.h"

#include "platform/SystemClock.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class X11SyncLastInputSourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QLatin1String("xcb")) << "needs an X11 display";
        FSource = X11SyncLastInputSource::Create(*ApplicationX11Display());
        ASSERT_NE(FSource, nullptr) << "the X server has no SYNC idle counter";
    }

    static void MoveMouse(int x)
    {
        ASSERT_EQ(QProcess::execute(
                      QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(x), QStringLiteral("60")}),
                  0);
    }

    quint32 Idle() const
    {
        quint32 idle = 0;
        EXPECT_TRUE(FSource->IdleMilliseconds(idle));
        return idle;
    }

    // Idle time as LastInputTick reports it.
    quint32 ReportedIdle() const
    {
        quint32 lastInput = 0;
        EXPECT_TRUE(FSource->LastInputTick(lastInput));
        return SystemClock::MonotonicTickCount() - lastInput;
    }

    // Waits for the total since the start of the test, not for further notices, and returns at
    // once if it is already reached. The wait runs the event loop meanwhile.
    bool WaitForNotices(int count) const
    {
        return QTest::qWaitFor([&] { return Notices >= count; }, 20000);
    }

    std::unique_ptr<X11SyncLastInputSource> FSource;
    int Notices = 0;
};

TEST_F(X11SyncLastInputSourceTest, IdleTimeGrowsWithoutInputAndRestartsAfterIt)
{
    MoveMouse(10);
    const quint32 before = Idle();
    QTest::qWait(700);
    EXPECT_GE(Idle(), before + 600) << "idle time grows while nobody touches anything";
    EXPECT_GE(ReportedIdle(), 600u) << "on the program's tick base";
    EXPECT_LT(ReportedIdle(), 10000u);

    MoveMouse(200);
    EXPECT_LT(Idle(), 500u) << "input restarts the idle time";
}

// The notices alternate: the first tells that 400 ms without input are over, the second that the
// user is back, the third that the user is idle again. So the count says which change was told
// last.
TEST_F(X11SyncLastInputSourceTest, AlarmsTellOfTheTimeoutAndOfTheReturn)
{
    MoveMouse(20);
    ASSERT_TRUE(FSource->WatchIdle(400, [this] { ++Notices; }));
    EXPECT_EQ(Notices, 0) << "never inside the call";

    ASSERT_TRUE(WaitForNotices(1)) << "idle for 400 ms";
    EXPECT_GE(ReportedIdle(), 400u) << "the timeout shows as reached";
    QTest::qWait(300);
    EXPECT_EQ(Notices, 1) << "one notice while the user stays away";

    MoveMouse(220);
    ASSERT_TRUE(WaitForNotices(2)) << "the input after it";
    EXPECT_LT(ReportedIdle(), 400u) << "the input shows";

    ASSERT_TRUE(WaitForNotices(3)) << "idle for 400 ms again";
    FSource->StopWatchingIdle();
    MoveMouse(40);
    // Twice the timeout, so both the mouse move and a new idle period of 400 ms would have had
    // time to show up.
    QTest::qWait(800);
    EXPECT_EQ(Notices, 3) << "no notices once the watch has ended";
}

TEST_F(X11SyncLastInputSourceTest, ZeroTimeoutTellsOfTheNextInput)
{
    // Gives the user some idle time, so a timeout of 0 is already reached when the watch begins;
    // the first notice is then due at once and the second needs an input.
    QTest::qWait(200);
    ASSERT_TRUE(FSource->WatchIdle(0, [this] { ++Notices; }));
    ASSERT_TRUE(WaitForNotices(1)) << "idle already: at once";
    QTest::qWait(500);
    EXPECT_EQ(Notices, 1);
    MoveMouse(300);
    EXPECT_TRUE(WaitForNotices(2)) << "the next input";
}

TEST_F(X11SyncLastInputSourceTest, WatchedTimeoutIsNeverReportedBeforeItIsReached)
{
    MoveMouse(50);
    ASSERT_TRUE(FSource->WatchIdle(60000, [this] { ++Notices; }));
    // Each move comes about 300 ms after the last, far below 60000 ms, so the timeout is not
    // reached and no notice is due.
    for (int i = 0; i < 4; ++i) {
        QTest::qWait(300);
        MoveMouse(60 + i);
    }
    QTest::qWait(300);
    const quint32 idle = ReportedIdle();
    // The answer may count from the watch's start, about 1500 ms ago after five waits of 300 ms,
    // or from the last move, about 300 ms ago; the bounds admit both.
    EXPECT_GE(idle, 250u) << "known since the watch began, or asked";
    EXPECT_LT(idle, 60000u);
    EXPECT_EQ(Notices, 0);
}

} // namespace
