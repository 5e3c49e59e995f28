// The parts of the desktop backends that need no desktop: the last input
// worked out from idle notifications, and the log of the backend choice.
#include "platform/BackendChoice.h"
#include "platform/IdleEventState.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

TEST(IdleEventStateTest, LastInputFollowsTheIdleAndResumedEvents)
{
    TIdleEventState state;
    state.Registered(2000);
    // Not idle yet: the last input counts as now, whatever now is.
    EXPECT_EQ(state.LastInputTick(10000), 10000u);
    EXPECT_EQ(state.LastInputTick(11999), 11999u);
    // Idle for the timeout at 12000: the last input was 2000 ms earlier,
    // and stays there while the user is away.
    state.Idled(12000);
    EXPECT_EQ(state.LastInputTick(12000), 10000u);
    EXPECT_EQ(state.LastInputTick(60000), 10000u);
    // Input again: near zero idle time from then on.
    state.Resumed();
    EXPECT_EQ(state.LastInputTick(60250), 60250u);
    // A new registration starts "not idle".
    state.Idled(70000);
    state.Registered(5000);
    EXPECT_FALSE(state.IsIdle());
    EXPECT_EQ(state.TimeoutMs(), 5000u);
}

TEST(IdleEventStateTest, IdleTimeWrapsWithTheTickCounter)
{
    TIdleEventState state;
    state.Registered(60000);
    state.Idled(1000); // the tick counter wrapped 59 s ago
    EXPECT_EQ(state.LastInputTick(5000), 1000u - 60000u);
    EXPECT_EQ(5000u - state.LastInputTick(5000), 64000u);
}

class BackendChoiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TBackendChoice::SetSink([this](const QString &line) { FLines << line; });
    }
    void TearDown() override
    {
        TBackendChoice::SetSink({});
        TBackendChoice::SetLoggingEnabled(false);
        qunsetenv("VAZIVAZOR_SKIP_BACKENDS");
    }

    QStringList FLines;
};

TEST_F(BackendChoiceTest, SaysNothingWithoutLogging)
{
    const TBackendChoice choice(QStringLiteral("hot keys"));
    choice.PassOver(QStringLiteral("X11 key grabs"), QStringLiteral("not X11"));
    choice.Choose(QStringLiteral("none"));
    EXPECT_TRUE(FLines.isEmpty());
}

TEST_F(BackendChoiceTest, TellsTheChoiceAndEachReason)
{
    TBackendChoice::SetLoggingEnabled(true);
    qputenv("VAZIVAZOR_SKIP_BACKENDS", " ext-idle-notify-v1 ,Other");
    const TBackendChoice choice(QStringLiteral("idle time"));
    EXPECT_TRUE(choice.Skipped(QStringLiteral("ext-idle-notify-v1")));
    EXPECT_TRUE(choice.Skipped(QStringLiteral("other")));
    EXPECT_FALSE(choice.Skipped(QStringLiteral("org_kde_kwin_idle")));
    choice.PassOver(QStringLiteral("org.gnome.Mutter.IdleMonitor"),
                    QStringLiteral("not on the bus"));
    choice.Choose(QStringLiteral("X11 screen saver"));
    choice.GaveUp(QStringLiteral("X11 screen saver"), QStringLiteral("gone"));
    EXPECT_EQ(
        FLines,
        (QStringList{
            QStringLiteral("idle time: passed over ext-idle-notify-v1: named in "
                           "VAZIVAZOR_SKIP_BACKENDS"),
            QStringLiteral("idle time: passed over other: named in VAZIVAZOR_SKIP_BACKENDS"),
            QStringLiteral("idle time: passed over org.gnome.Mutter.IdleMonitor: not on the bus"),
            QStringLiteral("idle time: using X11 screen saver"),
            QStringLiteral("idle time: X11 screen saver stopped working: gone")}));
}

// A factory asks about a skipped backend before it tries the protocols and
// again when it tries each; the user reads the reason once.
TEST_F(BackendChoiceTest, TellsASkippedBackendOnceHoweverOftenAsked)
{
    TBackendChoice::SetLoggingEnabled(true);
    qputenv("VAZIVAZOR_SKIP_BACKENDS", "ext-idle-notify-v1");
    const TBackendChoice choice(QStringLiteral("idle time"));
    EXPECT_TRUE(choice.Skipped(QStringLiteral("ext-idle-notify-v1")));
    EXPECT_TRUE(choice.Skipped(QStringLiteral("EXT-idle-notify-v1")));
    EXPECT_EQ(FLines, QStringList{QStringLiteral("idle time: passed over ext-idle-notify-v1: "
                                                 "named in VAZIVAZOR_SKIP_BACKENDS")});
    // Another choice (a fallback made later) tells it again, in its own place.
    EXPECT_TRUE(
        TBackendChoice(QStringLiteral("idle time")).Skipped(QStringLiteral("ext-idle-notify-v1")));
    EXPECT_EQ(FLines.size(), 2);
}

} // namespace
