#include "platform/SystemClock.h"

#include "core/DateTime.h"
#include "fakes/FakeLastInputSource.h"

#include <QDateTime>
#include <QThread>
#include <gtest/gtest.h>
#include <time.h>

namespace {

TEST(SystemClockTest, TickCountFollowsTheMonotonicClockInMilliseconds)
{
    SystemClock clock(nullptr);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const quint32 expected = static_cast<quint32>(static_cast<quint64>(now.tv_sec) * 1000u +
                                                  static_cast<quint64>(now.tv_nsec) / 1000000u);
    const quint32 tick = clock.TickCount();
    EXPECT_LT(quint32(tick - expected), 50u); // unsigned: correct across the wrap

    QThread::msleep(120);
    const quint32 later = clock.TickCount();
    EXPECT_GE(quint32(later - tick), 120u);
    EXPECT_LT(quint32(later - tick), 2000u);
}

TEST(SystemClockTest, NowIsTheLocalDateAndTime)
{
    SystemClock clock(nullptr);
    const TDateTime before = DateTimeFromQDateTime(QDateTime::currentDateTime());
    const TDateTime now = clock.Now();
    const TDateTime after = DateTimeFromQDateTime(QDateTime::currentDateTime());
    EXPECT_GE(now, before);
    EXPECT_LE(now, after);
    EXPECT_GT(now, 40000.0); // a date after 2009, not an empty time
}

TEST(SystemClockTest, LastInputComesFromTheSource)
{
    auto source = std::make_unique<FakeLastInputSource>();
    FakeLastInputSource *fake = source.get();
    SystemClock clock(std::move(source));

    quint32 tick = 7;
    EXPECT_FALSE(clock.LastInputTick(tick)) << "unknown until the source knows";

    fake->SetLastInputTick(0xFFFFFF00u);
    ASSERT_TRUE(clock.LastInputTick(tick));
    EXPECT_EQ(tick, 0xFFFFFF00u);
}

TEST(SystemClockTest, IdleWatchingGoesToTheSource)
{
    auto source = std::make_unique<FakeLastInputSource>();
    FakeLastInputSource *fake = source.get();
    SystemClock clock(std::move(source));
    int calls = 0;

    EXPECT_FALSE(clock.WatchIdle(5000, [&] { ++calls; })) << "a source that can only be asked";
    EXPECT_FALSE(fake->Watching());

    fake->SetCanWatch(true);
    ASSERT_TRUE(clock.WatchIdle(5000, [&] { ++calls; }));
    EXPECT_EQ(fake->WatchedTimeout(), 5000u);
    fake->Notify();
    EXPECT_EQ(calls, 1);

    clock.StopWatchingIdle();
    fake->Notify();
    EXPECT_EQ(calls, 1) << "no calls after the watch ended";
    EXPECT_FALSE(SystemClock(nullptr).WatchIdle(1000, [] {})) << "no source, no watching";
}

TEST(SystemClockTest, WithoutSourceTheLastInputIsUnknown)
{
    SystemClock clock(nullptr);
    quint32 tick = 0;
    EXPECT_FALSE(clock.LastInputTick(tick));
}

} // namespace
