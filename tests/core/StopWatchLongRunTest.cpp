// Two months of a running count, call by call: the count must stay within a
// second of the time it should have counted, across two wraps of the 32-bit
// tick counter, an uneven call rhythm, idle suspensions and a capped gap.
#include "core/StopWatch.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeStopWatchSettings.h"

#include <gtest/gtest.h>

namespace {

constexpr quint64 MsPerMinute = 60000;
constexpr quint64 MsPerHour = 60 * MsPerMinute;
constexpr quint64 MsPerDay = 24 * MsPerHour;

// Drives the stopwatch through the fake clock and keeps the reference: the
// time the engine's rules say it should have counted. Measuring restarts
// when the count comes back from a suspension and after a gap too long to
// count, so the part of a second a running stretch ends with is dropped;
// every other millisecond of running time counts.
class LongRun
{
public:
    LongRun()
    {
        settings.SuspendOnIdle = true;
        settings.SuspendOnIdleAutoResume = true;
        settings.SuspendOnIdleTimeout = 5;
        settings.MaxSkippedTimerEvents = 10;
        // Ninety seconds before the counter wraps for the first time; over
        // sixty days it wraps again after about 49.7 days.
        clock.SetTick(0xFFFFFFFFu - 90000u + 1u);
        clock.UserInput();
        watch.Start();
    }

    // Runs for about ms with the user at work. The calls come at an uneven
    // rhythm: a fixed pseudo-random choice of 249, 250, 251 and 263 ms, as a
    // busy event loop delivers them; every sixth call comes after 997 ms
    // instead. The long steps keep the run quick under the address
    // sanitizer (about fourteen million calls instead of twenty-one) and
    // still leave an odd part of a second to carry at nearly every call.
    void Run(quint64 ms)
    {
        for (quint64 done = 0; done < ms;) {
            const quint32 step = NextStep();
            Advance(step);
            clock.UserInput();
            watch.TimerEvent();
            done += step;
            FSpanMs += step;
            FRunningMs += step;
        }
    }

    // The user leaves: the next call finds the last input far back and
    // suspends the count. No call resumes it while the user stays away;
    // then the user is back and the first call after the input resumes.
    void AwayFor(quint64 ms)
    {
        clock.SetLastInputTick(clock.TickCount() - static_cast<quint32>(MsPerHour));
        const quint32 step = NextStep();
        Advance(step);
        watch.TimerEvent();
        FSpanMs += step; // counted up to the call that suspends
        FRunningMs += step;
        ASSERT_EQ(watch.GetState(), wsSuspended);
        EndSpan();

        const quint32 countWhenSuspended = watch.GetValueAsSeconds();
        for (quint64 done = 0; done < ms;) {
            const quint32 awayStep = NextStep();
            Advance(awayStep);
            watch.TimerEvent();
            done += awayStep;
        }
        ASSERT_EQ(watch.GetState(), wsSuspended);
        ASSERT_EQ(watch.GetValueAsSeconds(), countWhenSuspended);

        const quint32 backStep = NextStep();
        Advance(backStep);
        clock.UserInput();
        watch.TimerEvent();
        ASSERT_EQ(watch.GetState(), wsRunning);
        ++Suspensions;
    }

    // No call for ms (a stalled program, a sleeping machine): more than
    // MaxSkippedTimerEvents seconds count as one second.
    void GapOf(quint64 ms)
    {
        EndSpan();
        Advance(static_cast<quint32>(ms));
        clock.UserInput();
        watch.TimerEvent();
        FCountedMs += 1000;
        FCappedGaps += 1;
    }

    // What should be on the read-out now, in milliseconds.
    quint64 ExpectedMs() const { return FCountedMs + FSpanMs; }
    // Running time plus one second per capped gap, without the parts of a
    // second that each restart of measuring drops.
    quint64 PlainMs() const { return FRunningMs + FCappedGaps * 1000; }

    // Time since the start, running or not.
    quint64 TotalMs() const { return FTotalMs; }
    // Milliseconds until the tick counter next wraps to 0.
    quint64 MsToWrap() const { return 0x100000000ull - clock.TickCount(); }

    FakeClock clock;
    FakeStopWatchSettings settings;
    TStopWatch watch{clock, settings};
    int Suspensions = 0;
    int Wraps = 0;

private:
    void Advance(quint32 ms)
    {
        const quint32 before = clock.TickCount();
        clock.Advance(ms);
        if (clock.TickCount() < before)
            ++Wraps;
        FTotalMs += ms;
    }

    quint32 NextStep()
    {
        static constexpr quint32 Steps[] = {249, 250, 251, 263};
        // Park-Miller: the same sequence on every machine.
        FRandom = static_cast<quint32>((static_cast<quint64>(FRandom) * 48271u) % 2147483647u);
        if (++FCall % 6 == 0)
            return 997;
        return Steps[FRandom % 4];
    }

    void EndSpan()
    {
        FCountedMs += FSpanMs / 1000 * 1000;
        FSpanMs = 0;
    }

    quint32 FRandom = 20240601;
    quint32 FCall = 0;
    quint64 FSpanMs = 0;    // running time since measuring last (re)started
    quint64 FCountedMs = 0; // whole seconds of the finished stretches
    quint64 FRunningMs = 0;
    quint64 FCappedGaps = 0;
    quint64 FTotalMs = 0;
};

} // namespace

TEST(StopWatchLongRunTest, SixtyDaysKeepTimeWithinASecond)
{
    LongRun run;
    ASSERT_EQ(run.watch.GetState(), wsRunning);

    run.Run(2 * MsPerDay + 5 * MsPerHour);
    EXPECT_EQ(run.Wraps, 1);
    run.AwayFor(2 * MsPerHour);
    run.Run(14 * MsPerDay + 7 * MsPerMinute);
    run.GapOf(45000);
    run.Run(12 * MsPerDay + 3 * MsPerHour);
    run.AwayFor(MsPerDay + 11 * MsPerMinute);
    // The second wrap falls into a suspension.
    run.Run(run.MsToWrap() - 30 * MsPerMinute);
    EXPECT_EQ(run.Wraps, 1);
    run.AwayFor(2 * MsPerHour);
    EXPECT_EQ(run.Wraps, 2);
    run.Run(3 * MsPerDay);
    run.AwayFor(30 * MsPerMinute);
    ASSERT_LT(run.TotalMs(), 60 * MsPerDay);
    run.Run(60 * MsPerDay - run.TotalMs());

    EXPECT_EQ(run.Suspensions, 4);
    EXPECT_EQ(run.Wraps, 2);
    EXPECT_EQ(run.watch.GetState(), wsRunning);

    // The rules leave no room: the read-out shows the whole seconds of the
    // expected time, less than a second short of it.
    const quint32 counted = run.watch.GetValueAsSeconds();
    EXPECT_EQ(counted, run.ExpectedMs() / 1000);
    // Each of the four returns and the capped gap drops less than a second
    // of the plain running time.
    EXPECT_LE(counted * 1000ull, run.PlainMs());
    EXPECT_GT(counted * 1000ull + 6000, run.PlainMs());
}
