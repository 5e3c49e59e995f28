// The engine driven two ways over one fake timeline: by a tick every 250 ms,
// and by ticks only when EngineTickNeed says something is due, with the
// notices of a clock that watches idleness. The user must see the same
// counts and states at the same moments either way.
#include "core/TickNeed.h"

#include "core/StopWatch.h"
#include "core/StopWatchSnapshot.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeStopWatchSettings.h"

#include <cctype>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr quint32 PollMs = 250;

// One scripted session. Moments are milliseconds from its start, and the spans are half-open: with
// {0, 10000} the last input falls at 9750.
struct TTimeline
{
    const char *Name;
    quint32 LengthMs;
    // The user works at the computer during these spans (input every 250 ms).
    std::vector<std::pair<quint32, quint32>> Working;
    // The process gets no tick during these spans (a suspended laptop).
    std::vector<std::pair<quint32, quint32>> Frozen;
    // Commands at these moments; the one at 0 starts the count.
    std::map<quint32, std::function<void(TStopWatch &)>> Commands;
    bool AutoResume = true;
};

// GoogleTest finds this overload by argument type and prints the name instead of the raw bytes of
// the struct.
void PrintTo(const TTimeline &timeline, std::ostream *out)
{
    *out << timeline.Name;
}

// What the user sees: a read-out or a state at a moment.
struct TSeen
{
    quint32 At;
    std::string Value;
    std::string State;
    bool operator==(const TSeen &) const = default;
};

void PrintTo(const TSeen &seen, std::ostream *out)
{
    *out << seen.At << " ms: " << seen.Value << " " << seen.State;
}

bool Within(const std::vector<std::pair<quint32, quint32>> &spans, quint32 t)
{
    for (const auto &[from, to] : spans)
        if (t >= from && t < to)
            return true;
    return false;
}

// Runs the timeline millisecond by millisecond; planned: ticks only when
// due (else every 250 ms). Answers what the user saw and counts the ticks.
class TRun
{
public:
    // Keeps a reference to the timeline, which must outlive the run. The handlers are set before
    // Go issues the command at 0, so the start is recorded too.
    TRun(const TTimeline &timeline, bool planned) : FTimeline(timeline), FPlanned(planned)
    {
        FSettings.SuspendOnIdleAutoResume = timeline.AutoResume;
        FWatch.SetOnTimeCounterChange([this](TStopWatch &w) { Record(w); });
        FWatch.SetOnStateChange([this](TStopWatch &w) { Record(w); });
        FClock.UserInput();
    }

    std::vector<TSeen> Seen;
    int Ticks = 0;

    // Each millisecond goes in a fixed order: clock, input, command, then the question whether a
    // tick is due. Input and commands take effect in a frozen span as well; only the tick is held
    // back.
    void Go()
    {
        bool held = false; // something fell due while frozen
        for (FAt = 0; FAt < FTimeline.LengthMs; ++FAt) {
            FClock.SetTick(Base + FAt);
            const bool input = FAt % PollMs == 0 && Within(FTimeline.Working, FAt);
            if (input)
                FClock.UserInput();
            if (const auto command = FTimeline.Commands.find(FAt);
                command != FTimeline.Commands.end()) {
                command->second(FWatch);
                Plan();
            }
            bool due = FPlanned ? PlannedDue(input) : FAt % PollMs == 0;
            if (Within(FTimeline.Frozen, FAt)) {
                // PlannedDue has already marked its notice as given, so it must be remembered here
                // or it would be lost. However many fall due, one tick follows: the 62 polls from
                // 20000 up to 35500 become the single tick at 35500.
                held = held || due;
                continue;
            }
            if (due || held) {
                held = false;
                ++Ticks;
                FWatch.TimerEvent();
                // A new plan is needed after each tick, since FAt would otherwise stay past the
                // old FDueAt and every further millisecond would tick.
                Plan();
            }
        }
    }

private:
    static constexpr quint32 Base = 5000000;

    void Record(const TStopWatch &w)
    {
        TSeen seen{FAt, w.GetValueAsText().toStdString(),
                   WatchStateToStr(w.GetState()).toStdString()};
        // Both handlers can report the same read-out in one millisecond; it is kept once. A repeat
        // at a later moment differs in At and stays.
        if (Seen.empty() || !(Seen.back() == seen))
            Seen.push_back(seen);
    }

