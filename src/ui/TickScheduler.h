#pragma once

#include "core/TickNeed.h"

#include <QObject>
#include <functional>
#include <optional>

class IClock;
class QTimer;

// Drives a window's tick only when something is due: a single-shot timer
// aimed at the moment the plan names, and the clock's idle watch, whose
// notices tick at once. With nothing due the program sleeps: no timer runs.
//
// The plan tells what is due now; it is told whether the clock can watch
// idleness (assumed until the clock refuses a watch). Reschedule must be
// called after anything that changes the plan's answer; every tick
// reschedules by itself. The clock must outlive the scheduler.
class TTickScheduler : public QObject
{
    Q_OBJECT

public:
    using TTick = std::function<void()>;
    using TPlan = std::function<TTickNeed(bool idleWatchable)>;

    TTickScheduler(const IClock &clock, TTick tick, TPlan plan, QObject *parent = nullptr);
    ~TTickScheduler() override;

    // Asks the plan again and aims the timer and the idle watch at it.
    void Reschedule();
    // Stops for good: no tick comes any more (a closing window; a test that
    // drives the ticks itself).
    void Stop();

    // Whether a tick is planned, and after how many milliseconds; for tests.
    std::optional<int> PlannedDelayMs() const;
    // The idle time watched, none when not watching; for tests.
    std::optional<quint32> WatchedIdleMs() const { return FWatchedIdleMs; }

private:
    void Tick();
    void Watch(std::optional<quint32> idleTimeoutMs);

    const IClock &FClock;
    TTick FTick;
    TPlan FPlan;
    QTimer *FTimer;
    bool FIdleWatchable = true;
    bool FStopped = false;
    std::optional<quint32> FWatchedIdleMs;
};
