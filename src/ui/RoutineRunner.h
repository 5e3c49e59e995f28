#pragma once

#include "core/Routine.h"

#include <QObject>
#include <functional>
#include <optional>

class TStopWatch;
class TStopWatchSnapshot;

// Runs a routine on the one stopwatch: starts its first step, and when a
// step ends by itself (a count-down at zero, a count-up at its length)
// starts the next one, or waits for Next when the owner asks so. It has no
// timer of its own: the window hands it the engine's events, and it starts
// each step through the window's start command.
//
// A step stopped by anyone else (the Stop command, a new count) ends the
// routine there.
class TRoutineRunner : public QObject
{
    Q_OBJECT

public:
    // How a step's count is started (the window's start command; it may
    // raise the engine's errors). Whether to wait for Next after a step is
    // asked each time a step ends.
    using TStartCount = std::function<void(const TStopWatchSnapshot &)>;
    using TWaitWanted = std::function<bool()>;

    TRoutineRunner(TStartCount startCount, TWaitWanted waitWanted, QObject *parent = nullptr);

    // Runs routine from its first step; nothing when a count is going on.
    // The start's errors are raised, and no routine runs then.
    void Begin(const TRoutine &routine, const TStopWatch &watch);
    // Takes routine up again at place in its run, for a count that is resumed
    // from an earlier run of the program: the count, which the caller then
    // starts, is named after the step. False, with a line under -log that
    // says why, when routine is gone (nullptr) or no longer has such a step
    // (fewer steps, or the step counts the other way): the count then goes
    // on alone. The name is the routine's as the count recorded it.
    bool Continue(const TRoutine *routine, const QString &name, int place,
                  TStopWatchSnapshot &count);
    // Gives the routine up at once (a continued count that did not start).
    void Abandon() { End(false); }
    // Ends the step in progress and goes on to the next (after the last:
    // the routine ends), or starts the step that waits. False when no
    // routine runs.
    bool Next(TStopWatch &watch);

    bool Active() const { return FRoutine.has_value(); }
    // A step has ended and the next waits for Next.
    bool Waiting() const { return FWaiting; }
    const TRoutine *Routine() const { return FRoutine ? &*FRoutine : nullptr; }
    // The step on display: 0 .. RunLength() - 1 (the one that waits, while
    // Waiting).
    int Position() const { return FPosition; }
    // "Work · 2 of 4": the step and the round (the step among all of them
    // for a routine of one round; the name alone for the last step). Empty
    // when no routine runs.
    QString PositionText() const;

    // The engine's events, as the window receives them.
    void CountChanged(TStopWatch &watch);
    void CountStopped(const TStopWatch &watch);

signals:
    // A step's count is about to start (position 0 .. count - 1 in the run).
    void StepStarting(const QString &routine, const QString &step, int position, int count);
    // A step ended by itself (completed true) or was skipped.
    void StepEnded(const QString &routine, const QString &step, int position, int count,
                   bool completed);
    // The count of the step at position goes on from an earlier run of
    // the program (Continue): no new step starts.
    void StepContinued(const QString &routine, const QString &step, int position, int count);
    // The step at position waits for Next.
    void StepWaiting(const QString &routine, const QString &step, int position, int count);
    // The routine is over: all steps done (completed) or given up.
    void Finished(const QString &routine, bool completed);
    // What PositionText shows may have changed.
    void Changed();

private:
    void StartStep(int position);
    void StepDone(bool completed);
    void End(bool completed);

    TStartCount FStartCount;
    TWaitWanted FWaitWanted;
    std::optional<TRoutine> FRoutine;
    int FPosition = 0;
    bool FWaiting = false;
    bool FStarting = false; // our own start is under way
    bool FSkipping = false; // our own stop is under way
};
