/*
 * Drives a stopwatch by hand through a fake clock and fake settings, and checks its count, state,
 * times and callbacks. Time passes when a test advances the clock, and the stopwatch notices it at
 * the next TimerEvent call, so a test chooses both the gap and the moment of the call. The
 * fixture's handlers log callbacks to one list, which shows their order. User input is simulated
 * separately, because its age decides whether a running count is suspended and a suspended one
 * goes on.
 */
#include "core/StopWatch.h"

#include "core/Exceptions.h"
#include "core/StopWatchSnapshot.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeStopWatchSettings.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Member order matters: the stopwatch is constructed from the clock and the settings, so both must
// be declared before it. The tests change the settings after construction and expect the stopwatch
// to follow them.
class StopWatchTest : public ::testing::Test
{
protected:
    StopWatchTest()
    {
        // The three handlers append to the same list, so the order of different callbacks can be
        // compared as well as their number. A count entry carries no value; tests read that from
        // the stopwatch.
        watch.SetOnStateChange([this](TStopWatch &sender) {
            EXPECT_EQ(&sender, &watch);
            events.push_back("state:" + WatchStateToStr(sender.GetState()).toStdString());
        });
        watch.SetOnTimeCounterChange([this](TStopWatch &sender) {
            EXPECT_EQ(&sender, &watch);
            events.push_back("count");
        });
        watch.SetOnStopped([this](TStopWatch &sender) {
            EXPECT_EQ(&sender, &watch);
            events.push_back("stopped");
        });
    }

    // Calls TimerEvent every stepMs for totalMs. The user keeps working
    // unless told otherwise, so idle suspension stays out of the way.
    void Run(quint32 totalMs, quint32 stepMs = 250, bool userActive = true)
    {
        // The loop makes whole steps and rounds up: a total of 1000 with steps of 300 would make
        // four calls and advance 1200 ms. Totals should therefore be multiples of the step.
        for (quint32 done = 0; done < totalMs; done += stepMs) {
            clock.Advance(stepMs);
            // Input is stamped after the clock moves and before the call, so the stopwatch sees an
            // idle time of zero however long the step was.
            if (userActive)
                clock.UserInput();
            watch.TimerEvent();
        }
    }

    // One call after a gap of gapMs.
    void Tick(quint32 gapMs)
    {
        clock.Advance(gapMs);
        clock.UserInput();
        watch.TimerEvent();
    }

    // Leaves the name and start time blank, so the count starts at the clock's present time. The
    // default wsIdle in the snapshot means a normal start, which ends in wsRunning; wsPaused and
    // wsSuspended are taken over as they are.
    void StartFrom(quint32 seconds, TStopWatchMode mode, TWatchState state = wsIdle)
    {
        TStopWatchSnapshot snapshot;
        snapshot.SetValueInSeconds(seconds);
        snapshot.SetMode(mode);
        snapshot.SetState(state);
        watch.Start(&snapshot);
    }

    FakeClock clock;
    FakeStopWatchSettings settings;
    TStopWatch watch{clock, settings};
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

} // namespace

TEST_F(StopWatchTest, NewStopWatchIsIdleAtZeroCountingUp)
{
    EXPECT_EQ(watch.GetState(), wsIdle);
    EXPECT_EQ(watch.GetValueAsText(), QStringLiteral("0.00:00:00"));
    EXPECT_EQ(watch.GetMode(), tmCountUp);
    EXPECT_EQ(watch.GetStartTime(), 0.0);
    EXPECT_TRUE(watch.CanStart());
    EXPECT_FALSE(watch.CanPause() || watch.CanResume() || watch.CanStop());
}

