/*
 * Turns the events of a count into runs of the user's commands. An event goes through Fire, which
 * drops it when it has no command, parks it in FWaiting while the journal still owes an entry id,
 * or hands it to Run with its variables. SetEntryId, the wait timer or a later event that need not
 * wait empties the queue through RunWaiting. A try skips the queue and goes straight to Run with
 * sample values. FRuns keeps what each run was for until RunFinished reports its end.
 */
#include "ui/EventCommands.h"

#include "core/StopWatch.h"
#include "options/EventCommandOptions.h"
#include "platform/BackendChoice.h"
#include "platform/CommandRunner.h"

#include <QDir>
#include <QTimer>
#include <cstdio>

namespace {

// Stands in FRuns where an event would; events serve as array indexes from 0, so a negative number
// cannot be mistaken for one.
constexpr int TryRun = -1;

QString Variable(const char *name, const QString &value)
{
    return QString::fromLatin1(name) + u'=' + value;
}

// The words are part of what the user's commands compare with, so they are not translated. A value
// outside the cases reads as idle.
QString StateName(TWatchState state)
{
    switch (state) {
    case wsRunning:
        return QStringLiteral("running");
    case wsPaused:
        return QStringLiteral("paused");
    case wsSuspended:
        return QStringLiteral("suspended");
    case wsIdle:
        break;
    }
    return QStringLiteral("idle");
}

QString DirectionName(TStopWatchMode mode)
{
    return mode == tmCountDown ? QStringLiteral("down") : QStringLiteral("up");
}

// A line on standard error: failures always, the rest under -log.
void Tell(const QString &line, bool failure)
{
    if (!failure && !TBackendChoice::LoggingEnabled())
        return;
    std::fprintf(stderr, "vazivazor: %s\n", qUtf8Printable(line));
    std::fflush(stderr);
}

} // namespace

TEventCommands::TEventCommands(const TEventCommandOptions &options, TWatchSource watch,
                               QObject *parent)
    : QObject(parent), FOptions(options), FWatch(std::move(watch))
{}

TEventCommands::~TEventCommands() = default;

// --- Events ---------------------------------------------------------------------

void TEventCommands::StateChanged(const TStopWatch &watch)
{
    // The new state is remembered before the early return, so idle is noted too and the next
    // running state counts as a start. A repeated state fires nothing.
    const TWatchState previous = FLastState;
    const TWatchState state = watch.GetState();
    FLastState = state;
    if (state == previous || state == wsIdle) // the end of a count comes with CountStopped
        return;
    // The order of the tests decides. Leaving idle is a start whatever the new state; suspended to
    // paused is a pause, not a return; only what is left, paused to running, is a resume. So
    // running, suspended, running gives teAway and then teBack.
    if (previous == wsIdle)
        Fire(teStart, watch);
    else if (state == wsPaused)
        Fire(tePause, watch);
    else if (state == wsSuspended)
        Fire(teAway, watch);
    else if (previous == wsSuspended)
        Fire(teBack, watch);
    else
        Fire(teResume, watch);
}

void TEventCommands::CountStopped(const TStopWatch &watch)
{
    // Kept in step here as well, so a StateChanged that reports the same state after this call
    // fires nothing.
    FLastState = watch.GetState();
    // Fired before the id is dropped, because the stop command still reports it. If commands wait,
    // the id to come belongs to the count that just ended, so RunWaiting clears it after use.
    Fire(watch.GetStopReason() == TStopWatch::srReachedZero ? teReachedZero : teStop, watch);
    // The next count has an entry of its own.
    if (FWaiting.empty())
        FEntryId = 0;
    else
        FEndAfterWaiting = true;
}

void TEventCommands::WarningGiven(const TStopWatch &watch)
{
    Fire(teWarning, watch);
}

void TEventCommands::SetEntryId(qint64 id)
{
    if (id == 0)
        return;
    // Stored before the queue runs, since RunWaiting reads the id from here.
    FEntryId = id;
    if (!FWaiting.empty())
        RunWaiting();
}

