/*
 * Drives a routine as a chain of single counts on a stopwatch owned elsewhere. StartStep hands a
 * snapshot to the start callback; the stopwatch's events come back through CountChanged and
 * CountStopped, and StepDone then moves on, waits or calls End. FRoutine holds a copy of the
 * routine and is empty when none runs. FStarting and FSkipping mark stopwatch events that the
 * runner itself causes, so that they are not taken for the user's.
 */
#include "ui/RoutineRunner.h"

#include "core/StopWatch.h"
#include "core/StopWatchSnapshot.h"
#include "platform/BackendChoice.h"

#include <QTimer>
#include <cstdio>

namespace {

// A line on standard error under -log.
void Log(const QString &line)
{
    if (!TBackendChoice::LoggingEnabled())
        return;
    std::fprintf(stderr, "vazivazor: routine: %s\n", qUtf8Printable(line));
    std::fflush(stderr);
}

} // namespace

TRoutineRunner::TRoutineRunner(TStartCount startCount, TWaitWanted waitWanted, QObject *parent)
    : QObject(parent), FStartCount(std::move(startCount)), FWaitWanted(std::move(waitWanted))
{}

void TRoutineRunner::Begin(const TRoutine &routine, const TStopWatch &watch)
{
    if (!watch.CanStart() || routine.RunLength() == 0)
        return;
    // A routine can still be held while no count runs, for instance when it waits for Next; it is
    // reported as finished, not completed, before the new one replaces it.
    if (FRoutine)
        End(false);
    FRoutine = routine;
    StartStep(0);
}

bool TRoutineRunner::Continue(const TRoutine *routine, const QString &name, int place,
                              TStopWatchSnapshot &count)
{
    const QString head = QStringLiteral("\"%1\" is not continued: ").arg(name);
    if (!routine) {
        Log(head + QStringLiteral("there is no such routine now; the count goes on alone"));
        return false;
    }
    // Place counts from 0 and the log from 1: place 2 is logged as step 3. All checks come before
    // End, so a refusal leaves a routine already held untouched.
    if (place < 0 || place >= routine->RunLength()) {
        Log(head + QStringLiteral("it has no step %1 now; the count goes on alone").arg(place + 1));
        return false;
    }
    const TRoutineStep &step = routine->StepOfRun(place);
    if (step.Mode != count.GetMode()) {
        Log(head + QStringLiteral("its step %1 (%2) now counts the other way; the count goes on "
                                  "alone")
                       .arg(place + 1)
                       .arg(step.Name));
        return false;
    }
    if (FRoutine)
        End(false);
    FRoutine = *routine;
    FPosition = place;
    FWaiting = false;
    count.SetName(step.Name);
    Log(QStringLiteral("\"%1\" goes on at step %2 of %3 (%4)")
            .arg(routine->Name)
            .arg(place + 1)
            .arg(routine->RunLength())
            .arg(step.Name));
    emit StepContinued(FRoutine->Name, step.Name, place, FRoutine->RunLength());
    emit Changed();
    return true;
}

bool TRoutineRunner::Next(TStopWatch &watch)
{
    if (!FRoutine)
        return false;
    // The finished step was already reported and FPosition already points to the waiting one, so
    // it only needs starting.
    if (FWaiting) {
        FWaiting = false;
        StartStep(FPosition);
        return true;
    }
    if (watch.CanStop()) {
        // Without this flag CountStopped would take the stop for the user's and end the routine,
        // leaving StepDone none to advance.
        FSkipping = true;
        watch.Stop();
        FSkipping = false;
    }
    StepDone(false);
    return true;
}

QString TRoutineRunner::PositionText() const
{
    if (!FRoutine)
        return {};
    const TRoutineStep &step = FRoutine->StepOfRun(FPosition);
    const int round = FRoutine->RoundOfRun(FPosition);
    if (round == 0)
        return step.Name;
    //: The step of a routine on display and where it stands: "Work · 2 of 4"
    //: (the round, or the step when the routine has one round).
    return tr("%1 · %2 of %3")
        .arg(step.Name)
        .arg(FRoutine->Rounds > 1 ? round : FPosition + 1)
        .arg(FRoutine->Rounds > 1 ? int(FRoutine->Rounds) : int(FRoutine->Steps.size()));
}

void TRoutineRunner::CountChanged(TStopWatch &watch)
{
    if (!FRoutine || FWaiting || FStarting || watch.GetState() == wsIdle ||
        watch.GetMode() != tmCountUp)
        return;
    // Only count-up steps need this check, as a count-down ends itself at zero. At least, not
    // exactly, the length: an update may arrive after that second has passed.
    if (watch.GetValueAsSeconds() >= FRoutine->StepOfRun(FPosition).Seconds)
        watch.EndAtLength();
}

void TRoutineRunner::CountStopped(const TStopWatch &watch)
{
    if (!FRoutine || FSkipping || FStarting || FWaiting)
        return;
    const TStopWatch::TStopReason reason = watch.GetStopReason();
    const bool byItself = (reason == TStopWatch::srReachedZero && watch.GetMode() == tmCountDown) ||
                          reason == TStopWatch::srReachedEnd;
    if (!byItself) {
        End(false); // stopped by the user: the routine ends with the step
        return;
    }
    StepDone(true);
}

void TRoutineRunner::StepDone(bool completed)
{
    const TRoutineStep step = FRoutine->StepOfRun(FPosition);
    const int count = FRoutine->RunLength();
    emit StepEnded(FRoutine->Name, step.Name, FPosition, count, completed);
    // In a run of 4, position 3 is the last: 3 + 1 reaches 4 and the routine completes.
    if (FPosition + 1 >= count) {
        End(true);
        return;
    }
    ++FPosition;
    // A skipped step never waits, since the user has just asked for the next one.
    if (completed && FWaitWanted && FWaitWanted()) {
        FWaiting = true;
        emit StepWaiting(FRoutine->Name, FRoutine->StepOfRun(FPosition).Name, FPosition, count);
        emit Changed();
        return;
    }
    // From the event loop: the engine and the window finish the end of the
    // step (alarm, journal, resume file) before the next count starts.
    const QString name = FRoutine->Name;
    const int position = FPosition;
    QTimer::singleShot(0, this, [this, name, position] {
        // Before the timer fires the routine may have ended or Next may have moved on; a changed
        // position then makes this call do nothing.
        if (FRoutine && FRoutine->Name == name && FPosition == position && !FWaiting)
            StartStep(position);
    });
}

void TRoutineRunner::StartStep(int position)
{
    FPosition = position;
    const TRoutineStep &step = FRoutine->StepOfRun(position);
    TStopWatchSnapshot snapshot;
    snapshot.SetMode(step.Mode);
    snapshot.SetValueInSeconds(step.Mode == tmCountDown ? step.Seconds : 0);
    snapshot.SetName(step.Name);
    emit StepStarting(FRoutine->Name, step.Name, position, FRoutine->RunLength());
    emit Changed();
    FStarting = true;
    try {
        FStartCount(snapshot);
    } catch (...) {
        FStarting = false;
        // A failed start leaves no routine active, and the error still reaches the caller.
        End(false);
        throw;
    }
    FStarting = false;
}

void TRoutineRunner::End(bool completed)
{
    if (!FRoutine)
        return;
    // The name is copied and the state cleared before the signals, so receivers of Finished
    // already see no active routine.
    const QString name = FRoutine->Name;
    FRoutine.reset();
    FWaiting = false;
    FPosition = 0;
    emit Finished(name, completed);
    emit Changed();
}
