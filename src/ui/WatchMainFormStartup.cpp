// Start-up steps, the resume file, the close sequence, and the starts from
// a given value.

#include "config/LapFile.h"
#include "config/StopWatchConfig.h"
#include "core/DurationText.h"
#include "core/Exceptions.h"
#include "core/StopWatch.h"
#include "core/StopWatchSnapshot.h"
#include "journal/JournalRecorder.h"
#include "options/StopWatchOptions.h"
#include "ui/GatheredErrors.h"
#include "ui/LapPanel.h"
#include "ui/RoutineLibrary.h"
#include "ui/RoutineRunner.h"
#include "ui/TimerSetForm.h"
#include "ui/WatchMainForm.h"

#include <QScopedValueRollback>

namespace {

const char *const ResumeQuestion = QT_TRANSLATE_NOOP(
    "TWatchMainForm", "<b>Resume file detected.</b> Start stopwatch from previously saved value?");
const char *const SetInitialValueCaption =
    QT_TRANSLATE_NOOP("TWatchMainForm", "Set initial timer value");

// The start-up messages the window posts to itself.
enum TStartupMessage
{
    smResume = 1,   // resume from the resume file while still starting up
    smFinished = 2, // start-up finished
};

} // namespace

// The word that ends the window title: an instance id given on the command
// line, else the program's title.
QString TWatchMainForm::GetApplicationTitleID() const
{
    const QString id = FConfig.ForceInstanceID();
    return id.isEmpty() ? DefaultTitleID() : id;
}

// Creation step 1: the start-up phase begins; it ends with the
// start-up-finished message.
void TWatchMainForm::BeginApplicationStartup()
{
    FInApplicationStartup = true;
}

// Creation step 3: point the window-placement store at its file and put the
// window where it was last time.
void TWatchMainForm::PointFormStateStore()
{
    FFormState.SetFileName(FConfig.EffectiveConfigDir() +
                           QStringLiteral("VaziVazor-formstate.ini"));
    FLapPanel->SetFileName(FConfig.EffectiveConfigDir() + QLatin1String(LapFile::FileName),
                           FConfig.CanWriteConfig());
    FFormState.RestoreState(*this);
}

// Creation step 6: load the options file through the configuration. An
// error (its message already says that the options were reset) is shown,
// and creation goes on with the options as they stand.
void TWatchMainForm::LoadConfiguration()
{
    RunGuarded([this] { FConfig.LoadConfig(); });
}

// Creation step 10, run however the steps before it ended: post the resume
// request or the start command the command line asks for, then always the
// start-up-finished message. The posted calls run in this order once the
// event loop runs, and are dropped if the window is gone by then.
void TWatchMainForm::PostStartupMessages()
{
    bool resume = false;
    bool start = false;
    try {
        resume = FOptions.GetStartupResumeLast() && FConfig.CanAutoResume();
        start = !resume && StartsCountOnLaunch();
    } catch (const std::exception &error) {
        // Deciding reads no file and should not fail; if it does all the
        // same, nothing is resumed or started, the error is shown once the
        // event loop runs, and the start-up phase still ends below.
        const QString message = QString::fromUtf8(error.what());
        QMetaObject::invokeMethod(
            this, [this, message] { ShowError(message); }, Qt::QueuedConnection);
    }
    if (resume)
        QMetaObject::invokeMethod(
            this, [this] { StartupMessage(smResume); }, Qt::QueuedConnection);
    else if (start)
        QMetaObject::invokeMethod(
            this, [this] { RunGuarded([this] { StartCountOnLaunch(); }); }, Qt::QueuedConnection);
    QMetaObject::invokeMethod(
        this, [this] { StartupMessage(smFinished); }, Qt::QueuedConnection);
}