TEST_F(StopWatchTest, StartWithoutSnapshotCountsUpFromZeroNow)
{
    watch.Start();
    EXPECT_EQ(watch.GetState(), wsRunning);
    EXPECT_EQ(watch.GetValueAsSeconds(), 0u);
    EXPECT_EQ(watch.GetMode(), tmCountUp);
    EXPECT_EQ(watch.GetStartTime(), FakeClock::DefaultNow);
    EXPECT_EQ(watch.GetStopTime(), 0.0);
    // The count is announced before the state changes and once more afterwards. A listener
    // therefore gets its first count callback before it hears of the running state.
    EXPECT_EQ(events, (Events{"count", "state:Running", "count"}));

    Run(1000);
    EXPECT_EQ(watch.GetValueAsText(), QStringLiteral("0.00:00:01"));
}

TEST_F(StopWatchTest, StartTakesEverythingFromTheSnapshot)
{
    TStopWatchSnapshot snapshot;
    snapshot.SetValueInSeconds(300);
    snapshot.SetName(QStringLiteral("Tea"));
    snapshot.SetMode(tmCountDown);
    snapshot.SetState(wsPaused);
    snapshot.SetStartTime(40000.5);
    snapshot.SetStopTime(40000.75);
    watch.Start(&snapshot);
    EXPECT_EQ(watch.GetState(), wsPaused);
    EXPECT_EQ(watch.GetValueAsText(), QStringLiteral("0.00:05:00"));
    EXPECT_EQ(watch.GetMode(), tmCountDown);
    EXPECT_EQ(watch.GetName(), QStringLiteral("Tea"));
    EXPECT_EQ(watch.GetStartTime(), 40000.5);
    EXPECT_EQ(watch.GetStopTime(), 40000.75);

    Run(600000); // paused: no time runs
    EXPECT_EQ(watch.GetValueAsSeconds(), 300u);
    // The ten paused minutes must not be counted late: after resuming, eight calls of 250 ms take
    // 300 down to 298.
    watch.Resume();
    Run(2000);
    EXPECT_EQ(watch.GetValueAsSeconds(), 298u);

    // A snapshot without a start time starts now.
    watch.Stop();
    // Zero stands for no start time. The fake clock stands still between Start and the check, so
    // the two times can be compared exactly.
    snapshot.SetStartTime(0);
    watch.Start(&snapshot);
    EXPECT_EQ(watch.GetStartTime(), clock.Now());
}

TEST_F(StopWatchTest, StartDoesNothingUnlessIdle)
{
    for (TWatchState state : {wsRunning, wsPaused, wsSuspended}) {
        SCOPED_TRACE(WatchStateToStr(state).toStdString());
        // Start is ignored outside wsIdle, so without this Reset the second pass would still hold
        // the state of the first.
        watch.Reset();
        StartFrom(100, tmCountUp, state);
        events.clear();
        StartFrom(5, tmCountDown, wsIdle);
        EXPECT_EQ(watch.GetState(), state);
        EXPECT_EQ(watch.GetValueAsSeconds(), 100u);
        EXPECT_EQ(watch.GetMode(), tmCountUp);
        EXPECT_TRUE(events.empty());
    }
}

TEST_F(StopWatchTest, CountDownFromZeroRaisesAndStaysIdle)
{
    TStopWatchSnapshot snapshot;
    snapshot.SetMode(tmCountDown);
    snapshot.SetName(QStringLiteral("nothing"));
    try {
        watch.Start(&snapshot);
        FAIL() << "no error";
    } catch (const EStopWatchError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Stopwatch cannot start in Down mode, because "
                                              "initial time value is zero seconds. (Cannot "
                                              "count down from zero.)"));
    }
    // The error comes after the snapshot's mode and name have been taken over and the count
    // announced, but before any state change. The stopwatch thus keeps those values, and can be
    // started again.
    EXPECT_EQ(watch.GetState(), wsIdle);
    EXPECT_EQ(watch.GetMode(), tmCountDown);
    EXPECT_EQ(watch.GetName(), QStringLiteral("nothing"));
    EXPECT_EQ(events, Events{"count"});
    EXPECT_TRUE(watch.CanStart());
}

