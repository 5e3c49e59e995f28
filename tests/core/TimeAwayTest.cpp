// The time a count stands while the user is away: idle, a locked screen, a
// sleeping computer, and what each choice makes of it on the return.
#include "core/Exceptions.h"
#include "core/StopWatch.h"
#include "core/StopWatchSnapshot.h"
#include "core/TimeAwayKeeper.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeStopWatchSettings.h"

#include <gtest/gtest.h>

namespace {

// Wires a watch and its keeper to a fake clock: a return asks the keeper with the current Choice,
// state changes are passed on to it, and the stop reason is kept. Choice is read at the moment of
// the return, so a test can set it after construction.
class TimeAwayTest : public ::testing::Test
{
protected:
    TimeAwayTest()
    {
        Watch.SetOnCameBack([this](TStopWatch &) { LastOutcome = Keeper.CameBack(Choice); });
        Watch.SetOnStateChange([this](TStopWatch &) { Keeper.StateChanged(); });
        Watch.SetOnStopped([this](TStopWatch &sender) { StopReason = sender.GetStopReason(); });
    }

    void StartFrom(TStopWatchMode mode, quint32 seconds)
    {
        TStopWatchSnapshot snapshot;
        snapshot.SetValueInSeconds(seconds);
        snapshot.SetMode(mode);
        Watch.Start(&snapshot);
    }

    // Ticks every quarter second for ms, without input.
    void Run(quint32 ms)
    {
        // Steps are whole quarter seconds, so a time in between is rounded up. The clock moves
        // before each tick, which therefore sees the new time.
        for (quint32 done = 0; done < ms; done += 250) {
            Clock.Advance(250);
            Watch.TimerEvent();
        }
    }

    // Idle past the time-out, away for awayMs more, then a key.
    void AwayAndBack(quint32 awayMs)
    {
        // The time-out is in seconds. Once it has run out the count is suspended, so awayMs is
        // measured from the suspension and not from the last input. The ASSERTs leave only this
        // helper; the calling test goes on.
        Run(Settings.SuspendOnIdleTimeout * 1000);
        ASSERT_EQ(Watch.GetState(), wsSuspended);
        Run(awayMs);
        Clock.UserInput();
        Watch.TimerEvent();
        ASSERT_EQ(Watch.GetState(), wsRunning);
    }