    quint32 Idle() const
    {
        quint32 lastInput = 0;
        FClock.LastInputTick(lastInput);
        return FClock.TickCount() - lastInput;
    }

    // The notices a watching clock gives, and the planned delay.
    bool PlannedDue(bool input)
    {
        bool notice = false;
        if (FWatchedMs) {
            // Input is looked at before idleness. With a watched time of 0 the idle mark is set
            // again in the same call, so each later input gives a notice of its own.
            if (FIdleReached && input) {
                FIdleReached = false;
                notice = true;
            }
            if (!FIdleReached && Idle() >= *FWatchedMs) {
                FIdleReached = true;
                notice = true;
            }
        }
        return notice || (FDueAt && FAt >= *FDueAt);
    }

    void Plan()
    {
        if (!FPlanned)
            return;
        const TTickNeed need = EngineTickNeed(FWatch, FSettings, true);
        FDueAt.reset();
        if (need.DelayMs)
            FDueAt = FAt + *need.DelayMs;
        // The mark is reset only for a changed idle time. Reset at each plan, it would give the
        // same notice again every millisecond while the user stays away.
        if (need.WatchIdleMs != FWatchedMs) {
            FWatchedMs = need.WatchIdleMs;
            FIdleReached = false;
        }
    }

    const TTimeline &FTimeline;
    const bool FPlanned;
    FakeClock FClock;
    FakeStopWatchSettings FSettings;
    // Declared after the clock and the settings, which must exist when it is constructed.
    TStopWatch FWatch{FClock, FSettings};
    quint32 FAt = 0;
    std::optional<quint32> FDueAt;
    std::optional<quint32> FWatchedMs;
    bool FIdleReached = false;
};

void StartUp(TStopWatch &w)
{
    w.Start();
}

void StartDownFrom30(TStopWatch &w)
{
    TStopWatchSnapshot snapshot;
    snapshot.SetValueInSeconds(30);
    snapshot.SetMode(tmCountDown);
    w.Start(&snapshot);
}

// In the first timeline the last input is at 9750, so 60 s without input are full at 69750. The
// count-down runs 10 s, stands for 4.5 s and has 20 s left at 14500, which ends it near 34500,
// before the timeline does. In the last one the input at 100000 lies inside the freeze and meets
// its first tick at 100500.
const TTimeline Timelines[] = {
    {.Name = "suspended after 60 s without input, back at the next input",
     .LengthMs = 260000,
     .Working = {{0, 10000}, {130000, 140000}},
     .Frozen = {},
     .Commands = {{0, StartUp}}},
    {.Name = "gaps without ticks: 15.5 s counts as one second, 7 s in full",
     .LengthMs = 70000,
     .Working = {{0, 70000}},
     .Frozen = {{20000, 35500}, {50000, 57000}},
     .Commands = {{0, StartUp}}},
    {.Name = "count-down paused, resumed and run out",
     .LengthMs = 45000,
     .Working = {{0, 45000}},
     .Frozen = {},
     .Commands = {{0, StartDownFrom30},
                  {10000, [](TStopWatch &w) { w.Pause(); }},
                  {14500, [](TStopWatch &w) { w.Resume(); }}}},
    {.Name = "idle without automatic return pauses for good",
     .LengthMs = 120000,
     .Working = {{0, 5000}, {90000, 120000}},
     .Frozen = {},
     .Commands = {{0, StartUp}},
     .AutoResume = false},
    {.Name = "input while suspended by a freeze, stopped while suspended",
     .LengthMs = 150000,
     .Working = {{0, 1000}, {100000, 100250}},
     .Frozen = {{99000, 100500}},
     .Commands = {{0, StartUp}, {140000, [](TStopWatch &w) { w.Stop(); }}}},
};

class TickNeedTest : public ::testing::TestWithParam<TTimeline>
{
};