TEST_F(StopWatchTest, CountDownEndsAtZeroWithCallbacksInOrder)
{
    StartFrom(3, tmCountDown);
    events.clear();
    // Eleven calls reach 2750 ms: two whole seconds are counted, 750 ms are carried, and the value
    // is 1. One more call of 250 ms completes the third second.
    Run(2750);
    EXPECT_EQ(watch.GetState(), wsRunning);
    EXPECT_EQ(watch.GetValueAsSeconds(), 1u);
    // Times are in days, so 250 ms is 250 / 86400000 of a day. The moment is worked out before the
    // last call, because the stop time must be that of the call that reaches zero.
    const TDateTime stopMoment = clock.Now() + 250 / 86400000.0;
    Run(250);
    EXPECT_EQ(watch.GetState(), wsIdle);
    EXPECT_EQ(watch.GetValueAsSeconds(), 0u);
    EXPECT_DOUBLE_EQ(watch.GetStopTime(), stopMoment);
    // Two counts come from the first run; the last call adds the count of zero, then the state
    // change, then the stop. A handler for the stop can rely on the count and state being final.
    EXPECT_EQ(events, (Events{"count", "count", "count", "state:Idle", "stopped"}));
    Run(5000); // ended: nothing more happens
    EXPECT_EQ(events.size(), 5u);
}

TEST_F(StopWatchTest, GapsBetweenCallsAreCountedUpToTheLimit)
{
    // After a gap too long to count (or a backward step of the counter) the
    // next second is measured from that call; otherwise the part beyond the
    // whole seconds counted carries over.
    struct Row
    {
        const char *Case;
        qint32 MaxSkipped;
        quint32 GapMs;
        quint32 Counted;
        quint32 CountedAfter250MsMore;
    };
    // In the first row 11 s exceeds the limit of 10, so one second counts and the rest is dropped;
    // 250 ms later the value is still 1. In the fourth, 3600800 ms leaves 800 ms over, and 800 +
    // 250 completes another second. In the last, 0x80000000 does not fit a signed 32-bit number
    // and is treated like a backward step, even with no limit set.
    const Row rows[] = {
        {"gap longer than the limit counts one second", 10, 11000, 1, 1},
        {"gap of exactly the limit counts in full", 10, 10000, 10, 10},
        {"no limit", 0, 3600000, 3600, 3600},
        {"negative limit is no limit", -1, 3600800, 3600, 3601},
        {"just below a second", 10, 999, 0, 1},
        {"signed wrap counts one second", 0, 0x80000000u, 1, 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Case);
        settings.MaxSkippedTimerEvents = row.MaxSkipped;
        watch.Reset();
        watch.Start();
        Tick(row.GapMs);
        EXPECT_EQ(watch.GetValueAsSeconds(), row.Counted);
        Tick(250);
        EXPECT_EQ(watch.GetValueAsSeconds(), row.CountedAfter250MsMore);
    }
}

TEST_F(StopWatchTest, LongGapEndsACountDown)
{
    StartFrom(5, tmCountDown);
    // Eight seconds are due but five are left. The count must stop at zero, since 5 - 8 in
    // unsigned arithmetic would wrap to a huge value.
    Tick(8000);
    EXPECT_EQ(watch.GetValueAsSeconds(), 0u);
    EXPECT_EQ(watch.GetState(), wsIdle);
    EXPECT_EQ(events.back(), "stopped");
}

// The tick counter goes on while the machine sleeps, so waking up is one
// long gap, which the limit caps like any other.
TEST_F(StopWatchTest, ASleepOfAnHourDuringACountDown)
{
    struct Row
    {
        const char *Case;
        qint32 MaxSkipped;
        quint32 LeftAfterWaking;
        TWatchState StateAfterWaking;
    };
    // With the limit, 3600 s are above 10 and count as one, so 1800 becomes 1799. Without it, 3600
    // s are more than the 1800 left and the count-down ends.
    const Row rows[] = {
        {"the default limit counts the sleep as one second", 10, 1799, wsRunning},
        {"without a limit the count-down ends on waking", 0, 0, wsIdle},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Case);
        settings.MaxSkippedTimerEvents = row.MaxSkipped;
        watch.Reset();
        StartFrom(1800, tmCountDown);
        Tick(3600000); // asleep, then the user is back at the keyboard
        EXPECT_EQ(watch.GetValueAsSeconds(), row.LeftAfterWaking);
        EXPECT_EQ(watch.GetState(), row.StateAfterWaking);
    }
}

