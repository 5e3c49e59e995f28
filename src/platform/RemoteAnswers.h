#pragma once

#include "core/StopWatchTypes.h"
#include "core/TimeAwayKeeper.h"
#include "platform/RemoteProtocol.h"

// The remote protocol's numbers for the timer's own states and directions.

constexpr quint32 RemoteStateAnswer(TWatchState state)
{
    switch (state) {
    case wsIdle:
        return RemoteProtocol::rsIdle;
    case wsRunning:
        return RemoteProtocol::rsRunning;
    case wsPaused:
        return RemoteProtocol::rsPaused;
    case wsSuspended:
        return RemoteProtocol::rsSuspended;
    }
    return RemoteProtocol::AnswerUnknown;
}

constexpr quint32 RemoteDirectionAnswer(TStopWatchMode mode)
{
    switch (mode) {
    case tmCountUp:
        return RemoteProtocol::rdUp;
    case tmCountDown:
        return RemoteProtocol::rdDown;
    }
    return RemoteProtocol::AnswerUnknown;
}

// The direction argument of the set-direction command; false for any other
// number (the command then does nothing).
constexpr bool RemoteDirectionToMode(quint32 argument, TStopWatchMode &mode)
{
    if (argument == RemoteProtocol::rdUp)
        mode = tmCountUp;
    else if (argument == RemoteProtocol::rdDown)
        mode = tmCountDown;
    else
        return false;
    return true;
}

// What became of the last time away of a count: none while one is under
// way or the count has had none.
inline quint32 RemoteAwayChoiceAnswer(const TTimeAwayKeeper *keeper, bool away)
{
    if (away || !keeper || !keeper->LastAway())
        return RemoteProtocol::raNone;
    switch (keeper->LastAway()->Outcome) {
    case TTimeAwayKeeper::aoLeftOut:
        return RemoteProtocol::raLeftOut;
    case TTimeAwayKeeper::aoCounted:
        return RemoteProtocol::raCounted;
    case TTimeAwayKeeper::aoAsking:
        return RemoteProtocol::raAsking;
    }
    return RemoteProtocol::raNone;
}
