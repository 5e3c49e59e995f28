// Remote control, global hot keys, the tray icon's clicks and minimising.

#include "config/StopWatchConfig.h"
#include "core/DurationText.h"
#include "core/Exceptions.h"
#include "core/StopWatch.h"
#include "journal/JournalRecorder.h"
#include "options/StopWatchOptions.h"
#include "platform/PlatformFactory.h"
#include "platform/RemoteAnswers.h"
#include "platform/RemoteProtocol.h"
#include "ui/AlertController.h"
#include "ui/LapPanel.h"
#include "ui/ThinProgressBar.h"
#include "ui/TimeAwayController.h"
#include "ui/TrayIconController.h"
#include "ui/WatchMainForm.h"

#include <QMenu>

using namespace RemoteProtocol;

namespace {

// The ids under which the two hot keys are registered (never 0).
constexpr int HotkeyActivateId = 1;
constexpr int HotkeyPauseResumeId = 2;

// Minimising hides the window into the tray only where there is a tray to
// bring it back from; elsewhere it stays an ordinary minimised window.
bool MinimizesToTray(const TStopWatchOptions &options)
{
    return options.GetMinimizeToTray() && TTrayIconController::Available();
}

} // namespace

// --- Connecting to the desktop ----------------------------------------------

void TWatchMainForm::ConnectDesktop()
{
    UseGlobalHotkeys(CreateGlobalHotkeys());
    FAlert->UseDesktop(CreateAlertSound(), CreateNotifier());
    FTimeAway->UseDesktop(CreateNotifier(), CreateScreenLockSource(), CreateSleepSource());
    FRemote = CreateRemoteControl(*this);
}

void TWatchMainForm::UseGlobalHotkeys(std::unique_ptr<IGlobalHotkeys> hotkeys)
{
    UnregisterHotkeys();
    FHotkeys = std::move(hotkeys);
    if (!FHotkeys)
        return;
    connect(FHotkeys.get(), &IGlobalHotkeys::HotkeyPressed, this,
            [this](int id) { RunGuarded([this, id] { HotkeyPressed(id); }); });
    RegisterHotkeys();
}

// --- Remote control ---------------------------------------------------------

// IRemoteTarget::Command. Each command ends in the timer command a user
// would give; one that does not fit the timer's state does nothing. An
// error (the engine refusing a count-down from zero, a start value past the
// longest duration) goes back to the caller at once, and is then shown in
// the standard error box without the caller waiting for it to be closed.
// While the set-value dialog is open, every command but dismissing the
// alarm is refused with ERemoteBusy.
void TWatchMainForm::Command(quint32 command, quint32 argument)
{
    if (!FStopWatch)
        return;        // the window is being taken down
    FAlert->Dismiss(); // every command does, rcDismissAlarm only that
    // While the user sets the value to start from, nothing else changes the
    // count or opens a second dialog; the caller hears why.
    if (WaitingForStartValue() && command != rcDismissAlarm)
        throw ERemoteBusy(tr("VaziVazor is waiting for the user to set the timer value; try "
                             "again once the dialog is closed."));
    if (command == rcLap && FLapPanel->IsFull())
        throw EStopWatchError(TLapPanel::FullMessage()); // the caller hears why
    if (command == rcAdjust) {
        // A refusal (past the day limit) goes back to the caller.
        StopWatchAdjust(static_cast<qint32>(argument));
        return;
    }
    try {
        RunRemoteCommand(command, argument);
    } catch (const Exception &error) {
        ShowErrorLater(error.Message());
        throw;
    } catch (const std::exception &error) {
        ShowErrorLater(QString::fromLocal8Bit(error.what()));
        throw;
    }
}

void TWatchMainForm::RunRemoteCommand(quint32 command, quint32 argument)
{
    switch (command) {
    case rcStart:
        aStartExecute(); // as the start key: a routine's waiting step starts
        break;
    case rcPause:
        StopWatchPause();
        break;
    case rcResume:
        StopWatchResume();
        break;
    case rcStop:
        StopWatchStop(false); // never asks, whatever PromptToStop says
        break;
    case rcExit:
        close();
        break;
    case rcToggle:
        // A suspended count is paused, as the pause/resume hot key does.
        if (GetCurStopWatch().CanStart())
            StopWatchStart(nullptr);
        else
            StopWatchTogglePause();
        break;
    case rcStartFrom:
        // As long a start as a typed duration may give, and no longer: the
        // time value would cut a larger one.
        if (argument > MaxDurationSeconds)
            throw EStopWatchError(DurationErrorMessage(TDurationError::deTooLong));
        StopWatchStartFrom(argument);
        break;
    case rcLap:
        StopWatchLap();
        break;
    case rcShowWindow:
        RestoreApplication();
        break;
    case rcCountAway:
        FTimeAway->CountLast();
        break;
    case rcLeaveAwayOut:
        FTimeAway->LeaveOutLast();
        break;
    case rcNextStep:
        NextRoutineStep(); // nothing when no routine runs
        break;
    case rcSetDirection: {
        TStopWatchMode mode = tmCountUp;
        if (RemoteDirectionToMode(argument, mode))
            SetTimerMode(mode); // only while the timer is idle
        break;
    }
    default:
        break;
    }
}

// The error box of a remote command, opened once the caller has its answer.
void TWatchMainForm::ShowErrorLater(const QString &message)
{
    QMetaObject::invokeMethod(
        this, [this, message] { ShowError(message); }, Qt::QueuedConnection);
}