    FakeClock Clock;
    FakeStopWatchSettings Settings;
    // Declared after the clock and the settings it is built on, and before the keeper, which is
    // built on it.
    TStopWatch Watch{Clock, Settings};
    TTimeAwayKeeper Keeper{Watch, Clock};
    TAwayChoice Choice = acLeaveOut;
    std::optional<TTimeAwayKeeper::TOutcome> LastOutcome;
    std::optional<TStopWatch::TStopReason> StopReason;
};

struct TChoiceCase
{
    const char *Name;
    TAwayChoice Choice;
    TStopWatchMode Mode;
    quint32 AwayMs;
    TTimeAwayKeeper::TOutcome Outcome;
    quint32 Expected; // the count after the return
};

void PrintTo(const TChoiceCase &row, std::ostream *out)
{
    *out << row.Name;
}

class TimeAwayChoiceTest : public TimeAwayTest, public ::testing::WithParamInterface<TChoiceCase>
{
};

// Up from 100 s: 60 s of idle time-out count, then the time away or not.
// Down from 2000 s alike.
TEST_P(TimeAwayChoiceTest, TheChoiceDecidesWhatTheTimeAwayCounts)
{
    const TChoiceCase &row = GetParam();
    Choice = row.Choice;
    // Counting up, 100 + 60 = 160 stands at the suspension, and 300 s away make it 460. Counting
    // down, 2000 - 60 - 300 = 1640.
    StartFrom(row.Mode, row.Mode == tmCountUp ? 100 : 2000);
    AwayAndBack(row.AwayMs);
    // LastOutcome is empty until a return is reported, and an empty optional equals no outcome, so
    // a missed return fails here.
    EXPECT_EQ(LastOutcome, row.Outcome);
    EXPECT_EQ(Watch.GetValueAsSeconds(), row.Expected);
    ASSERT_TRUE(Keeper.LastAway());
    EXPECT_EQ(Keeper.LastAway()->Seconds, row.AwayMs / 1000);
}

using O = TTimeAwayKeeper;
// An absence of 59 s is left out under acAsk without a question, while 300 s raise one. Under
// acCount even 30 s are added: 160 + 30 = 190.
INSTANTIATE_TEST_SUITE_P(
    Choices, TimeAwayChoiceTest,
    ::testing::Values(
        TChoiceCase{"LeaveOut", acLeaveOut, tmCountUp, 300000, O::aoLeftOut, 160},
        TChoiceCase{"Count", acCount, tmCountUp, 300000, O::aoCounted, 460},
        TChoiceCase{"CountDown", acCount, tmCountDown, 300000, O::aoCounted, 1640},
        TChoiceCase{"AskLeavesOutMeanwhile", acAsk, tmCountUp, 300000, O::aoAsking, 160},
        TChoiceCase{"ShortAbsenceNotAsked", acAsk, tmCountUp, 59000, O::aoLeftOut, 160},
        TChoiceCase{"ShortAbsenceCounted", acCount, tmCountUp, 30000, O::aoCounted, 190}),
    [](const ::testing::TestParamInfo<TChoiceCase> &row) { return std::string(row.param.Name); });

TEST_F(TimeAwayTest, AnswersLaterCountAndTakeBackTheTimeOfThisCountOnly)
{
    Choice = acAsk;
    StartFrom(tmCountUp, 0);
    AwayAndBack(120000); // 60 counted before the suspension
    ASSERT_TRUE(Keeper.Asking());
    // 60 + 120 = 180. Counting and taking back alternate: a second call of the same kind changes
    // nothing and answers false.
    EXPECT_TRUE(Keeper.CountLast());
    EXPECT_EQ(Watch.GetValueAsSeconds(), 180u);
    EXPECT_FALSE(Keeper.CountLast()); // counted once only
    EXPECT_TRUE(Keeper.LeaveOutLast());
    EXPECT_EQ(Watch.GetValueAsSeconds(), 60u);
    EXPECT_FALSE(Keeper.LeaveOutLast());

    // A question is over with its count; a new count has no time away.
    EXPECT_TRUE(Keeper.CountLast());
    // CountLast has just succeeded, so it is the stop that makes LeaveOutLast answer false.
    Watch.Stop();
    EXPECT_FALSE(Keeper.LeaveOutLast());
    StartFrom(tmCountUp, 0);
    EXPECT_FALSE(Keeper.LastAway());
    EXPECT_FALSE(Keeper.CountLast());
}

TEST_F(TimeAwayTest, CountingACountDownPastZeroEndsItAsReachingZero)
{
    Choice = acAsk;
    // 90 - 60 leaves 30 s. Counting 120 s of absence would go below zero, so the count ends at 0
    // with the stop reason for reaching zero.
    StartFrom(tmCountDown, 90); // 30 s left once suspended
    AwayAndBack(120000);
    ASSERT_EQ(Watch.GetValueAsSeconds(), 30u);
    EXPECT_TRUE(Keeper.CountLast());
    EXPECT_EQ(Watch.GetState(), wsIdle);
    EXPECT_EQ(Watch.GetValueAsSeconds(), 0u);
    EXPECT_EQ(StopReason, TStopWatch::srReachedZero);
}

TEST_F(TimeAwayTest, ALockedScreenIsAwayAtOnceAndInputDoesNotBringTheCountBack)
{
    Choice = acCount;
    StartFrom(tmCountUp, 0);
    Run(5000);
    Watch.SetAwaySignal(TStopWatch::asScreenLocked, true);
    EXPECT_EQ(Watch.GetState(), wsSuspended);
    // The 70 s are held back while the screen is locked and added on unlocking: 5 + 70 = 75.
    Run(70000);
    Clock.UserInput(); // typing the password
    Watch.TimerEvent();
    EXPECT_EQ(Watch.GetState(), wsSuspended);
    EXPECT_EQ(Watch.GetValueAsSeconds(), 5u);
    Watch.SetAwaySignal(TStopWatch::asScreenLocked, false);
    EXPECT_EQ(Watch.GetState(), wsRunning);
    EXPECT_EQ(LastOutcome, TTimeAwayKeeper::aoCounted);
    EXPECT_EQ(Watch.GetValueAsSeconds(), 75u);
}

TEST_F(TimeAwayTest, ALockedScreenLeavesACountDownThatGoesOnWhileAwayRunning)
{
    // With this setting off the lock does not suspend a count-down, and the ticks go on counting:
    // 600 - 10 = 590.
    Settings.SuspendCountDownOnIdle = false;
    StartFrom(tmCountDown, 600);
    Watch.SetAwaySignal(TStopWatch::asScreenLocked, true);
    Run(10000);
    EXPECT_EQ(Watch.GetState(), wsRunning);
    EXPECT_EQ(Watch.GetValueAsSeconds(), 590u);
}

TEST_F(TimeAwayTest, ASleepIsAwayTimeAndFollowsTheChoice)
{
    Choice = acLeaveOut;
    StartFrom(tmCountUp, 0);
    Run(3000);
    Watch.SetAwaySignal(TStopWatch::asAsleep, true);
    EXPECT_EQ(Watch.GetState(), wsSuspended);
    // No tick comes in these 3600000 ms, so the 3600 s can come only from the clock. Under
    // acLeaveOut they stay out of the count, which keeps its 3 s.
    Clock.Advance(3600000); // the sleep: nothing ticks
    Watch.SetAwaySignal(TStopWatch::asAsleep, false);
    EXPECT_EQ(Watch.GetState(), wsRunning);
    ASSERT_TRUE(Keeper.LastAway());
    EXPECT_TRUE(Keeper.LastAway()->Asleep);
    EXPECT_EQ(Keeper.LastAway()->Seconds, 3600u);
    EXPECT_EQ(Watch.GetValueAsSeconds(), 3u);
}

TEST_F(TimeAwayTest, ACountDownThatGoesOnWhileAwayCountsTheSleepAndEndsWhenItReachedZero)
{
    Settings.SuspendCountDownOnIdle = false;
    StartFrom(tmCountDown, 600);
    Run(100000);
    Watch.SetAwaySignal(TStopWatch::asAsleep, true);
    const TDateTime asleepAt = Clock.Now();
    Run(2000); // ticks before the machine is gone count nothing of their own
    EXPECT_EQ(Watch.GetValueAsSeconds(), 500u);
    // 500 s are left and the sleep lasts 3600 s, so zero is reached while asleep.
    Clock.Advance(3600000);
    Watch.SetAwaySignal(TStopWatch::asAsleep, false);
    EXPECT_EQ(Watch.GetState(), wsIdle);
    EXPECT_EQ(StopReason, TStopWatch::srReachedZero);
    // The stop time is the moment zero was reached, 500 s after falling asleep, not the waking.
    // TDateTime counts days, hence the division by 86400; 1.5 s of deviation are allowed.
    EXPECT_NEAR(Watch.GetStopTime(), asleepAt + 500 / 86400.0, 1.5 / 86400.0);
}

TEST_F(TimeAwayTest, ACountDownThatGoesOnCountsASleepShorterThanItsRestInFull)
{
    Settings.SuspendCountDownOnIdle = false;
    StartFrom(tmCountDown, 600);
    Watch.SetAwaySignal(TStopWatch::asAsleep, true);
    // No tick comes during the sleep, yet all 120 s are counted on waking: 600 - 120 = 480.
    Clock.Advance(120000); // far beyond MaxSkippedTimerEvents
    Watch.SetAwaySignal(TStopWatch::asAsleep, false);
    EXPECT_EQ(Watch.GetState(), wsRunning);
    EXPECT_EQ(Watch.GetValueAsSeconds(), 480u);
}

TEST_F(TimeAwayTest, ALockOverASleepEndsWithTheLastSignal)
{
    StartFrom(tmCountUp, 0);
    // The two signals are held separately, and the count returns when both are off. The absence is
    // measured from the first signal, and it counts as asleep though the lock ends last.
    Watch.SetAwaySignal(TStopWatch::asScreenLocked, true);
    Watch.SetAwaySignal(TStopWatch::asAsleep, true);
    Clock.Advance(600000);
    Watch.SetAwaySignal(TStopWatch::asAsleep, false);
    EXPECT_EQ(Watch.GetState(), wsSuspended); // still locked after waking
    Watch.SetAwaySignal(TStopWatch::asScreenLocked, false);
    EXPECT_EQ(Watch.GetState(), wsRunning);
    EXPECT_TRUE(Watch.GetLastAwayAsleep());
    EXPECT_EQ(Watch.GetLastAwayMs(), 600000u);
}

} // namespace