// The commands that waited for the entry's id, with the id now known (or
// none, when the journal did not answer in time).
void TEventCommands::RunWaiting()
{
    // A timer left running would cut short the wait of commands queued later, as Fire does not
    // restart an active one.
    if (FEntryIdWait)
        FEntryIdWait->stop();
    const QString entryId =
        Variable("VAZIVAZOR_ENTRY_ID", FEntryId != 0 ? QString::number(FEntryId) : QString());
    std::vector<TWaitingRun> waiting;
    // The queue is emptied before the first command starts, so anything queued during the loop
    // goes into a fresh list and cannot disturb it.
    waiting.swap(FWaiting);
    for (TWaitingRun &run : waiting) {
        // Only the id is replaced. The other variables keep the values they had when the event
        // happened, up to two seconds ago.
        for (QString &variable : run.Variables)
            if (variable.startsWith(QLatin1String("VAZIVAZOR_ENTRY_ID=")))
                variable = entryId;
        Run(run.Event, run.Command, run.Variables, false);
    }
    // CountStopped left this to be done once the ended count's commands had their id; otherwise
    // the next count's first commands would carry it.
    if (FEndAfterWaiting) {
        FEntryId = 0;
        FEndAfterWaiting = false;
    }
}

void TEventCommands::RoutineStepStarted(const QString &routine, const QString &step, int index,
                                        int count)
{
    RoutineStepContinued(routine, step, index, count); // the names, then the command
    // With no stopwatch there are no values to report: the names stay set for later events, but no
    // command runs.
    if (const TStopWatch *watch = FWatch ? FWatch() : nullptr)
        Fire(teRoutineStep, *watch);
}

void TEventCommands::RoutineStepContinued(const QString &routine, const QString &step, int index,
                                          int count)
{
    FRoutine = routine;
    FStep = step;
    FStepIndex = index;
    FStepCount = count;
}

void TEventCommands::RoutineEnded()
{
    FRoutine.clear();
    FStep.clear();
    // -1 means no routine, since 0 is already the first step; Variables tests for this.
    FStepIndex = -1;
    FStepCount = 0;
}

void TEventCommands::Fire(TTimerEvent event, const TStopWatch &watch)
{
    const QString &command = FOptions.GetCommand(event);
    if (command.isEmpty())
        return;
    // A command waits only if the id is unknown, a source was set and it says that the entry is
    // still to come. Without a source, commands run at once with an empty id.
    if (FEntryId == 0 && FEntryPending && FEntryPending()) {
        // The variables are taken now, so the command later tells the moment of the event and not
        // that of its start.
        FWaiting.push_back({event, command, Variables(event, watch)});
        if (!FEntryIdWait) {
            FEntryIdWait = new QTimer(this);
            FEntryIdWait->setSingleShot(true);
            connect(FEntryIdWait, &QTimer::timeout, this, &TEventCommands::RunWaiting);
        }
        // The wait counts from the first command in the queue and is not extended by later ones:
        // events at 0 and 1500 ms both run at 2000 ms at the latest.
        if (!FEntryIdWait->isActive())
            FEntryIdWait->start(EntryIdWaitMs);
        return;
    }
    // Reached when the journal no longer owes an entry but gave no id. The variables below are
    // built after this call, which may clear the id of an ended count.
    if (!FWaiting.empty())
        RunWaiting(); // the earlier events' commands first
    Run(event, command, Variables(event, watch), false);
}

QStringList TEventCommands::Variables(TTimerEvent event, const TStopWatch &watch) const
{
    // Every name is in the list even when it has no value, and Try gives the same names, so a
    // command meets the same set both ways. The step number counts from 1: index 0 of 3 steps
    // gives "1" and "3".
    const bool inRoutine = FStepIndex >= 0;
    return {
        Variable("VAZIVAZOR_EVENT", TimerEventName(event)),
        Variable("VAZIVAZOR_VALUE", QString::number(watch.GetValueAsSeconds())),
        Variable("VAZIVAZOR_VALUE_TEXT", watch.GetValueAsText()),
        Variable("VAZIVAZOR_START_VALUE", QString::number(watch.GetStartValue())),
        Variable("VAZIVAZOR_NAME", FInstanceName.isEmpty() ? watch.GetName() : FInstanceName),
        Variable("VAZIVAZOR_DIRECTION", DirectionName(watch.GetMode())),
        Variable("VAZIVAZOR_STATE", StateName(watch.GetState())),
        Variable("VAZIVAZOR_ROUTINE", FRoutine),
        Variable("VAZIVAZOR_STEP", FStep),
        Variable("VAZIVAZOR_STEP_NUMBER", inRoutine ? QString::number(FStepIndex + 1) : QString()),
        Variable("VAZIVAZOR_STEP_COUNT", inRoutine ? QString::number(FStepCount) : QString()),
        Variable("VAZIVAZOR_ENTRY_ID", FEntryId != 0 ? QString::number(FEntryId) : QString()),
        Variable("VAZIVAZOR_TRY", QString()),
    };
}

// --- Trying a command -----------------------------------------------------------