TEST_F(StopWatchTest, PartOfASecondIsKeptForTheNextSecond)
{
    watch.Start();
    events.clear();
    Tick(999);
    EXPECT_EQ(watch.GetValueAsSeconds(), 0u);
    EXPECT_TRUE(events.empty());
    Tick(1000); // 1999 ms since the start: one second, 999 ms kept
    EXPECT_EQ(watch.GetValueAsSeconds(), 1u);
    Tick(1); // 2000 ms
    EXPECT_EQ(watch.GetValueAsSeconds(), 2u);

    // A call pattern of 249 ms: seconds fall due at 1000, 2000, 3000 ms
    // and are counted at the first call after them.
    watch.Reset();
    watch.Start();
    const quint32 calls[] = {249,  498,  747,  996,  1245, 1494, 1743,
                             1992, 2241, 2490, 2739, 2988, 3237};
    // The call at 1245 ms counts the first second and keeps 245 ms, so the second one is found at
    // 2241 ms. If measuring restarted at 1245 ms, only 996 ms would have passed by then and the
    // value would still be 1.
    const quint32 expected[] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3};
    quint32 previous = 0;
    for (size_t i = 0; i < std::size(calls); ++i) {
        // The table holds times since the start, while Tick wants the gap since the previous call.
        Tick(calls[i] - previous);
        previous = calls[i];
        EXPECT_EQ(watch.GetValueAsSeconds(), expected[i]) << "at " << calls[i] << " ms";
    }
}

TEST_F(StopWatchTest, CountDownDrivenEvery249MsKeepsTime)
{
    StartFrom(600, tmCountDown);
    quint32 elapsed = 0;
    // The bound ends the loop if the count-down drifts. With the odd part dropped at each counted
    // second, a second would take five calls or 1245 ms, and 600 of them 747000 ms. With it kept,
    // the end comes at call 2410, after 600090 ms.
    while (watch.GetState() == wsRunning && elapsed < 700000) {
        Tick(249);
        elapsed += 249;
    }
    EXPECT_EQ(watch.GetState(), wsIdle);
    EXPECT_GE(elapsed, 600000u);
    EXPECT_LT(elapsed, 600250u);
}

TEST_F(StopWatchTest, CountUpForADayDrivenUnevenlyKeepsTime)
{
    watch.Start();
    quint64 elapsed = 0;
    bool shortStep = true;
    // Two steps make 500 ms, so the loop ends after 345600 calls at exactly one day.
    while (elapsed < 86400000u) {
        const quint32 step = shortStep ? 249 : 251;
        shortStep = !shortStep;
        Tick(step);
        elapsed += step;
    }
    const double trueSeconds = static_cast<double>(elapsed) / 1000.0;
    EXPECT_NEAR(static_cast<double>(watch.GetValueAsSeconds()), trueSeconds, 1.0);
}

TEST_F(StopWatchTest, TickCounterWrapAroundGivesTheTrueGap)
{
    // This is 256 ms before the 32-bit counter wraps, so the second call of the run sees a smaller
    // tick than the first. Unsigned subtraction still yields the true gap of 250 ms.
    clock.SetTick(0xFFFFFF00u);
    watch.Start();
    Run(2000); // the counter wraps after 256 ms
    // Confirms that the wrap took place; the counter now stands at 2000 - 256 = 1744.
    EXPECT_LT(clock.TickCount(), 0x1000u);
    EXPECT_EQ(watch.GetValueAsSeconds(), 2u);

    // A counter that steps backwards counts one second and measures anew.
    clock.SetTick(clock.TickCount() - 5000);
    // Called directly, since Tick would advance the clock and alter the backward step of 5000 ms.
    // The step counts as one second, and the next second needs a full 1000 ms from here.
    watch.TimerEvent();
    EXPECT_EQ(watch.GetValueAsSeconds(), 3u);
    Run(750);
    EXPECT_EQ(watch.GetValueAsSeconds(), 3u);
    Run(250);
    EXPECT_EQ(watch.GetValueAsSeconds(), 4u);
}

