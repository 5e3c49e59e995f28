#include "core/StopWatchSnapshot.h"

TStopWatchSnapshot::TStopWatchSnapshot()
{
    TStopWatchSnapshot::Clear();
}

void TStopWatchSnapshot::Assign(const TPersistent *source)
{
    if (const auto *other = dynamic_cast<const TStopWatchSnapshot *>(source)) {
        FMode = other->FMode;
        FStopTime = other->FStopTime;
        FStartTime = other->FStartTime;
        FState = other->FState;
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
}