quint64 TEventCommands::Try(TTimerEvent event, const QString &command)
{
    const bool routine = event == teRoutineStep;
    const bool ended = event == teStop || event == teReachedZero;
    // The state the event would leave behind: a warning or a routine step happens while running,
    // an end leaves the count idle.
    const TWatchState state = ended              ? wsIdle
                              : event == tePause ? wsPaused
                              : event == teAway  ? wsSuspended
                                                 : wsRunning;
    // A count-down from 600 s caught halfway, or at 0 when it has run out, so that the value, its
    // text and the start value agree.
    const quint32 value = event == teReachedZero ? 0 : 300;
    //: A timer name that "Try it" gives the command (VAZIVAZOR_NAME).
    const QString name = FInstanceName.isEmpty() ? tr("Sample timer") : FInstanceName;
    const QStringList variables = {
        Variable("VAZIVAZOR_EVENT", TimerEventName(event)),
        Variable("VAZIVAZOR_VALUE", QString::number(value)),
        Variable("VAZIVAZOR_VALUE_TEXT", SecondsToText(value)),
        Variable("VAZIVAZOR_START_VALUE", QStringLiteral("600")),
        Variable("VAZIVAZOR_NAME", name),
        Variable("VAZIVAZOR_DIRECTION", DirectionName(tmCountDown)),
        Variable("VAZIVAZOR_STATE", StateName(state)),
        //: A routine name that "Try it" gives the command (VAZIVAZOR_ROUTINE).
        Variable("VAZIVAZOR_ROUTINE", routine ? tr("Sample routine") : QString()),
        //: A routine step name that "Try it" gives the command (VAZIVAZOR_STEP).
        Variable("VAZIVAZOR_STEP", routine ? tr("Sample step") : QString()),
        Variable("VAZIVAZOR_STEP_NUMBER", routine ? QStringLiteral("1") : QString()),
        Variable("VAZIVAZOR_STEP_COUNT", routine ? QStringLiteral("3") : QString()),
        Variable("VAZIVAZOR_ENTRY_ID", QString()),
        Variable("VAZIVAZOR_TRY", QStringLiteral("1")),
    };
    // Goes past Fire, so the text being tried need not be in the options and never waits for an
    // entry id.
    return Run(event, command, variables, true);
}

// --- Running --------------------------------------------------------------------

TCommandRunner &TEventCommands::EnsureRunner()
{
    // Connected just once, at creation; a connection for each run would report every end several
    // times. As a child of this object the runner is freed with it.
    if (!FRunner) {
        FRunner = new TCommandRunner(this);
        connect(FRunner, &TCommandRunner::Finished, this, &TEventCommands::RunFinished);
    }
    return *FRunner;
}

quint64 TEventCommands::Run(TTimerEvent event, const QString &command, const QStringList &variables,
                            bool isTry)
{
    TCommandRunner &runner = EnsureRunner();
    // Set before each run, so a changed time limit holds from the next command on; 30 s becomes
    // 30000 ms.
    runner.SetTimeoutMs(int(FOptions.GetTimeoutSeconds() * 1000));
    TCommandRunner::TRequest request;
    request.Command = command;
    request.Environment = variables;
    request.WorkingDirectory = QDir::homePath();
    request.CaptureOutput = isTry;
    const quint64 run = runner.Run(request);
    // Entered before the line is told, because RunLabel looks the run up here.
    FRuns[run] = isTry ? TryRun : int(event);
    if (const qint64 pid = runner.Pid(run))
        Tell(QStringLiteral("%1: started (process %2)").arg(RunLabel(run)).arg(pid), false);
    return run;
}

QString TEventCommands::RunLabel(quint64 run) const
{
    // A run that is not in the map is labelled like a try, so no made-up event is named.
    const auto it = FRuns.find(run);
    if (it == FRuns.end() || it->second == TryRun)
        return QStringLiteral("tried command");
    return QStringLiteral("%1 command").arg(TimerEventName(TTimerEvent(it->second)));
}

void TEventCommands::RunFinished(quint64 run, const TCommandResult &result)
{
    // Label and kind are read before the entry is erased. The count test comes first because at()
    // throws for an unknown run.
    const QString label = RunLabel(run);
    const bool isTry = FRuns.count(run) != 0 && FRuns.at(run) == TryRun;
    FRuns.erase(run);
    // A command the user tries shows its end in the dialog.
    Tell(QStringLiteral("%1: %2").arg(label, result.Describe(FRunner->TimeoutMs())),
         !isTry && !result.Succeeded());
    if (isTry)
        emit TryFinished(run, result);
}