TEST_F(StopWatchTest, ResumeMeasuresTheNextSecondFromItself)
{
    watch.Start();
    Run(2500); // 2 s counted, 500 ms towards the third
    watch.Pause();
    EXPECT_EQ(watch.GetState(), wsPaused);
    Run(600000);
    EXPECT_EQ(watch.GetValueAsSeconds(), 2u);
    watch.Resume();
    EXPECT_EQ(watch.GetState(), wsRunning);
    // The 500 ms collected before the pause are dropped. Had they been kept, 500 + 999 would
    // already complete the third second here.
    Tick(999);
    EXPECT_EQ(watch.GetValueAsSeconds(), 2u);
    Tick(1);
    EXPECT_EQ(watch.GetValueAsSeconds(), 3u);
}

TEST_F(StopWatchTest, CommandsOutsideTheirStatesDoNothing)
{
    watch.Pause();
    watch.Resume();
    watch.Stop();
    EXPECT_EQ(watch.GetState(), wsIdle);
    EXPECT_TRUE(events.empty());
    watch.Start();
    events.clear();
    watch.Resume();
    EXPECT_EQ(watch.GetState(), wsRunning);
    watch.Pause();
    watch.Pause();
    // Ignored commands raise no callbacks: neither the Resume while running nor the second Pause
    // leaves an entry.
    EXPECT_EQ(events, Events{"state:Paused"});
}

TEST_F(StopWatchTest, IdleUserSuspendsAndReturningUserResumes)
{
    settings.SuspendOnIdleTimeout = 60;
    watch.Start();
    Run(10000);
    clock.UserInput();
    events.clear();
    // Stops one call short of the timeout, 59.75 s after the last input; the next call reaches
    // exactly 60 s, which is enough to suspend.
    Run(59750, 250, false);
    EXPECT_EQ(watch.GetState(), wsRunning);
    Run(250, 250, false); // 60 s without input
    EXPECT_EQ(watch.GetState(), wsSuspended);
    EXPECT_EQ(events.back(), "state:Suspended");
    const quint32 counted = watch.GetValueAsSeconds();
    // Ten seconds with input and sixty without. The call that suspends still counts the second
    // that falls due at it.
    EXPECT_EQ(counted, 70u);

    Run(300000, 250, false); // away: nothing is counted
    EXPECT_EQ(watch.GetValueAsSeconds(), counted);
    clock.SetLastInputTick(clock.TickCount() - 900); // input 900 ms ago, seen at the next call
    // The input is 1000 ms old when the call sees it, and that is still recent enough to resume.
    // The resuming call itself counts nothing.
    clock.Advance(100);
    watch.TimerEvent();
    EXPECT_EQ(watch.GetState(), wsRunning);
    EXPECT_EQ(watch.GetValueAsSeconds(), counted);
    Tick(999);
    EXPECT_EQ(watch.GetValueAsSeconds(), counted);
    Tick(1); // measured from the return
    EXPECT_EQ(watch.GetValueAsSeconds(), counted + 1);
}

TEST_F(StopWatchTest, SuspendedStopWatchWaitsForRecentInput)
{
    StartFrom(10, tmCountUp, wsSuspended);
    clock.SetLastInputTick(clock.TickCount() - 5000);
    // The first call finds the input 5250 ms old, too old to count as the user's return.
    Run(1000, 250, false); // the last input is 5 s and more ago
    EXPECT_EQ(watch.GetState(), wsSuspended);
    watch.Pause(); // pausing a suspended stopwatch
    EXPECT_EQ(watch.GetState(), wsPaused);
    Run(1000); // input never resumes a paused stopwatch
    EXPECT_EQ(watch.GetState(), wsPaused);
}

