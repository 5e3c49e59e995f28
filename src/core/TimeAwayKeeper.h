#pragma once

#include "core/Clock.h"
#include "core/StopWatchTypes.h"

#include <QtGlobal>
#include <optional>

class TStopWatch;

// What becomes of the time a count stood suspended while the user was away.
enum TAwayChoice : quint8
{
    acLeaveOut, // the count goes on from where it stood
    acCount,    // the time away is added to the count (taken from a count-down)
    acAsk,      // left out at once; the user may count it afterwards
};

// Decides, each time the user comes back to a suspended count, whether the
// time away counts, and carries out the user's later word on it: counting
// the last time away or leaving it out again. The time of one count only:
// a new count forgets the one before's.
//
// The stopwatch is not owned and must outlive the keeper. Counting raises
// the engine's error for a count past its limit (nothing changes then).
class TTimeAwayKeeper
{
public:
    // Absences shorter than this are never asked about, by default.
    static constexpr quint32 ShortAbsenceMs = 60000;

    enum TOutcome : quint8
    {
        aoLeftOut,
        aoCounted,
        aoAsking, // left out until the user says otherwise
    };

    struct TAway
    {
        quint32 Seconds = 0; // whole seconds left out by the suspension
        bool Asleep = false; // the computer slept meanwhile
        TDateTime Ended = 0; // when the user came back
        TOutcome Outcome = aoLeftOut;
    };

    TTimeAwayKeeper(TStopWatch &watch, const IClock &clock);

    // The engine's return from a suspension (its OnCameBack): applies the
    // choice and answers the outcome. An absence shorter than
    // shortAbsenceMs is not asked about: it is left out.
    TOutcome CameBack(TAwayChoice choice, quint32 shortAbsenceMs = ShortAbsenceMs);
    // The engine's change of state: a new count forgets the last away time,
    // the end of a count ends a question.
    void StateChanged();

    // The last time away of this count, if any.
    const std::optional<TAway> &LastAway() const { return FLastAway; }
    bool Asking() const { return FLastAway && FLastAway->Outcome == aoAsking; }

    // Adds the last time away to the count (a count-down taken to zero
    // ends and rings). False when there is none, it counts already or the
    // count has ended.
    bool CountLast();
    // Leaves the last time away out: a question is answered, and time
    // counted before is taken back. False when there is nothing to change.
    bool LeaveOutLast();

private:
    void Apply(qint64 seconds);

    TStopWatch &FWatch;
    const IClock &FClock;
    std::optional<TAway> FLastAway;
    TWatchState FLastState = wsIdle;
};
