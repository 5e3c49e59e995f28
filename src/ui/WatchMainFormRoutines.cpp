/*
 * Connects the routine runner to the main window, so that its signals name the routine in the
 * journal, prepare the alarm's notice, run the event commands and refresh the status bar. A start
 * goes from the library through StartRoutine into the runner, which calls back into the window's
 * StopWatchStart to begin a count. WireRoutines creates both the library and the runner, so it has
 * to run before StartRoutine or NextRoutineStep.
 */
#include "config/StopWatchConfig.h"
#include "core/Exceptions.h"
#include "core/MessageText.h"
#include "core/StopWatch.h"
#include "core/StopWatchSnapshot.h"
#include "journal/JournalRecorder.h"
#include "options/StopWatchOptions.h"
#include "ui/AlertController.h"
#include "ui/EventCommands.h"
#include "ui/RoutineEditor.h"
#include "ui/RoutineLibrary.h"
#include "ui/RoutineRunner.h"
#include "ui/StatusPane.h"
#include "ui/WatchMainForm.h"

#include <QAction>
#include <QMenu>

// The routines: the library of them, and the runner that drives the engine
// step by step through the window's start command. The runner hears the
// engine's events from the window's handlers; the alarm tells of each
// step's end, the journal names each step's entry, the status bar shows the
// step.
void TWatchMainForm::WireRoutines()
{
    FRoutines = new TRoutineLibrary(FConfig.UserRoutinesFilename(), FConfig.CanWriteConfig(), this);
    // Queued, so the error is shown from the event loop and not in the middle of the library call
    // that reports it.
    connect(FRoutines, &TRoutineLibrary::Problem, this, &TWatchMainForm::ShowError,
            Qt::QueuedConnection);
    // Both callbacks go back to the window. The second reads the option at each call, so a changed
    // setting counts without building a new runner.
    FRoutineRunner = new TRoutineRunner(
        [this](const TStopWatchSnapshot &snapshot) { StopWatchStart(&snapshot); },
        [this] { return FOptions.Alarm().GetWaitForNextStep(); }, this);

    connect(FRoutineRunner, &TRoutineRunner::StepStarting, this,
            [this](const QString &routine, const QString &, int position, int) {
                FJournal->SetRoutineName(routine);
                // The alarm of the step before rings on into this one.
                if (position > 0)
                    FAlert->KeepRingingIntoNextCount();
            });
    connect(FRoutineRunner, &TRoutineRunner::StepEnded, this,
            [this](const QString &routine, const QString &step, int position, int count,
                   bool completed) {
                // A step that was not completed leaves the alert's next notice as it was.
                if (!completed)
                    return;
                TAlertController::TStepNotice notice;
                // Positions count from 0. With a count of 3, position 2 gives 3 >= 3 and the
                // notice closes the routine; position 1 gives 2 >= 3, which is false, so the step
                // at position 2 is named as next.
                if (position + 1 >= count) {
                    notice.Summary = tr("%1 is done").arg(routine);
                    notice.Body = tr("The last step, %1, has ended.").arg(step);
                    notice.RoutineEnd = true;
                } else {
                    // Used without a null check: the runner must still hold its routine while it
                    // emits StepEnded.
                    const TRoutine *running = FRoutineRunner->Routine();
                    const QString next = running->StepOfRun(position + 1).Name;
                    notice.Summary = tr("%1 has ended").arg(step);
                    if (FOptions.Alarm().GetWaitForNextStep()) {
                        notice.Body = tr("%1: %2 is next.").arg(routine, next);
                        //: The notification's button that starts the next step of a
                        //: routine: "Start Break".
                        notice.NextCaption = tr("Start %1").arg(next);
                    } else {
                        notice.Body = tr("%1: %2 begins now.").arg(routine, next);
                    }
                }
                // With the instance id "Tea", "Break has ended" becomes "Tea: Break has ended".
                if (!FConfig.ForceInstanceID().isEmpty())
                    notice.Summary =
                        FConfig.ForceInstanceID() + QStringLiteral(": ") + notice.Summary;
                FAlert->SetNextNotice(notice);
            });
    connect(FRoutineRunner, &TRoutineRunner::StepContinued, this,
            [this](const QString &routine) { FJournal->SetRoutineName(routine); });
    connect(FRoutineRunner, &TRoutineRunner::Finished, this,
            [this] { FJournal->SetRoutineName(QString()); });
    // The user's command for a routine's step, and the routine's name in
    // the events of its counts.
    connect(FRoutineRunner, &TRoutineRunner::StepStarting, FEventCommands,
            &TEventCommands::RoutineStepStarted);
    connect(FRoutineRunner, &TRoutineRunner::StepContinued, FEventCommands,
            &TEventCommands::RoutineStepContinued);
    connect(FRoutineRunner, &TRoutineRunner::Finished, FEventCommands,
            &TEventCommands::RoutineEnded);
    connect(FRoutineRunner, &TRoutineRunner::Changed, this, &TWatchMainForm::ShowRoutineStep);
    connect(FAlert, &TAlertController::NextStepRequested, this,
            [this] { RunGuarded([this] { NextRoutineStep(); }); });

    auto *editRoutines = new QAction(tr("Rout&ines..."), this);
    editRoutines->setObjectName(QStringLiteral("aRoutines"));
    menuOptions->insertAction(aHistory, editRoutines);
    connect(editRoutines, &QAction::triggered, this, [this] {
        TRoutineEditor editor(*FRoutines, this);
        editor.exec();
    });
}

// An empty position text means there is no step to show. The routine and version panes share that
// one test, so exactly one of them is set visible; the remote side is notified in either case.
void TWatchMainForm::ShowRoutineStep()
{
    const QString text = FRoutineRunner->PositionText();
    spRoutine->SetCaption(FRoutineRunner->Waiting() ? tr("Next: %1").arg(text) : text);
    spRoutine->setVisible(!text.isEmpty());
    spVersion->setVisible(text.isEmpty());
    NotifyRemote();
}

void TWatchMainForm::StartRoutine(const QString &name)
{
    if (WaitingForStartValue())
        throw ERemoteBusy(tr("VaziVazor is waiting for the user to set the timer value; try "
                             "again once the dialog is closed."));
    const TRoutine *routine = FRoutines->Find(name);
    if (!routine)
        throw EStopWatchError(tr("There is no routine named \"%1\".").arg(QuotedExcerpt(name)));
    // Find returns a pointer, so Begin gets a copy that does not depend on the library's entry
    // staying in place.
    const TRoutine copy = *routine;
    FRoutineRunner->Begin(copy, *FStopWatch);
}

// Can be asked before WireRoutines has made the runner; the answer is then an empty string.
QString TWatchMainForm::RoutineStep() const
{
    return FRoutineRunner ? FRoutineRunner->PositionText() : QString();
}

bool TWatchMainForm::NextRoutineStep()
{
    return FRoutineRunner->Next(*FStopWatch);
}
