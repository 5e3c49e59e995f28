// The user's idle time from the screen-saver extension of the virtual X server.
#include "platform/X11LastInputSource.h"

#include "platform/SystemClock.h"

#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class X11LastInputSourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_FAIL() << "needs an X11 display";
        FSource = X11LastInputSource::Create(*ApplicationX11Display());
        ASSERT_NE(FSource, nullptr) << "the X server has no screen-saver extension";
    }

    static void MoveMouse(int x)
    {
        ASSERT_EQ(QProcess::execute(
                      QStringLiteral("xdotool"),
                      {QStringLiteral("mousemove"), QString::number(x), QStringLiteral("40")}),
                  0);
    }

    // On failure the expectation is recorded and the test goes on; ASSERT can't be used in a
    // function with a result.
    quint32 Idle() const
    {
        quint32 idle = 0;
        EXPECT_TRUE(FSource->IdleMilliseconds(idle));
        return idle;
    }

    std::unique_ptr<X11LastInputSource> FSource;
};

TEST_F(X11LastInputSourceTest, IdleTimeGrowsWithoutInputAndRestartsAfterIt)
{
    MoveMouse(10);
    const quint32 before = Idle();
    QTest::qWait(700);
    const quint32 later = Idle();
    // Compared with the first reading, since some idle time may have passed by then; asking for
    // 600 of the 700 ms waited leaves room for timer inaccuracy.
    EXPECT_GE(later, before + 600) << "idle time grows while nobody touches anything";

    MoveMouse(200);
    EXPECT_LT(Idle(), 500u) << "input restarts the idle time";
}

TEST_F(X11LastInputSourceTest, LastInputTickSharesTheClockBase)
{
    MoveMouse(30);
    QTest::qWait(400);
    quint32 lastInput = 0;
    ASSERT_TRUE(FSource->LastInputTick(lastInput));
    // Both ticks must come from the same counter for this to work; the unsigned difference stays
    // right even if the counter wraps between them.
    const quint32 sinceInput = SystemClock::MonotonicTickCount() - lastInput;
    EXPECT_GE(sinceInput, 350u);
    EXPECT_LT(sinceInput, 3000u);

    // The clock takes over the source and FSource is null from here on, so the direct questions
    // have to come first.
    SystemClock clock(std::move(FSource));
    quint32 viaClock = 0;
    ASSERT_TRUE(clock.LastInputTick(viaClock));
    EXPECT_LT(quint32(clock.TickCount() - viaClock), 3000u);
}

} // namespace
