/*
 * Turns the engine's last suspension into a record, and adds that time to the count or takes it
 * back on request. CameBack writes the record, StateChanged drops it or closes its question, and
 * CountLast and LeaveOutLast both change the count through Apply. The record's Outcome says
 * whether its seconds are in the count, which keeps them from being added or removed twice.
 */
#include "core/TimeAwayKeeper.h"

#include "core/StopWatch.h"

TTimeAwayKeeper::TTimeAwayKeeper(TStopWatch &watch, const IClock &clock)
    : FWatch(watch), FClock(clock), FLastState(watch.GetState())
{}

TTimeAwayKeeper::TOutcome TTimeAwayKeeper::CameBack(TAwayChoice choice, quint32 shortAbsenceMs)
{
    TAway away;
    away.Seconds = FWatch.GetLastAwayMs() / 1000u;
    away.Asleep = FWatch.GetLastAwayAsleep();
    away.Ended = FClock.Now();
    // Tested on milliseconds, not on the whole seconds kept: with the default limit, 59999 ms is
    // short while 60000 ms can be asked about.
    const bool shortAbsence = FWatch.GetLastAwayMs() < shortAbsenceMs;
    away.Outcome = aoLeftOut;
    if (choice == acAsk && !shortAbsence)
        away.Outcome = aoAsking;
    FLastAway = away;
    if (choice == acCount && away.Seconds > 0)
        CountLast();
    return FLastAway->Outcome;
}

void TTimeAwayKeeper::StateChanged()
{
    const TWatchState state = FWatch.GetState();
    if (FLastState == wsIdle && state != wsIdle)
        FLastAway.reset(); // a new count
    else if (state == wsIdle && FLastAway && FLastAway->Outcome == aoAsking)
        FLastAway->Outcome = aoLeftOut;
    FLastState = state;
}

bool TTimeAwayKeeper::CountLast()
{
    if (!FLastAway || FLastAway->Outcome == aoCounted || !FWatch.CanStop())
        return false;
    // Counted before the count changes: a count-down taken to zero ends
    // with its time away counted, not as an open question.
    const TOutcome before = FLastAway->Outcome;
    FLastAway->Outcome = aoCounted;
    try {
        Apply(FLastAway->Seconds);
    } catch (...) {
        FLastAway->Outcome = before;
        throw;
    }
    return true;
}

bool TTimeAwayKeeper::LeaveOutLast()
{
    if (!FLastAway)
        return false;
    if (FLastAway->Outcome == aoAsking) {
        FLastAway->Outcome = aoLeftOut;
        return true;
    }
    if (FLastAway->Outcome != aoCounted || !FWatch.CanStop())
        return false;
    // Marked only after Apply returns, so an exception leaves the time recorded as counted.
    Apply(-qint64(FLastAway->Seconds));
    FLastAway->Outcome = aoLeftOut;
    return true;
}

void TTimeAwayKeeper::Apply(qint64 seconds)
{
    // A count-down runs the other way: 90 seconds away become AdjustBy(-90), and the -90 from
    // LeaveOutLast becomes +90.
    if (FWatch.GetMode() == tmCountDown)
        seconds = -seconds;
    seconds = qBound(qint64(-0x7FFFFFFF), seconds, qint64(0x7FFFFFFF));
    FWatch.AdjustBy(static_cast<qint32>(seconds));
}