TEST_F(StopWatchTest, IdleUserPausesWhenAutoResumeIsOff)
{
    settings.SuspendOnIdleAutoResume = false;
    settings.SuspendOnIdleTimeout = 5;
    watch.Start();
    clock.UserInput();
    Run(5000, 250, false);
    // Without automatic resume, the idle user leads to wsPaused instead of wsSuspended, so the
    // input during the next run changes nothing and Resume has to be called.
    EXPECT_EQ(watch.GetState(), wsPaused);
    Run(5000);
    EXPECT_EQ(watch.GetState(), wsPaused);
}

TEST_F(StopWatchTest, IdleSuspensionOffOrUnknownInputLeavesTheCountRunning)
{
    settings.SuspendOnIdle = false;
    watch.Start();
    clock.UserInput();
    Run(120000, 250, false);
    EXPECT_EQ(watch.GetState(), wsRunning);

    settings.SuspendOnIdle = true;
    clock.ForgetLastInput();
    Run(120000, 250, false);
    EXPECT_EQ(watch.GetState(), wsRunning);
    // Both runs of 120 s are counted in full: the first with idle suspension off, the second with
    // it on but no input time known.
    EXPECT_EQ(watch.GetValueAsSeconds(), 240u);

    // Started suspended without any last-input time: it goes on.
    watch.Stop();
    StartFrom(0, tmCountUp, wsSuspended);
    watch.TimerEvent();
    EXPECT_EQ(watch.GetState(), wsRunning);
}

TEST_F(StopWatchTest, InputNewerThanTheTickIsNoIdleTime)
{
    settings.SuspendOnIdleTimeout = 60;
    watch.Start();
    // The last input was read a moment after the tick: it lies 3 ms ahead.
    clock.Advance(250);
    // Taken as an unsigned difference, 3 ms ahead would look like 4294967293 ms of idle time, far
    // beyond the 60 s timeout. It has to count as no idle time at all.
    clock.SetLastInputTick(clock.TickCount() + 3);
    watch.TimerEvent();
    EXPECT_EQ(watch.GetState(), wsRunning);
}

TEST_F(StopWatchTest, StopKeepsTheCountAndResetClearsIt)
{
    StartFrom(100, tmCountDown);
    Run(3000);
    events.clear();
    watch.Stop();
    EXPECT_EQ(watch.GetState(), wsIdle);
    EXPECT_EQ(watch.GetValueAsSeconds(), 97u);
    EXPECT_EQ(watch.GetMode(), tmCountDown);
    EXPECT_EQ(watch.GetStopTime(), clock.Now());
    EXPECT_NE(watch.GetStartTime(), 0.0);
    EXPECT_EQ(events, (Events{"state:Idle", "stopped"}));

    events.clear();
    watch.Reset();
    EXPECT_EQ(watch.GetValueAsSeconds(), 0u);
    EXPECT_EQ(watch.GetMode(), tmCountUp);
    EXPECT_EQ(watch.GetStartTime(), 0.0);
    EXPECT_EQ(watch.GetStopTime(), 0.0);
    // Reset on an already stopped stopwatch announces the cleared count, but no state change and
    // no second stop.
    EXPECT_EQ(events, Events{"count"});
}

TEST_F(StopWatchTest, ModeChangesOnlyWhileIdle)
{
    watch.Start();
    watch.SetMode(tmCountDown);
    // The change is dropped silently, without an error, so a caller that needs to know must check
    // the state first.
    EXPECT_EQ(watch.GetMode(), tmCountUp);
    watch.Stop();
    watch.SetMode(tmCountDown);
    EXPECT_EQ(watch.GetMode(), tmCountDown);
}

