// Time added to or taken from a count while it runs, is paused or suspended.
#include "core/Exceptions.h"
#include "core/StopWatch.h"
#include "core/StopWatchSnapshot.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeStopWatchSettings.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// One change to a count and what must come of it. Delta is in signed seconds, while the values it
// works on are unsigned.
struct TAdjustCase
{
    const char *Name;
    TStopWatchMode Mode;
    TWatchState State; // the count's state before the change
    quint32 Value;
    qint32 Delta;
    quint32 Expected;
    TWatchState ExpectedState;
    bool Stopped; // OnStopped was called
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the bytes of
// the struct.
void PrintTo(const TAdjustCase &row, std::ostream *out)
{
    *out << row.Name;
}

class StopWatchAdjustTest : public ::testing::TestWithParam<TAdjustCase>
{
protected:
    // Starts from a snapshot, so a test can begin with a chosen value, mode and state without
    // running the clock up to them.
    void StartFrom(TStopWatchMode mode, TWatchState state, quint32 seconds)
    {
        TStopWatchSnapshot snapshot;
        snapshot.SetValueInSeconds(seconds);
        snapshot.SetMode(mode);
        snapshot.SetState(state);
        Watch.Start(&snapshot);
    }

    FakeClock Clock;
    FakeStopWatchSettings Settings;
    // Declared after Clock and Settings because members are built in this order and destroyed in
    // reverse, so both exist as long as the watch does.
    TStopWatch Watch{Clock, Settings};
};

TEST_P(StopWatchAdjustTest, ChangesTheCountAsTheDirectionAllows)
{
    const TAdjustCase &row = GetParam();
    StartFrom(row.Mode, row.State, row.Value);
    int counterChanges = 0;
    int stops = 0;
    // Set only after the start, so that changes reported by starting are not counted.
    Watch.SetOnTimeCounterChange([&](TStopWatch &) { ++counterChanges; });
    Watch.SetOnStopped([&](TStopWatch &sender) {
        ++stops;
        // Ends as a count-down that reached zero by itself (its alarm rings).
        EXPECT_EQ(sender.GetStopReason(), TStopWatch::srReachedZero);
    });
    Watch.AdjustBy(row.Delta);
    EXPECT_EQ(Watch.GetValueAsSeconds(), row.Expected);
    EXPECT_EQ(Watch.GetState(), row.ExpectedState);
    EXPECT_EQ(stops, row.Stopped ? 1 : 0);
    EXPECT_EQ(counterChanges, 1) << "the read-outs are refreshed once";
    EXPECT_EQ(Watch.GetMode(), row.Mode);
}

// A count-down taken to zero or below ends at 0 and turns idle, even when paused: 30 - 60 gives 0,
// not a wrapped value. A count-up is also held at 0 but keeps its state. LargestTake uses a delta
// whose negation does not fit in qint32, so the amount cannot simply be negated in that type.
INSTANTIATE_TEST_SUITE_P(
    Cases, StopWatchAdjustTest,
    ::testing::Values(
        TAdjustCase{"DownAddMinute", tmCountDown, wsRunning, 300, 60, 360, wsRunning, false},
        TAdjustCase{"DownTakeMinute", tmCountDown, wsRunning, 300, -60, 240, wsRunning, false},
        TAdjustCase{"DownTakenToZeroEnds", tmCountDown, wsRunning, 60, -60, 0, wsIdle, true},
        TAdjustCase{"DownTakenBelowZeroEnds", tmCountDown, wsRunning, 30, -60, 0, wsIdle, true},
        TAdjustCase{"DownPausedTakenToZeroEnds", tmCountDown, wsPaused, 30, -60, 0, wsIdle, true},
        TAdjustCase{"DownPausedAdd", tmCountDown, wsPaused, 30, 60, 90, wsPaused, false},
        TAdjustCase{"DownSuspendedAdd", tmCountDown, wsSuspended, 30, 60, 90, wsSuspended, false},
        TAdjustCase{"UpAddMinute", tmCountUp, wsRunning, 30, 60, 90, wsRunning, false},
        TAdjustCase{"UpStopsAtZero", tmCountUp, wsRunning, 30, -60, 0, wsRunning, false},
        TAdjustCase{"UpPausedTake", tmCountUp, wsPaused, 90, -60, 30, wsPaused, false},
        TAdjustCase{"UpToTheDayLimit", tmCountUp, wsRunning, MaxStopWatchSeconds - 10, 10,
                    MaxStopWatchSeconds, wsRunning, false},
        TAdjustCase{"LargestTake", tmCountUp, wsRunning, MaxStopWatchSeconds,
                    std::numeric_limits<qint32>::min(), 0, wsRunning, false}),
    [](const ::testing::TestParamInfo<TAdjustCase> &row) { return row.param.Name; });

TEST(StopWatchAdjust, PastTheDayLimitIsRefusedAndChangesNothing)
{
    FakeClock clock;
    FakeStopWatchSettings settings;
    TStopWatch watch(clock, settings);
    TStopWatchSnapshot snapshot;
    snapshot.SetValueInSeconds(MaxStopWatchSeconds - 10);
    watch.Start(&snapshot);
    int counterChanges = 0;
    watch.SetOnTimeCounterChange([&](TStopWatch &) { ++counterChanges; });
    // 11 lands one second past the limit. The count must not be clipped to the maximum: the change
    // is refused whole, so both passes begin from the same value.
    for (const qint32 delta : {11, std::numeric_limits<qint32>::max()}) {
        EXPECT_THROW(watch.AdjustBy(delta), EStopWatchError) << delta;
        EXPECT_EQ(watch.GetValueAsSeconds(), MaxStopWatchSeconds - 10);
        EXPECT_EQ(watch.GetState(), wsRunning);
    }
    EXPECT_EQ(counterChanges, 0);
}

TEST(StopWatchAdjust, IdleOrZeroChangesNothing)
{
    FakeClock clock;
    FakeStopWatchSettings settings;
    TStopWatch watch(clock, settings);
    int counterChanges = 0;
    watch.SetOnTimeCounterChange([&](TStopWatch &) { ++counterChanges; });
    // The watch has not been started yet, so there is no count to change, and no error is raised.
    watch.AdjustBy(60);
    EXPECT_EQ(watch.GetValueAsSeconds(), 0u);
    watch.Start();
    // Clears what starting may have reported, leaving only the effect of AdjustBy(0).
    counterChanges = 0;
    watch.AdjustBy(0);
    EXPECT_EQ(counterChanges, 0);
    watch.Stop();
    watch.AdjustBy(60);
    EXPECT_EQ(watch.GetValueAsSeconds(), 0u) << "a stopped count stays as it ended";
}

// The part of a second already measured is kept: a change does not shift
// the moment the next second is counted.
TEST(StopWatchAdjust, NextSecondStillFallsOnTheSameTick)
{
    FakeClock clock;
    FakeStopWatchSettings settings;
    TStopWatch watch(clock, settings);
    TStopWatchSnapshot snapshot;
    snapshot.SetValueInSeconds(300);
    snapshot.SetMode(tmCountDown);
    watch.Start(&snapshot);
    clock.Advance(750);
    clock.UserInput();
    watch.TimerEvent();
    // 750 ms of the current second are used up here. If the change began a new second, the 250 ms
    // that follow would not complete it and 360 would still stand; 359 shows that the part was
    // kept.
    watch.AdjustBy(60);
    EXPECT_EQ(watch.GetValueAsSeconds(), 360u);
    clock.Advance(250);
    clock.UserInput();
    watch.TimerEvent();
    EXPECT_EQ(watch.GetValueAsSeconds(), 359u);
}

} // namespace
