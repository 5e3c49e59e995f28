#include "ui/WatchMainForm.h"

#include "config/StopWatchConfig.h"
#include "core/Clock.h"
#include "core/DateTime.h"
#include "core/Exceptions.h"
#include "core/StopWatch.h"
#include "journal/JournalLocation.h"
#include "journal/JournalRecorder.h"
#include "options/StopWatchOptions.h"
#include "ui/ActionButton.h"
#include "ui/ActionUpdater.h"
#include "ui/AlertController.h"
#include "ui/ClockTimeFormat.h"
#include "ui/ErrorBox.h"
#include "ui/EventCommands.h"
#include "ui/GatheredErrors.h"
#include "ui/LapPanel.h"
#include "ui/ReadoutPane.h"
#include "ui/RoutineRunner.h"
#include "ui/StateAnnouncer.h"
#include "ui/StatusPane.h"
#include "ui/ThinProgressBar.h"
#include "ui/TickErrorReport.h"
#include "ui/TickScheduler.h"
#include "ui/TimeAwayController.h"
#include "ui/TrayIconController.h"
#include "ui/TrayImages.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLocale>

QString TWatchMainForm::DefaultTitleID()
{
    return QStringLiteral("Mirrowen VaziVazor");
}

QString TWatchMainForm::ProgramTitle()
{
    return QStringLiteral("Mirrowen VaziVazor");
}

TWatchMainForm::TWatchMainForm(TStopWatchOptions &options, TStopWatchConfig &config,
                               const IClock &clock, QWidget *parent)
    : QMainWindow(parent), FOptions(options), FConfig(config), FClock(clock)
{
    setWindowIcon(ApplicationIcon());
    FAlert = new TAlertController(FOptions.Alarm(), FClock, this);
    FTimeAway = new TTimeAwayController(FOptions.Away(), FClock, this);
    FEventCommands = new TEventCommands(
        FOptions.EventCommands(), [this] { return FStopWatch.get(); }, this);
    FAnnouncer = new TStateAnnouncer(this);
    CreateControls();
    CreateActions();
    CreateMenus();
    WireAlert();
    WireJournal();
    WireTimeAway();
    WireEventCommands();
    WireRoutines();
    FActionUpdater = new TActionUpdater([this] { MainActionListUpdate(); }, this);
    FTickErrors = new TTickErrorReport(this);
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                ApplicationActivationChanged(state == Qt::ApplicationActive);
            });
    FormCreate();
}

TWatchMainForm::~TWatchMainForm()
{
    FormDestroy();
}

// The alarm hears the engine's events (see the handlers below) and every
// timer command, and asks the window for what only the window can do.
void TWatchMainForm::WireAlert()
{
    FAlert->SetInstanceName(FConfig.ForceInstanceID());
    FAlert->DismissOnTrigger({aStart, aPause, aResume, aStop, aStartFromLastValue,
                              aStartFromPresetValue, aModeUp, aModeDown, aClearReadout});
    connect(FTrayIcon, &TTrayIconController::Clicked, FAlert, &TAlertController::Dismiss);
    connect(FAlert, &TAlertController::RestoreRequested, this, &TWatchMainForm::RestoreApplication);
    connect(FAlert, &TAlertController::RestartRequested, this, [this](quint32 seconds) {
        RunGuarded([this, seconds] {
            SetTimerMode(tmCountDown);
            StopWatchStartFrom(seconds);
        });
    });
    connect(FAlert, &TAlertController::StoppedBalloonWanted, this, [this] {
        if (FStopWatch && FStopWatch->GetState() == wsIdle)
            ShowStoppedBalloon(*FStopWatch);
    });
    connect(FAlert, &TAlertController::BalloonWanted, this, &TWatchMainForm::ShowBalloon);
    connect(FAlert, &TAlertController::RingingChanged, this, &TWatchMainForm::NotifyRemote);
    connect(FAlert, &TAlertController::AlarmAnnounced, FAnnouncer, &TStateAnnouncer::Announce);
}

// The journal hears the same engine events as the alarm, and the laps.
void TWatchMainForm::WireJournal()
{
    FJournal = new TJournalRecorder(
        FClock,
        JournalFileLocation(JournalDataHome(), FConfig.UsingLocalConfigDir(),
                            FConfig.EffectiveConfigDir(), !FConfig.OptNoConfigWrite()),
        this);
    FJournal->SetEntryName(FConfig.ForceInstanceID());
    connect(FLapPanel, &TLapPanel::LapsChanged, FJournal,
            [this] { FJournal->LapsChanged(FLapPanel->Laps()); });
    // Told once the engine's event is over, in the standard error box.
    connect(FJournal, &TJournalRecorder::Problem, this, &TWatchMainForm::ShowError,
            Qt::QueuedConnection);
    connect(FJournal, &TJournalRecorder::EntryIdChanged, this, &TWatchMainForm::NotifyRemote);
}

