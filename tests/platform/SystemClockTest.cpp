#include "platform/SystemClock.h"

#include "core/DateTime.h"
#include "fakes/FakeLastInputSource.h"

#include <QDateTime>
#include <QThread>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

quint32 Milliseconds(clockid_t clockId)
{
    timespec now{};
    clock_gettime(clockId, &now);
    return static_cast<quint32>(static_cast<quint64>(now.tv_sec) * 1000u +
                                static_cast<quint64>(now.tv_nsec) / 1000000u);
}

// How far the tick counter runs ahead of the monotonic clock on a machine
// that has slept for sleptSeconds: measured in a child process inside a new
// time namespace whose boot-time clock is ahead by that much, as the
// kernel's is after a suspend. Sets failure when the namespace cannot be
// made (it needs root or a user namespace).
quint32 TickAheadOfMonotonicAfterSleeping(qint64 sleptSeconds, std::string &failure)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        failure = "pipe failed";
        return 0;
    }
    const pid_t child = fork();
    if (child == 0) {
        // Only the children of the process that makes the namespace live in it.
        if (unshare(CLONE_NEWTIME) != 0)
            _exit(2);
        const int offsets = open("/proc/self/timens_offsets", O_WRONLY);
        char line[64];
        const int length =
            snprintf(line, sizeof line, "boottime %lld 0\n", static_cast<long long>(sleptSeconds));
        if (offsets < 0 || write(offsets, line, length) != length)
            _exit(3);
        close(offsets);
        const pid_t sleeper = fork();
        if (sleeper == 0) {
            const quint32 monotonic = Milliseconds(CLOCK_MONOTONIC);
            // Nothing that allocates: the parent has threads.
            const quint32 ahead = SystemClock::MonotonicTickCount() - monotonic;
            _exit(write(pipeFds[1], &ahead, sizeof ahead) == sizeof ahead ? 0 : 4);
        }
        int status = 0;
        _exit(sleeper > 0 && waitpid(sleeper, &status, 0) == sleeper && WIFEXITED(status)
                  ? WEXITSTATUS(status)
                  : 5);
    }
    close(pipeFds[1]);
    quint32 ahead = 0;
    const bool gotAnswer = child > 0 && read(pipeFds[0], &ahead, sizeof ahead) == sizeof ahead;
    close(pipeFds[0]);
    int status = 0;
    if (child > 0)
        waitpid(child, &status, 0);
    if (!gotAnswer)
        failure = "no time namespace (unshare needs root or a user namespace), exit code " +
                  std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    return ahead;
}

TEST(SystemClockTest, TickCountFollowsTheBootTimeClockInMilliseconds)
{
    SystemClock clock(nullptr);
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const quint32 expected = static_cast<quint32>(static_cast<quint64>(now.tv_sec) * 1000u +
                                                  static_cast<quint64>(now.tv_nsec) / 1000000u);
    const quint32 tick = clock.TickCount();
    EXPECT_LT(quint32(tick - expected), 50u); // unsigned: correct across the wrap

    QThread::msleep(120);
    const quint32 later = clock.TickCount();
    EXPECT_GE(quint32(later - tick), 120u);
    EXPECT_LT(quint32(later - tick), 2000u);
}

// A count across a suspend sees the time the machine slept, as the user does.
TEST(SystemClockTest, TickCountGoesOnWhileTheMachineSleeps)
{
    const quint32 hostAhead = SystemClock(nullptr).TickCount() - Milliseconds(CLOCK_MONOTONIC);
    std::string failure;
    const quint32 ahead = TickAheadOfMonotonicAfterSleeping(3 * 3600, failure);
    ASSERT_TRUE(failure.empty()) << failure;
    EXPECT_GE(quint32(ahead - hostAhead), 3u * 3600u * 1000u - 1000u);
    EXPECT_LE(quint32(ahead - hostAhead), 3u * 3600u * 1000u + 1000u);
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