TEST_P(TickNeedTest, PlannedTicksShowWhatTheQuarterSecondTickShows)
{
    TRun polled(GetParam(), false);
    polled.Go();
    TRun planned(GetParam(), true);
    planned.Go();

    // Two empty lists would be equal too, so a minimum of entries is required first.
    ASSERT_GT(polled.Seen.size(), 5u);
    EXPECT_EQ(planned.Seen, polled.Seen);
    // About one tick per counted second, against four.
    EXPECT_LT(planned.Ticks, static_cast<int>(GetParam().LengthMs / 1000) + 12);
    // In the 70 s timeline 90 of the 280 polls are frozen, which leaves 190 ticks; the planned run
    // may then make at most 63.
    EXPECT_LT(planned.Ticks * 3, polled.Ticks);
}

INSTANTIATE_TEST_SUITE_P(Timelines, TickNeedTest, ::testing::ValuesIn(Timelines),
                         [](const auto &param) {
                             // Test names may hold only letters, digits and underscores, so other
                             // characters become '_'. isalnum needs the cast because a negative
                             // char is undefined for it.
                             std::string name;
                             for (const char *c = param.param.Name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             return name;
                         });

TEST(EngineTickNeedTest, WhatEachStateAsksFor)
{
    FakeClock clock;
    FakeStopWatchSettings settings;
    TStopWatch watch(clock, settings);

    EXPECT_FALSE(EngineTickNeed(watch, settings, true).DelayMs) << "idle: nothing";
    EXPECT_FALSE(EngineTickNeed(watch, settings, true).WatchIdleMs);

    watch.Start();
    clock.Advance(300);
    TTickNeed need = EngineTickNeed(watch, settings, true);
    EXPECT_EQ(need.DelayMs, 700u) << "the next whole second";
    EXPECT_EQ(need.WatchIdleMs, 60000u);
    EXPECT_FALSE(EngineTickNeed(watch, settings, false).WatchIdleMs) << "polled by the counting";
    // 1500 ms have then passed since the start and no TimerEvent has counted the second, so the
    // tick is due at once.
    clock.Advance(1200);
    EXPECT_EQ(EngineTickNeed(watch, settings, true).DelayMs, 0u) << "overdue";
    clock.SetTick(clock.TickCount() - 5000);
    EXPECT_EQ(EngineTickNeed(watch, settings, true).DelayMs, 0u) << "a backward step counts";
    settings.SuspendOnIdle = false;
    EXPECT_FALSE(EngineTickNeed(watch, settings, true).WatchIdleMs);

    settings.SuspendOnIdle = true;
    // After the step back the clock now stands 66500 ms past the start, beyond the idle time of 60
    // s, so the tick suspends the count.
    clock.Advance(70000);
    watch.TimerEvent();
    ASSERT_EQ(watch.GetState(), wsSuspended);
    need = EngineTickNeed(watch, settings, true);
    EXPECT_FALSE(need.DelayMs);
    EXPECT_EQ(need.WatchIdleMs, 0u) << "the next input";
    // Without notices the suspended count has to ask for input itself, hence a delay and no idle
    // time.
    need = EngineTickNeed(watch, settings, false);
    EXPECT_EQ(need.DelayMs, IdlePollIntervalMs);
    EXPECT_FALSE(need.WatchIdleMs);

    watch.Pause();
    EXPECT_FALSE(EngineTickNeed(watch, settings, true).DelayMs) << "paused: nothing";
    EXPECT_FALSE(EngineTickNeed(watch, settings, true).WatchIdleMs);

    watch.Stop();
    settings.SuspendCountDownOnIdle = false;
    StartDownFrom30(watch);
    ASSERT_EQ(watch.GetState(), wsRunning);
    EXPECT_FALSE(EngineTickNeed(watch, settings, true).WatchIdleMs)
        << "a count-down that runs on while the user is away";
    settings.SuspendCountDownOnIdle = true;
    EXPECT_EQ(EngineTickNeed(watch, settings, true).WatchIdleMs, 60000u);

    // Merge keeps the shorter delay and passes over an empty one: 5, 5, 5, then 3.
    EXPECT_EQ(TTickNeed{}.Merge(5).Merge(std::nullopt).Merge(9).Merge(3).DelayMs, 3u);
}

} // namespace
