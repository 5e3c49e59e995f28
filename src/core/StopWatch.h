#pragma once

#include "core/Clock.h"
#include "core/StopWatchSettings.h"
#include "core/StopWatchTypes.h"
#include "core/TimeValue.h"

#include <QString>
#include <functional>
#include <optional>

class TStopWatchSnapshot;

// The one timer of the program. It has no timer of its own: the owner calls
// TimerEvent whenever something may be due (MillisecondsToNextSecond tells
// when the next second is), and each call measures the time elapsed on the
// clock's millisecond tick counter since the last counting step and counts
// the whole seconds in it. While running, the same call
// suspends the count when the user has been idle for the configured time
// and picks it up again when the user is back.
//
// The clock and the settings are not owned and must outlive the stopwatch;
// the settings are read at every TimerEvent.
//
// Commands that do not fit the current state (see the Can* predicates) do
// nothing. Start in count-down from zero raises EStopWatchError; counting up
// past 24854.23:59:59 makes TimerEvent raise a general Exception after the
// count has been reset to zero.
class TStopWatch
{
public:
    // Why the last count ended.
    enum TStopReason
    {
        srCommand,     // Stop was called (a user, a program, the close)
        srReachedZero, // a count-down reached zero by itself
        srReachedEnd,  // a count-up reached the length its owner gave it
    };

    // What the desktop says of the user beyond the last input: the screen
    // is locked, or the computer is going to sleep. Either makes the user
    // away at once, until every one of them has ended.
    enum TAwaySignal : quint8
    {
        asScreenLocked = 1,
        asAsleep = 2,
    };

    // A callback that receives the stopwatch that fires it. Callbacks run
    // synchronously inside the call that fires them; an empty one is
    // skipped.
    using TNotifyEvent = std::function<void(TStopWatch &sender)>;

    TStopWatch(const IClock &clock, const IStopWatchSettings &settings);
    virtual ~TStopWatch();

    TStopWatch(const TStopWatch &) = delete;
    TStopWatch &operator=(const TStopWatch &) = delete;

    // Starts a count from snapshot (nullptr: count up from zero). Resets
    // first; takes count, name, mode, times and state from the snapshot. A
    // snapshot state of wsIdle (or none) starts running; wsPaused and
    // wsSuspended start in that state. A zero start time becomes now.
    void Start(const TStopWatchSnapshot *snapshot = nullptr);
    void Pause();  // wsRunning or wsSuspended -> wsPaused
    void Resume(); // wsPaused -> wsRunning; the next second is measured from here
    void Stop();   // -> wsIdle, stop time := now, then OnStopped; the count stays
    // As Stop, but the count ended by itself (srReachedEnd): a count-up
    // whose owner counts to a length (a step of a routine) calls it when
    // the length is reached.
    void EndAtLength();
    // Back to a new stopwatch: wsIdle, zero count, tmCountUp, times 0. Calls
    // OnTimeCounterChange but not OnStateChange. The name stays.
    void Reset();
    // The periodic step: counts, ends a count-down, suspends and resumes.
    void TimerEvent();
    // Adds (deltaSeconds > 0) or takes (< 0) time while a count runs, is
    // paused or suspended; nothing while idle. A count-down taken to zero or
    // below ends as if it had reached zero (OnTimeCounterChange, then the
    // stop with srReachedZero, so its alarm rings); a count-up stops at
    // zero. A count beyond 24854.23:59:59 is refused with EStopWatchError,
    // the count unchanged. The part of a second measured so far is kept.
    void AdjustBy(qint32 deltaSeconds);
    // The desktop's news of the user (see TAwaySignal). The first one
    // suspends a count that is suspended on idle, as the idle time-out
    // would (or pauses it, without auto-resume); while any is on, input does
    // not bring the count back; when the last one ends, a suspended count
    // goes on at once. A count-down that goes on while the user is away
    // counts a sleep in full on waking (whatever MaxSkippedTimerEvents says)
    // and, when its end passed during the sleep, stops with the stop time
    // set to the moment it reached zero. Nothing is counted from going to
    // sleep until waking: the ticks in between belong to the sleep.
    void SetAwaySignal(TAwaySignal signal, bool on);
    bool HasAwaySignal(TAwaySignal signal) const { return (FAwaySignals & signal) != 0; }
    // Whether the count is suspended because the user is away, and for how
    // long so far (0 when not).
    quint32 CurrentAwayMs() const;
    // The time left out by the last suspension that ended with the user's
    // return, and whether the computer slept during it.
    quint32 GetLastAwayMs() const { return FLastAwayMs; }
    bool GetLastAwayAsleep() const { return FLastAwayAsleep; }

