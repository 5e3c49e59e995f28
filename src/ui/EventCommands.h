#pragma once

#include "core/StopWatchTypes.h"
#include "options/TimerEvent.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <vector>

class QTimer;
class TCommandRunner;
class TEventCommandOptions;
class TStopWatch;
struct TCommandResult;

// Runs the user's command for each event of a count (start, pause, resume,
// away, back, stop, reached zero, the alarm's warning, a routine's step),
// as the options give them. The window hands it the engine's events; it
// tells the commands what happened in environment variables (VAZIVAZOR_*),
// never in the command text. Nothing waits for a command; one that fails,
// cannot start or overruns its time is told in one line on standard error,
// and with -log every run is.
//
// Nothing is made and nothing runs while no command is set: the runner comes
// with the first command.
class TEventCommands : public QObject
{
    Q_OBJECT

public:
    // The stopwatch whose values a routine's step reports.
    using TWatchSource = std::function<const TStopWatch *()>;

    // options and the stopwatch behind watch must outlive this object.
    TEventCommands(const TEventCommandOptions &options, TWatchSource watch,
                   QObject *parent = nullptr);
    ~TEventCommands() override;

    // The -id of the instance: the name commands get, before a preset's.
    void SetInstanceName(const QString &name) { FInstanceName = name; }

    // The engine's events.
    void StateChanged(const TStopWatch &watch);
    void CountStopped(const TStopWatch &watch);
    // The alarm's warning was given.
    void WarningGiven(const TStopWatch &watch);
    // The journal's entry of the count under way; 0 (none yet, or the entry
    // was closed) keeps the last one for the count's remaining events.
    void SetEntryId(qint64 id);
    // Answers whether the journal is still to write the entry of the count
    // under way (while it checks its file): the commands then wait for the
    // entry's id, EntryIdWaitMs at the most, and run in their order.
    using TEntryPending = std::function<bool()>;
    void SetEntryPendingSource(TEntryPending source) { FEntryPending = std::move(source); }
    static constexpr int EntryIdWaitMs = 2000;

    // The command for that event with sample values (VAZIVAZOR_TRY=1), its
    // output captured; answers the run, whose end comes with TryFinished.
    quint64 Try(TTimerEvent event, const QString &command);

    // The runner, once a command has run; nullptr before.
    TCommandRunner *Runner() const { return FRunner; }

public slots:
    // A step of a routine begins: runs the routine-step command; until
    // RoutineEnded, every event names the routine and the step. index
    // counts from 0, count is the routine's number of steps.
    void RoutineStepStarted(const QString &routine, const QString &step, int index, int count);
    // The same names for a step whose count goes on from an earlier run of
    // the program; its command is not run again.
    void RoutineStepContinued(const QString &routine, const QString &step, int index, int count);
    void RoutineEnded();

signals:
    void TryFinished(quint64 run, const TCommandResult &result);

private:
    void Fire(TTimerEvent event, const TStopWatch &watch);
    QStringList Variables(TTimerEvent event, const TStopWatch &watch) const;
    quint64 Run(TTimerEvent event, const QString &command, const QStringList &variables,
                bool isTry);
    QString RunLabel(quint64 run) const;
    void RunFinished(quint64 run, const TCommandResult &result);
    TCommandRunner &EnsureRunner();
    void RunWaiting();

    const TEventCommandOptions &FOptions;
    TWatchSource FWatch;
    TCommandRunner *FRunner = nullptr;
    QString FInstanceName;
    TWatchState FLastState = wsIdle;
    qint64 FEntryId = 0;
    QString FRoutine;
    QString FStep;
    int FStepIndex = -1;
    int FStepCount = 0;
    // The event of each run going (the tries under -1).
    std::map<quint64, int> FRuns;
    // Commands that wait for the journal's entry id.
    struct TWaitingRun
    {
        TTimerEvent Event;
        QString Command;
        QStringList Variables;
    };
    TEntryPending FEntryPending;
    std::vector<TWaitingRun> FWaiting;
    QTimer *FEntryIdWait = nullptr;
    bool FEndAfterWaiting = false; // the count ended while commands waited
};
