#include "core/StopWatch.h"

#include "core/Exceptions.h"
#include "core/StopWatchSnapshot.h"

#include <QCoreApplication>
#include <exception>
#include <utility>

namespace {

constexpr qint32 MillisecondsPerSecond = 1000;

// Input at most this long ago brings a suspended stopwatch back.
constexpr quint32 ResumeInputWindow = 1000;

} // namespace

TStopWatch::TStopWatch(const IClock &clock, const IStopWatchSettings &settings)
    : FClock(clock), FSettings(settings)
{
    Reset();
}

TStopWatch::~TStopWatch() = default;

void TStopWatch::Start(const TStopWatchSnapshot *snapshot)
{
    if (!CanStart())
        return;
    Reset();
    TWatchState stateToEnter = wsIdle;
    if (snapshot != nullptr) {
        FCurValue.Assign(snapshot);
        FStartTime = snapshot->GetStartTime();
        FStopTime = snapshot->GetStopTime();
        stateToEnter = snapshot->GetState();
        SetMode(snapshot->GetMode());
        SetName(snapshot->GetName());
    }
    FStartValue = snapshot != nullptr && snapshot->GetStartValue() != 0
                      ? snapshot->GetStartValue()
                      : FCurValue.GetValueInSeconds();
    if (stateToEnter == wsIdle)
        stateToEnter = wsRunning;
    if (FStartTime == 0)
        FStartTime = FClock.Now();
    if (FMode == tmCountDown && FCurValue.GetValueInSeconds() == 0)
        throw EStopWatchError(
            QCoreApplication::translate("TStopWatch",
                                        "Stopwatch cannot start in %1 mode, because initial time "
                                        "value is zero seconds. (Cannot count down from zero.)")
                .arg(StopWatchModeToStr(FMode)));
    FLastTick = FClock.TickCount();
    FAwaySinceTick = FLastTick;
    FAwayAsleep = false;
    SetState(stateToEnter);
    DoTimeCounterChange();
}

void TStopWatch::Pause()
{
    if (CanPause())
        SetState(wsPaused);
}

void TStopWatch::Resume()
{
    if (!CanResume())
        return;
    FLastTick = FClock.TickCount();
    SetState(wsRunning);
}

void TStopWatch::Stop()
{
    StopFor(srCommand);
}

void TStopWatch::EndAtLength()
{
    StopFor(srReachedEnd);
}

void TStopWatch::StopFor(TStopReason reason)
{
    if (!CanStop())
        return;
    FStopReason = reason;
    FStopTime = FClock.Now();
    SetState(wsIdle);
    DoStopped();
}

void TStopWatch::Reset()
{
    FState = wsIdle; // quietly: a reset is no change of state to report
    FLastTick = 0;
    FStartTime = 0;
    FStopTime = 0;
    FCurValue.Clear();
    FMode = tmCountUp;
    DoTimeCounterChange();
}

void TStopWatch::AdjustBy(qint32 deltaSeconds)
{
    if (!CanStop() || deltaSeconds == 0)
        return;
    const qint64 value = qint64(FCurValue.GetValueInSeconds()) + deltaSeconds;
    if (value > qint64(MaxStopWatchSeconds))
        throw EStopWatchError(
            QCoreApplication::translate("TStopWatch", "Cannot add %1: the count would pass %2.")
                .arg(SecondsToText(static_cast<quint32>(deltaSeconds)),
                     SecondsToText(MaxStopWatchSeconds)));
    FCurValue.SetValueInSeconds(value > 0 ? static_cast<quint32>(value) : 0);
    DoTimeCounterChange();
    if (FMode == tmCountDown && value <= 0)
        StopFor(srReachedZero); // ends as if it had counted down to zero
}

void TStopWatch::TimerEvent()
{
    if (HasAwaySignal(asAsleep))
        return; // counted in one step on waking
    if (FState == wsRunning) {
        CountElapsed();
        quint32 idle = 0;
        if (FState == wsRunning && SuspendsWhenIdle() && GetIdleMilliseconds(idle) &&
            idle >= SuspendOnIdleTimeoutMs(FSettings))
            LeaveForAway();
    } else if (FState == wsSuspended) {
        quint32 idle = 0;
        // Without a last-input time idle suspension is inert: a stopwatch
        // that is suspended anyway (started so from a snapshot) goes on.
        if (FAwaySignals == 0 && (!GetIdleMilliseconds(idle) || idle <= ResumeInputWindow))
            ResumeFromSuspend();
    }
}

std::optional<quint32> TStopWatch::MillisecondsToNextSecond() const
{
    if (FState != wsRunning)
        return std::nullopt;
    // The same signed difference as CountElapsed: a backward step counts as
    // a second that is due.
    const auto elapsed = static_cast<qint32>(FClock.TickCount() - FLastTick);
    if (elapsed < 0 || elapsed >= MillisecondsPerSecond)
        return 0u;
    return static_cast<quint32>(MillisecondsPerSecond - elapsed);
}

quint32 TStopWatch::MillisecondsSinceValue() const
{
    if (FState != wsRunning)
        return 0;
    const auto elapsed = static_cast<qint32>(FClock.TickCount() - FLastTick);
    return elapsed < 0 ? 0u : static_cast<quint32>(elapsed);
}

