// The window ticks only when something is due: what it plans in each state,
// and how the scheduler turns a plan into a single-shot timer or a watch.
#include "ui/TickScheduler.h"

#include "MainFormFixture.h"

#include <QSignalSpy>

namespace {

using TickPlanTest = MainFormTest;

// One form is walked through idle, running, paused, running again and suspended, so each step
// depends on the state left by the one before.
TEST_F(TickPlanTest, IdleOrPausedWindowPlansNothingRunningOneAimsAtTheNextSecond)
{
    TTickNeed need = Form->NextTickNeed(true);
    EXPECT_FALSE(need.DelayMs) << "idle: no timer";
    EXPECT_FALSE(need.WatchIdleMs);

    Press(Qt::Key_F9);
    ASSERT_EQ(State(), wsRunning);
    EXPECT_EQ(Form->NextTickNeed(true).DelayMs, 0u) << "the first resume save";
    EXPECT_EQ(Form->NextTickNeed(true).WatchIdleMs, 60000u) << "the idle timeout";
    // This tick uses up the immediate need. With 300 ms of the current second gone, the plan
    // becomes 1000 - 300 = 700 ms, and the earliest of several reasons wins.
    Form->MainTimerTick();
    Clock.Advance(300);
    EXPECT_EQ(Form->NextTickNeed(true).DelayMs, 700u) << "the next second, before the balloon";
    EXPECT_FALSE(Form->NextTickNeed(false).WatchIdleMs) << "a clock that cannot watch";

    Press(Qt::Key_F9);
    ASSERT_EQ(State(), wsPaused);
    EXPECT_EQ(Form->NextTickNeed(true).DelayMs, 3000u) << "the end of the \"Paused\" balloon";
    Clock.Advance(3000);
    Form->MainTimerTick();
    ASSERT_FALSE(Form->BalloonShowing());
    need = Form->NextTickNeed(true);
    EXPECT_FALSE(need.DelayMs) << "paused, no balloon: no timer";
    EXPECT_FALSE(need.WatchIdleMs);

    Press(Qt::Key_F9);
    Form->MainTimerTick();
    // 61 s without input passes the 60000 ms timeout planned while running.
    RunFor(61000);
    ASSERT_EQ(State(), wsSuspended);
    Clock.Advance(3000);
    Form->MainTimerTick();
    need = Form->NextTickNeed(true);
    EXPECT_FALSE(need.DelayMs);
    EXPECT_EQ(need.WatchIdleMs, 0u) << "suspended: the next input";
    EXPECT_EQ(Form->NextTickNeed(false).DelayMs, IdlePollIntervalMs) << "else asked every second";
}

class TickSchedulerTest : public ::testing::Test
{
protected:
    // Built on first use, so a test can set up Clock and Need beforehand. The callback reads Need
    // at each call, so a change to it counts from the next plan on.
    TTickScheduler &Scheduler()
    {
        if (!FScheduler)
            FScheduler = std::make_unique<TTickScheduler>(
                Clock, [this] { ++Ticks; },
                [this](bool watchable) {
                    Watchable.push_back(watchable);
                    return Need;
                });
        return *FScheduler;
    }

    FakeClock Clock;
    TTickNeed Need;
    int Ticks = 0;
    std::vector<bool> Watchable;
    // Declared last and so destroyed first, while the clock and the members its callbacks use
    // still exist.
    std::unique_ptr<TTickScheduler> FScheduler;
};

TEST_F(TickSchedulerTest, TimerRunsOnlyWhileThePlanNamesADelay)
{
    Scheduler().Reschedule();
    EXPECT_FALSE(Scheduler().PlannedDelayMs()) << "nothing due: no timer";

    Need.DelayMs = 700;
    Scheduler().Reschedule();
    EXPECT_EQ(Scheduler().PlannedDelayMs(), 700);

    Need.DelayMs = 0;
    Scheduler().Reschedule();
    // The 0 ms timer fires only once the event loop runs. Clearing Need before that lets the
    // tick's own replanning find nothing; a 0 left here would make it tick again and again.
    Need.DelayMs.reset();
    EXPECT_TRUE(QTest::qWaitFor([this] { return Ticks == 1; }, 10000)) << "the due tick came";
    EXPECT_FALSE(Scheduler().PlannedDelayMs()) << "and planned again: nothing";

    // The need stays at 0 ms, so only Stop can account for the missing timer.
    Need.DelayMs = 0;
    Scheduler().Stop();
    Scheduler().Reschedule();
    EXPECT_FALSE(Scheduler().PlannedDelayMs()) << "stopped for good";
}

TEST_F(TickSchedulerTest, IdleNoticesTickWhereTheClockWatches)
{
    Clock.AllowIdleWatching(true);
    Need.WatchIdleMs = 60000;
    Scheduler().Reschedule();
    EXPECT_EQ(Clock.WatchedIdleTimeout(), 60000u);
    EXPECT_EQ(Scheduler().WatchedIdleMs(), 60000u);

    // The notice ticks directly, without a turn of the event loop.
    Clock.NotifyIdle();
    EXPECT_EQ(Ticks, 1) << "a notice ticks";
    Need.WatchIdleMs = 0;
    Scheduler().Reschedule();
    EXPECT_EQ(Clock.WatchedIdleTimeout(), 0u) << "a new watch";

    Need.WatchIdleMs.reset();
    Scheduler().Reschedule();
    EXPECT_FALSE(Clock.WatchedIdleTimeout()) << "no watch needed: none";

    Need.WatchIdleMs = 1000;
    Scheduler().Reschedule();
    FScheduler.reset();
    EXPECT_FALSE(Clock.WatchedIdleTimeout()) << "the watch ends with the scheduler";
    EXPECT_TRUE(std::all_of(Watchable.begin(), Watchable.end(), [](bool b) { return b; }));
}

TEST_F(TickSchedulerTest, ClockThatCannotWatchIsAskedByTicksInstead)
{
    // Watching has not been allowed on this clock. The first plan asks for a watch (true), which
    // fails, so a second plan follows at once with false.
    Need.WatchIdleMs = 60000;
    Scheduler().Reschedule();
    EXPECT_FALSE(Clock.WatchedIdleTimeout());
    ASSERT_EQ(Watchable, (std::vector<bool>{true, false})) << "planned again without watching";
    Scheduler().Reschedule();
    EXPECT_EQ(Watchable.back(), false) << "and from then on";
}

} // namespace