TEST_F(StopWatchTest, SnapshotStartsTheSameCountAgain)
{
    for (TWatchState state : {wsRunning, wsPaused, wsSuspended}) {
        SCOPED_TRACE(WatchStateToStr(state).toStdString());
        // Separate stopwatches without handlers are used here, so the fixture's watch is still
        // idle when it is started after the loop.
        TStopWatch original(clock, settings);
        TStopWatchSnapshot start;
        start.SetValueInSeconds(3600);
        start.SetMode(tmCountDown);
        start.SetState(state);
        start.SetStartTime(44000.125);
        start.SetName(QStringLiteral("Meeting"));
        original.Start(&start);

        TStopWatchSnapshot picture;
        // A deliberately stale value: GetSnapshot must write the stop time even when there is none
        // to report, as the check for 0.0 on the copy shows.
        picture.SetStopTime(1.0); // overwritten
        original.GetSnapshot(&picture);
        // A null target is accepted and ignored.
        original.GetSnapshot(nullptr);

        TStopWatch copy(clock, settings);
        copy.Start(&picture);
        EXPECT_EQ(copy.GetValueAsSeconds(), 3600u);
        EXPECT_EQ(copy.GetMode(), tmCountDown);
        EXPECT_EQ(copy.GetState(), state);
        EXPECT_EQ(copy.GetStartTime(), 44000.125);
        EXPECT_EQ(copy.GetStopTime(), 0.0);
        EXPECT_EQ(copy.GetName(), QStringLiteral("Meeting"));
    }
    // An idle snapshot starts running.
    TStopWatchSnapshot idle;
    idle.SetValueInSeconds(5);
    watch.Start(&idle);
    EXPECT_EQ(watch.GetState(), wsRunning);
}

// A count continued from its snapshot (the resume file) still knows the
// value it first began from, not the value it was continued at.
TEST_F(StopWatchTest, TheStartValueSurvivesASnapshot)
{
    StartFrom(12, tmCountDown);
    EXPECT_EQ(watch.GetStartValue(), 12u);
    Run(4000);
    ASSERT_EQ(watch.GetValueAsSeconds(), 8u);
    TStopWatchSnapshot picture;
    watch.GetSnapshot(&picture);
    // The start value travels separately from the current one: the snapshot holds 8 as its value
    // and 12 as its start, and Assign must carry both.
    EXPECT_EQ(picture.GetStartValue(), 12u);
    TStopWatchSnapshot copied;
    copied.Assign(&picture);
    EXPECT_EQ(copied.GetStartValue(), 12u);

    TStopWatch continued(clock, settings);
    continued.Start(&copied);
    EXPECT_EQ(continued.GetValueAsSeconds(), 8u);
    EXPECT_EQ(continued.GetStartValue(), 12u);

    // A snapshot without one (an older resume file) begins from its value.
    copied.Clear();
    EXPECT_EQ(copied.GetStartValue(), 0u);
    copied.SetValueInSeconds(8);
    TStopWatch older(clock, settings);
    // A start value of 0 means none was stored, so the current value of 8 takes its place.
    older.Start(&copied);
    EXPECT_EQ(older.GetStartValue(), 8u);
}

TEST_F(StopWatchTest, StopWatchNameReplacesTheCountNameInSnapshots)
{
    TStopWatchSnapshot start;
    start.SetName(QStringLiteral("Tea"));
    watch.Start(&start);
    watch.SetName(QStringLiteral("Kitchen"));

    TTimeValue count;
    // Renaming the stopwatch leaves the name of its count alone. The plain time value still says
    // Tea, whereas a snapshot carries the stopwatch's own name.
    watch.GetTimeValue(count);
    EXPECT_EQ(count.GetName(), QStringLiteral("Tea"));
    TStopWatchSnapshot picture;
    watch.GetSnapshot(&picture);
    EXPECT_EQ(picture.GetName(), QStringLiteral("Kitchen"));
}