// The time away hears the engine's state and returns; other programs hear
// of its changes.
void TWatchMainForm::WireTimeAway()
{
    connect(FTimeAway, &TTimeAwayController::AwayBegan, this, &TWatchMainForm::NotifyRemote);
    connect(FTimeAway, &TTimeAwayController::CameBackAfter, this, &TWatchMainForm::NotifyRemote);
    connect(FTimeAway, &TTimeAwayController::AwayDecided, this, &TWatchMainForm::NotifyRemote);
    // The journal keeps each time away with what became of it.
    connect(FTimeAway, &TTimeAwayController::CameBackAfter, FJournal,
            [this](quint32, bool asleep, TTimeAwayKeeper::TOutcome outcome) {
                FJournal->AwayEnded(asleep, outcome == TTimeAwayKeeper::aoCounted);
            });
    connect(FTimeAway, &TTimeAwayController::AwayDecided, FJournal,
            [this](TTimeAwayKeeper::TOutcome outcome) {
                FJournal->AwayDecided(outcome == TTimeAwayKeeper::aoCounted);
            });
    connect(FTimeAway, &TTimeAwayController::Problem, this, &TWatchMainForm::ShowError,
            Qt::QueuedConnection);
}

// The event commands hear the engine's events after the journal (whose
// entry they name), and the alarm's warning.
void TWatchMainForm::WireEventCommands()
{
    FEventCommands->SetInstanceName(FConfig.ForceInstanceID());
    FEventCommands->SetEntryPendingSource([this] { return FJournal->EntryPending(); });
    connect(FJournal, &TJournalRecorder::EntryIdChanged, FEventCommands,
            &TEventCommands::SetEntryId);
    connect(FAlert, &TAlertController::WarningGiven, FEventCommands, [this] {
        if (FStopWatch)
            FEventCommands->WarningGiven(*FStopWatch);
    });
}

void TWatchMainForm::OpenJournal()
{
    FJournal->OpenWhenNeeded();
}

void TWatchMainForm::FormCreate()
{
    BeginApplicationStartup();
    // Whatever happens in the steps below, the start-up messages are posted
    // at the end, so that the start-up phase always ends.
    struct TPostAtEnd
    {
        TWatchMainForm *Form;
        ~TPostAtEnd() { Form->PostStartupMessages(); }
    } postAtEnd{this};

    spReleaseInfo->SetCaption(QString());
    // An empty pane would sit in the accessibility tree as an unnamed label.
    spReleaseInfo->setVisible(!spReleaseInfo->Caption().isEmpty());
    PointFormStateStore();

    FStopWatch = std::make_unique<TStopWatch>(FClock, FOptions);
    FStopWatch->SetOnTimeCounterChange(
        [this](TStopWatch &sender) { StopWatchCounterChanged(sender); });
    FStopWatch->SetOnStateChange([this](TStopWatch &sender) { StopWatchStateChanged(sender); });
    FStopWatch->SetOnStopped([this](TStopWatch &sender) { StopWatchStopped(sender); });
    FStopWatch->SetOnCameBack([this](TStopWatch &) { FTimeAway->CameBack(); });
    FTimeAway->Attach(*FStopWatch);

    MainTimer = new TTickScheduler(
        FClock, [this] { MainTimerTick(); },
        [this](bool idleWatchable) { return NextTickNeed(idleWatchable); }, this);
    MainTimer->setObjectName(QStringLiteral("MainTimer"));

    LoadConfiguration();
    ApplyOptionsToActions();
    ApplyDisplayOptions();
    RegisterHotkeys();
    UpdateTimeDisplay(*FStopWatch);
    UpdateStateDisplay(*FStopWatch);
    MainTimer->Reschedule();
}

void TWatchMainForm::FormDestroy()
{
    if (MainTimer)
        MainTimer->Stop();
    UnregisterHotkeys();
    const std::unique_ptr<TStopWatch> engine = std::move(FStopWatch);
}

TStopWatch &TWatchMainForm::GetCurStopWatch() const
{
    return *FStopWatch;
}

// --- Errors -----------------------------------------------------------------

bool TWatchMainForm::RunGuarded(const std::function<void()> &work)
{
    try {
        work();
        return true;
    } catch (const Exception &error) {
        ShowError(error.Message());
    } catch (const std::exception &error) {
        ShowError(QString::fromLocal8Bit(error.what()));
    }
    return false;
}