// A start-up message: resume from the resume file (only while starting up),
// or start-up finished. Others do nothing.
void TWatchMainForm::StartupMessage(int message)
{
    switch (message) {
    case smResume:
        if (!FInApplicationStartup)
            return;
        RunGuarded([this] {
            StopWatchAutoResume(FOptions.GetStartupResumePrompt() && !StartsCountOnLaunch());
        });
        // The start options ask for a running count: when the resume file
        // held none to continue, a new count starts instead.
        if (StartsCountOnLaunch() && GetCurStopWatch().CanStart())
            RunGuarded([this] { StartCountOnLaunch(); });
        break;
    case smFinished:
        FInApplicationStartup = false;
        break;
    default:
        break;
    }
}

// The command line asks for a count at start-up: -start, -countdown,
// -countup or -routine.
bool TWatchMainForm::StartsCountOnLaunch() const
{
    return FConfig.StartTimerOnLaunch() || FConfig.HasLaunchCount() || FConfig.HasLaunchRoutine();
}

// Starts the count the command line asks for: from the typed duration of
// -countdown or -countup in its direction, else as the Start command. A
// duration that cannot be read raises its error; nothing starts.
void TWatchMainForm::StartCountOnLaunch()
{
    if (FConfig.HasLaunchRoutine()) {
        StartRoutine(FConfig.LaunchRoutineName());
        return;
    }
    if (!FConfig.HasLaunchCount()) {
        StopWatchStart(nullptr);
        return;
    }
    TStopWatchSnapshot snapshot;
    snapshot.SetValueInSeconds(ParseDuration(FConfig.LaunchCountText(), FClock.NowMoment()));
    snapshot.SetMode(FConfig.LaunchCountMode());
    StopWatchStart(&snapshot);
}

// Reads the resume file and continues the count it holds, asking first
// when promptToResume. Before the question the file is erased, so a
// declined count does not come back. A continued count replaces the file
// at once (an atomic replace), so there is no moment in which a crash or a
// kill would lose it; without a question the file is therefore never
// erased first. A file that holds no usable count stays; one whose text
// cannot be read, or whose count does not start, raises its error after it
// has been erased, so the error is not met again at every start.
void TWatchMainForm::StopWatchAutoResume(bool promptToResume)
{
    TStopWatchSnapshot working;
    TResumeRoutine routine;
    bool usable = false;
    try {
        usable = FConfig.LoadTimerValues(working, &routine);
    } catch (const EConvertError &) {
        FConfig.EraseResumeFile();
        throw;
    }
    if (!usable)
        return;
    if (promptToResume) {
        FConfig.EraseResumeFile();
        if (!AskConfirmation(tr(ResumeQuestion), false))
            return;
    }
    // A step of a routine goes on as that step, when the routine still has it.
    const bool inRoutine =
        routine.IsSet() && FRoutineRunner->Continue(FRoutines->Find(routine.Name), routine.Name,
                                                    routine.Place, working);
    try {
        StopWatchStart(&working);
    } catch (...) {
        if (inRoutine)
            FRoutineRunner->Abandon();
        FConfig.EraseResumeFile();
        throw;
    }
    if (GetCurStopWatch().GetState() != wsIdle)
        SaveResumeData();
    else
        FConfig.EraseResumeFile();
}

// Tick step 4: while the timer runs, writes the resume file at the first
// tick after a start and then every StartupResumeDataSaveFrequency seconds.
// The time of the write is noted before writing, so a write that fails is
// tried again one period later, not at every tick.
//
// FLastResumeDataSaveTick is 0 after a start (StopWatchStart sets it) and
// means "not written since"; a write at tick 0 is noted as tick 1.
void TWatchMainForm::PeriodicResumeSave(quint32 now)
{
    if (!FOptions.GetStartupResumePeriodicallySaveData() || FStopWatch->GetState() != wsRunning)
        return;
    const quint64 period = quint64(FOptions.GetStartupResumeDataSaveFrequency()) * 1000;
    if (FLastResumeDataSaveTick != 0 && quint64(now - FLastResumeDataSaveTick) < period)
        return;
    FLastResumeDataSaveTick = now != 0 ? now : 1;
    SaveResumeData();
}