TEST_F(StopWatchTest, CountUpPastTheDayLimitRestartsFromZero)
{
    settings.SuspendOnIdleTimeout = 1; // would suspend at once if tested
    // One second below the limit, so the next tick lands exactly on the highest allowed value, and
    // the one after it goes over.
    StartFrom(MaxStopWatchSeconds - 1, tmCountUp);
    Tick(1000);
    EXPECT_EQ(watch.GetValueAsText(), QStringLiteral("24854.23:59:59"));
    events.clear();
    clock.Advance(1000);
    // The input is 5 s old against a timeout of 1 s, so an idle test in this call would suspend.
    // The error leaves TimerEvent before that test, and the state stays wsRunning.
    clock.SetLastInputTick(clock.TickCount() - 5000);
    try {
        watch.TimerEvent();
        FAIL() << "no error";
    } catch (const EStopWatchError &) {
        // This handler stands first so that an EStopWatchError is caught here and fails the test.
        FAIL() << "a general error was expected";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("Stopwatch cannot count beyond 24854 days and will be reset."));
    }
    EXPECT_EQ(watch.GetValueAsSeconds(), 0u);
    EXPECT_EQ(watch.GetState(), wsRunning); // the idle test was skipped
    EXPECT_EQ(events, Events{"count"});
    Tick(1000);
    // The failed call still moved the point from which time is measured; otherwise 2000 ms would
    // be due here and the value would be 2.
    EXPECT_EQ(watch.GetValueAsSeconds(), 1u);
}

TEST_F(StopWatchTest, HandlersMayCommandTheStopWatch)
{
    // A handler that pauses on the first counted second, as a user
    // interface reacting to the count might.
    watch.SetOnTimeCounterChange([](TStopWatch &sender) {
        // The handler also runs at Start with a value of 0, so the comparison keeps it from
        // pausing too early. The stopwatch must accept a state change made from inside its own
        // TimerEvent.
        if (sender.GetValueAsSeconds() == 1)
            sender.Pause();
    });
    watch.Start();
    Run(3000);
    EXPECT_EQ(watch.GetState(), wsPaused);
    EXPECT_EQ(watch.GetValueAsSeconds(), 1u);

    // A handler that replaces itself while it runs.
    int calls = 0;
    watch.SetOnStopped([&calls](TStopWatch &sender) {
        // The counter is raised before the handler is replaced, because replacing it may destroy
        // the lambda together with its captured reference.
        ++calls;
        sender.SetOnStopped(nullptr);
    });
    watch.Stop();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(watch.GetOnStopped());
}

TEST_F(StopWatchTest, StopReasonTellsACountDownReachingZeroFromAStop)
{
    std::vector<TStopWatch::TStopReason> reasons;
    // The reason is read inside the handler, so it must already be set when the callback is made.
    // The last two stops must not report the srReachedZero left by the first.
    watch.SetOnStopped([&](TStopWatch &sender) { reasons.push_back(sender.GetStopReason()); });
    StartFrom(2, tmCountDown);
    Run(2000);
    StartFrom(5, tmCountDown);
    watch.Stop();
    watch.Start();
    watch.Stop();
    EXPECT_EQ(reasons,
              (std::vector<TStopWatch::TStopReason>{TStopWatch::srReachedZero,
                                                    TStopWatch::srCommand, TStopWatch::srCommand}));
}

TEST_F(StopWatchTest, CountDownsCanKeepRunningWhileTheUserIsAway)
{
    settings.SuspendOnIdleTimeout = 5;
    settings.SuspendCountDownOnIdle = false;
    StartFrom(600, tmCountDown);
    // Sixty seconds without input are twelve times the timeout, yet the count-down goes from 600
    // to 540.
    Run(60000, 250, false);
    EXPECT_EQ(watch.GetState(), wsRunning);
    EXPECT_EQ(watch.GetValueAsSeconds(), 540u);

    watch.Stop();
    // No input has come since the count-down began, so this count-up is suspended although
    // SuspendCountDownOnIdle is still off: the setting spares count-downs alone.
    watch.Start(); // a count-up is still suspended
    Run(6000, 250, false);
    EXPECT_EQ(watch.GetState(), wsSuspended);
}