// IRemoteTarget::Query: the state, the value in seconds, the direction (of
// the count in progress, or the one selected for the next start).
quint32 TWatchMainForm::Query(quint32 query)
{
    if (!FStopWatch)
        return AnswerNoQuery;
    const TStopWatch &watch = GetCurStopWatch();
    switch (query) {
    case rqState:
        return RemoteStateAnswer(watch.GetState());
    case rqValue:
        return watch.GetValueAsSeconds();
    case rqDirection:
        return RemoteDirectionAnswer(watch.GetState() != wsIdle ? watch.GetMode() : GetTimerMode());
    case rqAlarm:
        return FAlert->Ringing() ? 1 : 0;
    case rqAway:
        return FTimeAway->Away() ? 1 : 0;
    case rqAwaySeconds:
        return FTimeAway->AwayMs() / 1000u;
    case rqAwayChoice:
        return RemoteAwayChoiceAnswer(FTimeAway->Keeper(), FTimeAway->Away());
    default:
        return AnswerNoQuery;
    }
}

qint64 TWatchMainForm::EntryId() const
{
    return FJournal->EntryId();
}

QList<quint32> TWatchMainForm::LapSplits() const
{
    QList<quint32> splits;
    for (const TLap &lap : FLapPanel->Laps().Laps())
        splits << lap.Split;
    return splits;
}

qsizetype TWatchMainForm::LapCount() const
{
    return qsizetype(FLapPanel->Laps().Laps().size());
}

quint32 TWatchMainForm::LapSplit(qsizetype index) const
{
    const std::vector<TLap> &laps = FLapPanel->Laps().Laps();
    return index >= 0 && size_t(index) < laps.size() ? laps[size_t(index)].Split : 0;
}

// IRemoteTarget::RemoteCount: the count as the window shows it, with what
// a client needs to show its seconds itself.
TRemoteCount TWatchMainForm::RemoteCount()
{
    TRemoteCount count;
    if (!FStopWatch)
        return count;
    const TStopWatch &watch = GetCurStopWatch();
    count.Value = watch.GetValueAsSeconds();
    count.Text = watch.GetValueAsText();
    const QString id = FConfig.ForceInstanceID();
    count.Name = id.isEmpty() ? watch.GetName() : id;
    const bool countingDown = watch.GetMode() == tmCountDown && watch.GetState() != wsIdle;
    if (countingDown && spProgress->TotalParts() > 0)
        count.Fraction = qMin(1.0, double(count.Value) / double(spProgress->TotalParts()));
    if (watch.GetState() == wsRunning)
        count.Rate = watch.GetMode() == tmCountDown ? -1 : 1;
    count.MsSinceValue = watch.MillisecondsSinceValue();
    return count;
}

void TWatchMainForm::NotifyRemote()
{
    if (FRemote)
        FRemote->TargetChanged();
}

// --- Hot keys ---------------------------------------------------------------

// Creation step 8 (and again when the hot keys are connected): registers
// the activate and pause/resume hot keys when the option UseHotkeys is on.
// A combination that cannot be had (another program or instance holds it,
// the key text names no bare key) stays unregistered, silently; its field
// stays 0.
void TWatchMainForm::RegisterHotkeys()
{
    if (!FHotkeys || !FOptions.GetUseHotkeys())
        return;
    const auto registerOne = [this](int id, const QString &keyText, TModifierKeys modifiers) {
        if (keyText.isEmpty())
            return 0;
        return FHotkeys->RegisterKeyText(id, keyText, HotkeyModifiersFromOptions(modifiers)) ? id
                                                                                             : 0;
    };
    FHotkeyActivate = registerOne(HotkeyActivateId, FOptions.GetHotkeyActivateKey(),
                                  FOptions.GetHotkeyActivateModifier());
    FHotkeyPauseResume = registerOne(HotkeyPauseResumeId, FOptions.GetHotkeyPauseResumeKey(),
                                     FOptions.GetHotkeyPauseResumeModifier());
}

// In FormDestroy, and before other hot keys are connected: releases what
// RegisterHotkeys registered.
void TWatchMainForm::UnregisterHotkeys()
{
    if (FHotkeys) {
        if (FHotkeyActivate != 0)
            FHotkeys->Unregister(FHotkeyActivate);
        if (FHotkeyPauseResume != 0)
            FHotkeys->Unregister(FHotkeyPauseResume);
    }
    FHotkeyActivate = 0;
    FHotkeyPauseResume = 0;
}

// A registered hot key was pressed: the activate key brings the window
// back, the pause/resume key pauses a running or suspended count and
// resumes a paused one.
void TWatchMainForm::HotkeyPressed(int id)
{
    if (id == 0)
        return;
    FAlert->Dismiss();
    if (id == FHotkeyActivate)
        RestoreApplication();
    else if (id == FHotkeyPauseResume)
        StopWatchTogglePause();
}

// --- Tray and minimising ----------------------------------------------------

// aMinimize, a start with MinimizeOnStart: the window goes into the tray,
// leaving neither window nor task-bar button; without a tray it is
// minimised as usual.
void TWatchMainForm::MinimizeApplication()
{
    if (MinimizesToTray(FOptions))
        hide();
    else
        showMinimized();
}

// aRestore, a click on the tray icon, the activate hot key: the window
// comes back in its normal state, in front, with the focus. Nothing while
// the tray menu is open.
void TWatchMainForm::RestoreApplication()
{
    if (menuTray && menuTray->isVisible())
        return;
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

// Left mouse button on the tray icon.
void TWatchMainForm::TrayIconClicked()
{
    RestoreApplication();
}

// The window has been minimised (its minimise box, the window manager):
// into the tray, where there is one. The window is hidden once the
// minimising has been handled, not inside it.
void TWatchMainForm::WindowMinimized()
{
    if (!MinimizesToTray(FOptions))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isMinimized() && isVisible())
                hide();
        },
        Qt::QueuedConnection);
}