void TWatchMainForm::SaveResumeData()
{
    const TStopWatch &watch = GetCurStopWatch();
    TResumeRoutine routine;
    if (FRoutineRunner && FRoutineRunner->Active() && !FRoutineRunner->Waiting())
        routine = {FRoutineRunner->Routine()->Name, FRoutineRunner->Position()};
    FConfig.SaveTimerValues(watch.GetState(), watch.GetMode(), watch.GetStartTime(),
                            watch.GetStopTime(), watch.GetValueAsSeconds(), watch.GetValueAsText(),
                            watch.GetStartValue(), routine);
}

// On every stop, between refreshing the read-outs and the stop balloon.
void TWatchMainForm::EraseResumeFile()
{
    FConfig.EraseResumeFile();
    FLapPanel->ForgetFile(); // the laps stay on show until the next start
}

// Step 4 of a start without a value in count-down: ask for the value with
// the set-value dialog. False (nothing starts, nothing is reported) when
// the dialog was cancelled or gave zero.
bool TWatchMainForm::AskInitialValue(TStopWatchSnapshot &working)
{
    if (!ExecuteStartValueDialog(working, QString()))
        return false;
    return working.GetValueInSeconds() > 0;
}

// The set-value dialog for a start. While it is open the window waits for
// the user: a second start opens no second dialog, and no command changes
// the count behind the user's back.
bool TWatchMainForm::ExecuteStartValueDialog(TTimeValue &value, const QString &caption)
{
    const QScopedValueRollback<bool> waiting(FWaitingForStartValue, true);
    QStringList routines;
    for (const TRoutine &routine : FRoutines->Routines())
        routines << routine.Name;
    QString chosenRoutine;
    const bool chosen =
        ExecuteTimerSetForm(value, FOptions.GetTimerMode(), caption, FConfig.UserPresetFilename(),
                            FConfig.DefaultPresetFilename(), FConfig.CanWriteConfig(), this,
                            &FClock, routines, &chosenRoutine);
    // A routine chosen there starts once the start that opened the dialog
    // has given up.
    if (!chosenRoutine.isEmpty())
        QMetaObject::invokeMethod(
            this, [this, chosenRoutine] { RunGuarded([&] { StartRoutine(chosenRoutine); }); },
            Qt::QueuedConnection);
    return chosen;
}

void TWatchMainForm::StopWatchStartFrom(quint32 aSecondCount)
{
    TStopWatchSnapshot snapshot;
    snapshot.SetValueInSeconds(aSecondCount);
    snapshot.SetMode(FOptions.GetTimerMode());
    StopWatchStart(&snapshot);
}

void TWatchMainForm::StopWatchStartFromLastValue()
{
    StopWatchStartFrom(GetCurStopWatch().GetValueAsSeconds());
}

// Opens the set-value dialog ("Set initial timer value") on the current
// value and starts from the value confirmed there. In count-down a
// confirmed zero reaches the engine, which refuses it with its error.
void TWatchMainForm::StopWatchStartFromPresetValue()
{
    if (!GetCurStopWatch().CanStart() || WaitingForStartValue())
        return;
    TTimeValue value;
    GetCurStopWatch().GetTimeValue(value);
    if (ExecuteStartValueDialog(value, tr(SetInitialValueCaption)))
        StopWatchStartFrom(value.GetValueInSeconds());
}

// Close steps 1 and 2: without configuration writing (or its folder) the
// window placement is not saved; a timer that is not idle writes the resume
// file; then the placement is saved. Closing is never refused, and each
// step runs even when the one before it failed; errors are gathered for
// one box.
void TWatchMainForm::FormCloseQuery(TGatheredErrors &errors)
{
    bool canSavePlacement = false;
    errors.Run([&] { canSavePlacement = FConfig.CanWriteConfig() && FConfig.ConfigDirExists(); });
    if (!canSavePlacement)
        FFormState.SetEnabled(false);
    if (GetCurStopWatch().GetState() != wsIdle)
        errors.Run([this] { SaveResumeData(); });
    FJournal->Closing(GetCurStopWatch());
    errors.Run([this] { FFormState.SaveState(*this); });
}

// Close step 3: the options file is written through the configuration.
void TWatchMainForm::FormClose()
{
    FConfig.SaveConfig();
}
