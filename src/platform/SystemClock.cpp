#include "platform/SystemClock.h"

#include "core/DateTime.h"
#include "platform/NullLastInputSource.h"

#include <QDateTime>
#include <ctime>

SystemClock::SystemClock(std::unique_ptr<ILastInputSource> lastInputSource)
    : FLastInputSource(std::move(lastInputSource))
{
    if (!FLastInputSource)
        FLastInputSource = std::make_unique<NullLastInputSource>();
}

SystemClock::~SystemClock() = default;

quint32 SystemClock::TickCount() const
{
    return MonotonicTickCount();
}

bool SystemClock::LastInputTick(quint32 &tick) const
{
    return FLastInputSource->LastInputTick(tick);
}

bool SystemClock::WatchIdle(quint32 idleTimeoutMs, std::function<void()> listener) const
{
    return FLastInputSource->WatchIdle(idleTimeoutMs, std::move(listener));
}

void SystemClock::StopWatchingIdle() const
{
    FLastInputSource->StopWatchingIdle();
}

TDateTime SystemClock::Now() const
{
    return DateTimeFromQDateTime(QDateTime::currentDateTime());
}

QDateTime SystemClock::NowMoment() const
{
    return QDateTime::currentDateTime();
}

quint32 SystemClock::MonotonicTickCount()
{
    // CLOCK_BOOTTIME goes on while the machine sleeps, as a count of real
    // time must; CLOCK_MONOTONIC would stand still and lose the sleep.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const quint64 milliseconds =
        static_cast<quint64>(now.tv_sec) * 1000u + static_cast<quint64>(now.tv_nsec) / 1000000u;
    return static_cast<quint32>(milliseconds); // wraps like a 32-bit counter
}
