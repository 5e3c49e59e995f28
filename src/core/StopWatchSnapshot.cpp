/*
 * Keeps mode, times, state and start value beside the count and name of TTimeValue. Copying and
 * clearing treat these fields here and leave the rest to the base class; the property table
 * extends the base table in the same way. The start value is copied by Assign but has no entry in
 * the table.
 */
#include "core/StopWatchSnapshot.h"

#include "core/PropInfo.h"

TStopWatchSnapshot::TStopWatchSnapshot()
{
    TStopWatchSnapshot::Clear();
}

void TStopWatchSnapshot::Assign(const TPersistent *source)
{
    // The cast also gives nullptr for a null source, which then reaches only the base class.
    if (const auto *other = dynamic_cast<const TStopWatchSnapshot *>(source)) {
        FMode = other->FMode;
        FStopTime = other->FStopTime;
        FStartTime = other->FStartTime;
        FState = other->FState;
        FStartValue = other->FStartValue;
    }
    TTimeValue::Assign(source);
}

void TStopWatchSnapshot::Clear()
{
    TTimeValue::Clear();
    FMode = tmCountUp;
    SetName(QString());
    FStopTime = 0;
    FStartTime = 0;
    FState = wsIdle;
    FStartValue = 0;
}

const TPropertyTable *TStopWatchSnapshot::PropertyTable() const
{
    using T = TStopWatchSnapshot;
    // Built at the first call and shared by all snapshots; being static, it outlives the returned
    // pointer's use.
    static const TPropertyTable table =
        TPropertyTableBuilder<T>(TTimeValue::PropertyTable())
            .Enumeration(QStringLiteral("Mode"), QStringLiteral("TStopWatchMode"),
                         {QStringLiteral("tmCountUp"), QStringLiteral("tmCountDown")}, &T::GetMode,
                         &T::SetMode)
            .Float(QStringLiteral("StartTime"), QStringLiteral("TDateTime"), &T::GetStartTime,
                   &T::SetStartTime)
            .Float(QStringLiteral("StopTime"), QStringLiteral("TDateTime"), &T::GetStopTime,
                   &T::SetStopTime)
            .Enumeration(QStringLiteral("State"), QStringLiteral("TWatchState"),
                         {QStringLiteral("wsIdle"), QStringLiteral("wsRunning"),
                          QStringLiteral("wsPaused"), QStringLiteral("wsSuspended")},
                         &T::GetState, &T::SetState)
            .Build();
    return &table;
}