void TWatchMainForm::ShowError(const QString &message)
{
    TErrorBox::Show(isVisible() ? this : nullptr, ProgramTitle(), message);
}

// --- Tick -------------------------------------------------------------------

// Errors of the tick are shown in a box that blocks nothing, once per count:
// a modal box would hold the tick, and the count, until it is closed.
void TWatchMainForm::MainTimerTick()
{
    const auto report = [this](const QString &message) {
        FTickErrors->Report(ProgramTitle(), message);
    };
    try {
        const quint32 now = FClock.TickCount();
        FStopWatch->TimerEvent();
        if (FBalloonShowing && now - FBalloonShowTime >= BalloonLifeMs)
            HideBalloon();
        PeriodicResumeSave(now);
    } catch (const Exception &error) {
        report(error.Message());
    } catch (const std::exception &error) {
        report(QString::fromLocal8Bit(error.what()));
    }
}

// The engine's needs, the end of a balloon, and the first resume save of a
// count (later saves ride on the counting ticks).
TTickNeed TWatchMainForm::NextTickNeed(bool idleWatchable) const
{
    TTickNeed need = EngineTickNeed(*FStopWatch, FOptions, idleWatchable);
    const quint32 now = FClock.TickCount();
    if (FBalloonShowing)
        need.Merge(
            now - FBalloonShowTime >= BalloonLifeMs ? 0 : BalloonLifeMs - (now - FBalloonShowTime));
    if (FLastResumeDataSaveTick == 0 && FStopWatch->GetState() == wsRunning &&
        FOptions.GetStartupResumePeriodicallySaveData())
        need.Merge(0);
    return need;
}

// --- Engine events ----------------------------------------------------------

void TWatchMainForm::StopWatchCounterChanged(TStopWatch &sender)
{
    UpdateTimeDisplay(sender);
    FAlert->CountChanged(sender);
    FRoutineRunner->CountChanged(sender);
    NotifyRemote();
}

void TWatchMainForm::StopWatchStateChanged(TStopWatch &sender)
{
    UpdateStateDisplay(sender);
    if (MainTimer)
        MainTimer->Reschedule();
    FAnnouncer->Announce(WatchStateToStr(sender.GetState()));
    FAlert->StateChanged(sender);
    FJournal->StateChanged(sender);
    FTimeAway->StateChanged(sender);
    FEventCommands->StateChanged(sender);
    NotifyRemote();
}

// A ringing alarm's notification takes the place of the stop balloon; the
// balloon comes when there is no notification service.
void TWatchMainForm::StopWatchStopped(TStopWatch &sender)
{
    UpdateTimeDisplay(GetCurStopWatch());
    EraseResumeFile();
    // First the routine: the end of its step is what the alarm tells.
    FRoutineRunner->CountStopped(sender);
    FJournal->Stopped(sender);
    FEventCommands->CountStopped(sender);
    if (!FAlert->CountStopped(sender))
        ShowStoppedBalloon(sender);
}

// --- Read-outs --------------------------------------------------------------

void TWatchMainForm::UpdateTimeDisplay(const TStopWatch &watch)
{
    const QString text = watch.GetValueAsText();
    dispTimerMain->SetText(text);

    const auto minutes = static_cast<int>(watch.GetValueAsMinutes());
    const auto seconds = static_cast<int>(watch.GetValueAsSeconds());
    QString minutesText;
    QString secondsText;
    if (watch.GetMode() == tmCountDown) {
        //: Total minutes left while counting down ("12 min left"); short, the pane is 165
        //: pixels wide.
        minutesText = tr("%n min left", nullptr, minutes);
        //: Total seconds left while counting down ("754 s left"); short, as the minutes.
        secondsText = tr("%n s left", nullptr, seconds);
        spProgress->SetPartsComplete(spProgress->TotalParts() - watch.GetValueAsSeconds());
    } else {
        //: Total minutes read-out under the time ("12 min"); short, the pane is 165 pixels wide.
        minutesText = tr("%n min", nullptr, minutes);
        //: Total seconds read-out under the time ("754 s"); short, as the minutes.
        secondsText = tr("%n s", nullptr, seconds);
    }
    dispTimerMin->SetText(minutesText);
    dispTimerSec->SetText(secondsText);
    UpdateTitleAndHint(watch);
}