    // While running: milliseconds until TimerEvent has a second to count (0
    // when one is due already). Otherwise none, since no time is counted.
    std::optional<quint32> MillisecondsToNextSecond() const;
    // While running: milliseconds since the value became exact (the last
    // second counted, or the start or resume). Otherwise 0: the value holds.
    quint32 MillisecondsSinceValue() const;

    // Whether no input for the options' timeout suspends (or pauses) this
    // count: idle suspension is on and, for a count-down, not switched off.
    bool SuspendsWhenIdle() const
    {
        return FSettings.GetSuspendOnIdle() &&
               (FMode == tmCountUp || FSettings.GetSuspendCountDownOnIdle());
    }

    bool CanStart() const { return FState == wsIdle; }
    bool CanPause() const { return FState == wsRunning || FState == wsSuspended; }
    bool CanResume() const { return FState == wsPaused; }
    bool CanStop() const { return FState != wsIdle; }

    // The count with its name.
    void GetTimeValue(TTimeValue &aTimeValue) const;
    // The whole picture; the stopwatch's name replaces the count's. Does
    // nothing when snapshot is nullptr.
    void GetSnapshot(TStopWatchSnapshot *snapshot) const;

    quint32 GetDays() const { return FCurValue.GetDays(); }
    quint32 GetHours() const { return FCurValue.GetHours(); }
    quint32 GetMinutes() const { return FCurValue.GetMinutes(); }
    quint32 GetSeconds() const { return FCurValue.GetSeconds(); }
    quint32 GetValueAsSeconds() const { return FCurValue.GetValueInSeconds(); }
    quint32 GetValueAsMinutes() const { return FCurValue.GetValueInMinutes(); }
    QString GetValueAsText() const { return FCurValue.GetValueAsText(); }

    TStopWatchMode GetMode() const { return FMode; }
    void SetMode(TStopWatchMode value); // ignored unless wsIdle
    const QString &GetName() const { return FName; }
    void SetName(const QString &value) { FName = value; }
    TWatchState GetState() const { return FState; }
    TDateTime GetStartTime() const { return FStartTime; }
    TDateTime GetStopTime() const { return FStopTime; }
    // The seconds the count began from: the value it was started with, or
    // the one a resumed count first began from. Kept until the next start.
    quint32 GetStartValue() const { return FStartValue; }
    // Set before OnStopped is called; kept until the next stop.
    TStopReason GetStopReason() const { return FStopReason; }

    // After every change of state, except by Reset.
    const TNotifyEvent &GetOnStateChange() const { return FOnStateChange; }
    void SetOnStateChange(TNotifyEvent value) { FOnStateChange = std::move(value); }
    // After the count may have changed: by Reset, at the end of Start and
    // after each counting step.
    const TNotifyEvent &GetOnTimeCounterChange() const { return FOnTimeCounterChange; }
    void SetOnTimeCounterChange(TNotifyEvent value) { FOnTimeCounterChange = std::move(value); }
    // When a count ends: by Stop, or a count-down reaching zero.
    const TNotifyEvent &GetOnStopped() const { return FOnStopped; }
    void SetOnStopped(TNotifyEvent value) { FOnStopped = std::move(value); }
    // When a suspended count goes on because the user is back (after the
    // change of state); GetLastAwayMs tells how long the count stood.
    const TNotifyEvent &GetOnCameBack() const { return FOnCameBack; }
    void SetOnCameBack(TNotifyEvent value) { FOnCameBack = std::move(value); }

private:
    void StopFor(TStopReason reason);
    void SetState(TWatchState value);
    void DoStateChange();
    void DoTimeCounterChange();
    void DoStopped();
    void Notify(const TNotifyEvent &event);
    void Suspend();
    void ResumeFromSuspend();
    // Milliseconds since the user's last input; false when unknown.
    bool GetIdleMilliseconds(quint32 &idle) const;
    void CountElapsed();
    void LeaveForAway();

    const IClock &FClock;
    const IStopWatchSettings &FSettings;

    QString FName;
    TWatchState FState = wsIdle;
    TDateTime FStartTime = 0;
    TDateTime FStopTime = 0;
    quint32 FLastTick = 0;
    TTimeValue FCurValue;
    TNotifyEvent FOnStateChange;
    TNotifyEvent FOnTimeCounterChange;
    TStopWatchMode FMode = tmCountUp;
    TNotifyEvent FOnStopped;
    TStopReason FStopReason = srCommand;
    quint32 FStartValue = 0;

    TNotifyEvent FOnCameBack;
    quint8 FAwaySignals = 0;
    quint32 FAwaySinceTick = 0; // when the present suspension began
    bool FAwayAsleep = false;   // the computer slept during it
    bool FCountSleepInFull = false;
    quint32 FLastAwayMs = 0;
    bool FLastAwayAsleep = false;
};
