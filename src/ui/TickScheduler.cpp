#include "ui/TickScheduler.h"

#include "core/Clock.h"

#include <QTimer>
#include <limits>

TTickScheduler::TTickScheduler(const IClock &clock, TTick tick, TPlan plan, QObject *parent)
    : QObject(parent), FClock(clock), FTick(std::move(tick)), FPlan(std::move(plan)),
      FTimer(new QTimer(this))
{
    FTimer->setObjectName(QStringLiteral("TickTimer"));
    FTimer->setSingleShot(true);
    // A second lands when it is due, not up to a twentieth of it early or late.
    FTimer->setTimerType(Qt::PreciseTimer);
    connect(FTimer, &QTimer::timeout, this, &TTickScheduler::Tick);
}

TTickScheduler::~TTickScheduler()
{
    Watch(std::nullopt);
}

void TTickScheduler::Reschedule()
{
    if (FStopped)
        return;
    TTickNeed need = FPlan(FIdleWatchable);
    Watch(need.WatchIdleMs);
    if (need.WatchIdleMs && !FIdleWatchable)
        need = FPlan(false); // the clock cannot watch after all: ask it instead
    if (!need.DelayMs) {
        FTimer->stop();
        return;
    }
    const quint32 delay = std::min<quint32>(*need.DelayMs, std::numeric_limits<int>::max());
    FTimer->start(static_cast<int>(delay));
}

void TTickScheduler::Stop()
{
    FStopped = true;
    FTimer->stop();
    Watch(std::nullopt);
}

std::optional<int> TTickScheduler::PlannedDelayMs() const
{
    return FTimer->isActive() ? std::optional<int>(FTimer->interval()) : std::nullopt;
}

void TTickScheduler::Tick()
{
    if (FStopped)
        return;
    FTick();
    Reschedule();
}

void TTickScheduler::Watch(std::optional<quint32> idleTimeoutMs)
{
    if (idleTimeoutMs == FWatchedIdleMs)
        return;
    if (!idleTimeoutMs) {
        FClock.StopWatchingIdle();
        FWatchedIdleMs.reset();
        return;
    }
    if (!FIdleWatchable)
        return;
    // The notice comes from the event loop, so it may tick directly.
    if (FClock.WatchIdle(*idleTimeoutMs, [this] { Tick(); }))
        FWatchedIdleMs = idleTimeoutMs;
    else
        FIdleWatchable = false;
}