// The title and the tray hint name the state, so they change with the count
// and with every change of state, also those the engine makes by itself.
void TWatchMainForm::UpdateTitleAndHint(const TStopWatch &watch)
{
    const QString text = watch.GetValueAsText();
    const QString stateName = WatchStateToStr(watch.GetState());
    if (watch.GetState() != wsIdle && FOptions.GetShowTimeInTitle())
        setWindowTitle(QStringLiteral("%1 (%2) %3").arg(text, stateName, GetApplicationTitleID()));
    else
        setWindowTitle(QStringLiteral("(%1) %2").arg(stateName, GetApplicationTitleID()));
    FTrayIcon->SetHint(QStringLiteral("%1 - %2").arg(stateName, text));
}

void TWatchMainForm::UpdateStateDisplay(const TStopWatch &watch)
{
    const TWatchState state = watch.GetState();
    const QString stateName = WatchStateToStr(state);
    UpdateTitleAndHint(watch);

    switch (state) {
    case wsIdle:
        BindStartButton(aStart);
        break;
    case wsRunning:
        BindStartButton(aPause);
        break;
    case wsPaused:
        BindStartButton(aResume);
        break;
    case wsSuspended:
        break; // the button keeps its binding (pause)
    }

    spState->SetCaption(stateName);
    if (state != wsIdle)
        ShowBalloon(stateName, tr("VaziVazor state: %1").arg(stateName));
    else
        ClearProgress();
    FTrayIcon->SetImage(TrayImageIndexFor(state), TrayImageFor(state));
    UpdatePausedLook(watch);
}

// F9 always works the start button: only the action bound to it has the key.
void TWatchMainForm::BindStartButton(QAction *action)
{
    if (QAction *previous = btStart->Action())
        previous->setShortcut(QKeySequence());
    // Neither the old action being disabled nor the new one not yet enabled
    // may disable the button: a disabled button loses the keyboard focus.
    btStart->Detach();
    UpdateActions();
    btStart->SetAction(action);
    action->setShortcut(QKeySequence(Qt::Key_F9));
}

void TWatchMainForm::UpdatePausedLook(const TStopWatch &watch)
{
    const bool paused = watch.GetState() == wsPaused || watch.GetState() == wsSuspended;
    const bool blink = FOptions.GetBlinkWhenPaused() && paused;
    const bool dim = !blink && FOptions.GetDimWhenPaused() && paused;
    const QColor dimColor = LabelDimColor();
    dispTimerMain->SetBlinking(blink);
    dispTimerMain->SetTextColor(dim ? dimColor : LabelTextColor());
    dispTimerMain->SetBlinkColor(dimColor);
}

void TWatchMainForm::ClearProgress()
{
    spProgress->SetPartsComplete(0);
    spProgress->SetTotalParts(0);
}

// --- Balloons ---------------------------------------------------------------

void TWatchMainForm::ShowBalloon(const QString &title, const QString &text)
{
    if (!FOptions.GetShowTrayBalloons())
        return;
    FTrayIcon->ShowBalloon(title, text);
    FBalloonShowing = true;
    FBalloonShowTime = FClock.TickCount();
    if (MainTimer)
        MainTimer->Reschedule();
}

void TWatchMainForm::HideBalloon()
{
    FTrayIcon->HideBalloon();
    FBalloonShowing = false;
}

void TWatchMainForm::ShowStoppedBalloon(const TStopWatch &watch)
{
    const QDateTime stopTime = DateTimeToQDateTime(watch.GetStopTime());
    const QLocale locale = QLocale::system();
    const QString date = locale.toString(stopTime.date(), QLocale::ShortFormat);
    const QString time = locale.toString(stopTime.time(), ClockTimeFormat(locale));
    ShowBalloon(tr("VaziVazor stopped"), tr("VaziVazor stopped at %1 %2").arg(date, time));
    ClearProgress();
}

// --- Window events ----------------------------------------------------------

void TWatchMainForm::closeEvent(QCloseEvent *event)
{
    // The close steps run once: a second close (two termination signals, a
    // close while closing) finds the window closed already.
    event->accept();
    if (FClosed)
        return;
    FClosed = true;
    // Every save is tried; what failed is told in one box.
    TGatheredErrors errors;
    errors.Run([this, &errors] { FormCloseQuery(errors); });
    errors.Run([this] { FormClose(); });
    if (!errors.IsEmpty())
        ShowError(errors.Message());
    FTrayIcon->HideBalloon();
    emit Closed();
}

void TWatchMainForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    switch (event->type()) {
    case QEvent::PaletteChange:
        // System colours follow the desktop's palette (a dark theme, say).
        if (FStopWatch)
            RunGuarded([this] { ApplyDisplayOptions(); });
        break;
    case QEvent::WindowStateChange:
        if (isMinimized())
            RunGuarded([this] { WindowMinimized(); });
        break;
    default:
        break;
    }
}