void TStopWatch::CountElapsed()
{
    const quint32 now = FClock.TickCount();
    // Signed, so that a wrap of the tick counter still gives the true gap.
    auto elapsed = static_cast<qint32>(now - FLastTick);
    // Measuring starts again at this call after a backward step of the
    // counter or a gap too long to count; otherwise the part beyond the
    // whole seconds counted is kept for the next second.
    bool restartMeasuring = false;
    if (elapsed < 0) {
        elapsed = MillisecondsPerSecond;
        restartMeasuring = true;
    }
    if (elapsed < MillisecondsPerSecond)
        return;

    qint32 seconds = elapsed / MillisecondsPerSecond;
    const qint32 maxSkipped = FSettings.GetMaxSkippedTimerEvents();
    const bool inFull = std::exchange(FCountSleepInFull, false);
    if (!inFull && maxSkipped > 0 && seconds > maxSkipped) {
        seconds = 1;
        restartMeasuring = true;
    }
    const quint32 nextLastTick =
        restartMeasuring ? now : FLastTick + static_cast<quint32>(seconds) * 1000u;
    const quint32 before = FCurValue.GetValueInSeconds();
    try {
        if (FMode == tmCountUp)
            FCurValue.Increment(seconds);
        else
            FCurValue.Decrement(seconds);
    } catch (...) {
        // The day limit: the count is back at zero and goes on from there.
        FLastTick = nextLastTick;
        DoTimeCounterChange();
        throw;
    }
    FLastTick = nextLastTick;
    DoTimeCounterChange();
    if (FMode == tmCountDown && FCurValue.GetValueInSeconds() == 0) {
        StopFor(srReachedZero);
        // A sleep counted in full may have passed the end long ago: the
        // count ended when it reached zero, not on waking.
        const quint32 overshoot = static_cast<quint32>(seconds) - qMin(before, quint32(seconds));
        if (inFull && overshoot > 0)
            FStopTime -= overshoot / 86400.0;
    }
}

void TStopWatch::SetAwaySignal(TAwaySignal signal, bool on)
{
    const auto raised = static_cast<quint8>(on ? FAwaySignals | signal : FAwaySignals & ~signal);
    if (raised == FAwaySignals)
        return;
    const bool wasAway = FAwaySignals != 0;
    FAwaySignals = raised;
    const bool sleep = signal == asAsleep;
    std::exception_ptr error;
    if (sleep && FState == wsRunning) {
        // Going to sleep: the count up to this moment. Waking: the whole
        // sleep at once, for a count that goes on while the user is away.
        FCountSleepInFull = !on;
        try {
            CountElapsed();
        } catch (...) {
            error = std::current_exception();
        }
        FCountSleepInFull = false;
    }
    if (on && sleep && FState == wsSuspended)
        FAwayAsleep = true;
    if (on && !wasAway && FState == wsRunning && SuspendsWhenIdle()) {
        LeaveForAway();
        FAwayAsleep = sleep;
    }
    if (FAwaySignals == 0 && FState == wsSuspended)
        ResumeFromSuspend();
    if (error)
        std::rethrow_exception(error);
}

quint32 TStopWatch::CurrentAwayMs() const
{
    return FState == wsSuspended ? FClock.TickCount() - FAwaySinceTick : 0;
}

void TStopWatch::LeaveForAway()
{
    if (FSettings.GetSuspendOnIdleAutoResume())
        Suspend();
    else
        Pause();
}

bool TStopWatch::GetIdleMilliseconds(quint32 &idle) const
{
    quint32 lastInput = 0;
    if (!FClock.LastInputTick(lastInput))
        return false;
    // An input newer than the tick just read (both are read at slightly
    // different moments) is no idle time at all, not 49 days of it.
    const auto difference = static_cast<qint32>(FClock.TickCount() - lastInput);
    idle = difference > 0 ? static_cast<quint32>(difference) : 0;
    return true;
}

void TStopWatch::GetTimeValue(TTimeValue &aTimeValue) const
{
    aTimeValue.Assign(&FCurValue);
}

void TStopWatch::GetSnapshot(TStopWatchSnapshot *snapshot) const
{
    if (snapshot == nullptr)
        return;
    snapshot->Clear();
    snapshot->Assign(&FCurValue);
    snapshot->SetMode(FMode);
    snapshot->SetState(FState);
    snapshot->SetStartTime(FStartTime);
    snapshot->SetStopTime(FStopTime);
    snapshot->SetName(FName);
    snapshot->SetStartValue(FStartValue);
}

void TStopWatch::SetMode(TStopWatchMode value)
{
    if (FState == wsIdle)
        FMode = value;
}

void TStopWatch::SetState(TWatchState value)
{
    if (value == FState)
        return;
    FState = value;
    DoStateChange();
}

void TStopWatch::DoStateChange()
{
    Notify(FOnStateChange);
}

void TStopWatch::DoTimeCounterChange()
{
    Notify(FOnTimeCounterChange);
}

void TStopWatch::DoStopped()
{
    Notify(FOnStopped);
}

void TStopWatch::Notify(const TNotifyEvent &event)
{
    if (!event)
        return;
    // A copy, so that a handler may replace itself while it runs.
    const TNotifyEvent handler = event;
    handler(*this);
}

void TStopWatch::Suspend()
{
    if (!CanPause())
        return;
    FAwaySinceTick = FClock.TickCount();
    FAwayAsleep = false;
    SetState(wsSuspended);
}

void TStopWatch::ResumeFromSuspend()
{
    if (FState != wsSuspended)
        return;
    FLastTick = FClock.TickCount();
    FLastAwayMs = FLastTick - FAwaySinceTick;
    FLastAwayAsleep = FAwayAsleep;
    SetState(wsRunning);
    Notify(FOnCameBack);
}
