#pragma once

#include "core/Clock.h"
#include "core/StopWatchTypes.h"
#include "core/TimeValue.h"

// The portable picture of a stopwatch: a count with its name plus mode,
// state, start time and stop time. A stopwatch starts from one
// (TStopWatch::Start) and writes its own picture into one
// (TStopWatch::GetSnapshot); the resume file stores one.
class TStopWatchSnapshot : public TTimeValue
{
public:
    TStopWatchSnapshot();

    // From another snapshot: mode, times and state first, then the numbers
    // and the name. From a plain TTimeValue: only the numbers and the name;
    // mode, state and times stay as they were.
    void Assign(const TPersistent *source) override;

    // Everything back to a new snapshot: zero count, empty name, tmCountUp,
    // both times 0, wsIdle.
    void Clear() override;

    QString ClassName() const override { return QStringLiteral("TStopWatchSnapshot"); }

    // Persistent properties: those of TTimeValue, then Mode, StartTime,
    // StopTime and State.
    const TPropertyTable *PropertyTable() const override;

    // Setters store the value without any check.
    TStopWatchMode GetMode() const { return FMode; }
    void SetMode(TStopWatchMode value) { FMode = value; }
    TDateTime GetStopTime() const { return FStopTime; }
    void SetStopTime(TDateTime value) { FStopTime = value; }
    TDateTime GetStartTime() const { return FStartTime; } // 0: the count has not begun
    void SetStartTime(TDateTime value) { FStartTime = value; }
    TWatchState GetState() const { return FState; }
    void SetState(TWatchState value) { FState = value; }
    // The seconds the count began from, kept across a resume (not a
    // persistent property); 0: the count begins from its value.
    quint32 GetStartValue() const { return FStartValue; }
    void SetStartValue(quint32 value) { FStartValue = value; }

private:
    TStopWatchMode FMode = tmCountUp;
    TDateTime FStopTime = 0;
    TDateTime FStartTime = 0;
    TWatchState FState = wsIdle;
    quint32 FStartValue = 0;
};
