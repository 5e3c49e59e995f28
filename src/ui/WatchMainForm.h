#pragma once

#include "core/StopWatchTypes.h"
#include "core/TickNeed.h"
#include "platform/IGlobalHotkeys.h"
#include "platform/IRemoteControl.h"
#include "platform/IRemoteTarget.h"
#include "ui/FormStateStore.h"

#include <QMainWindow>
#include <functional>
#include <memory>

class IClock;
class TActionButton;
class TAlertController;
class TTimeAwayController;
class TEventCommands;
class TGatheredErrors;
class TJournalRecorder;
class THistoryLauncher;
class TActionUpdater;
class TLapPanel;
class TReadoutPane;
class TRoutineLibrary;
class TRoutineRunner;
class TStateAnnouncer;
class TStatusPane;
class TStopWatch;
class TStopWatchConfig;
class TStopWatchOptions;
class TStopWatchSnapshot;
class TTimeValue;
class TThinProgressBar;
class TTickErrorReport;
class TTickScheduler;
class TTrayIconController;
class QAction;
class QActionGroup;
class QMenu;
class QPushButton;
class QTimer;
class QWidget;

// The program's main window: one stopwatch engine, driven whenever something
// is due (TTickScheduler: the next second, the idle timeout, the user's
// return, the end of a balloon; nothing while the timer is idle), with
// its read-outs (value, total minutes, total seconds), the count-down
// progress bar, the status bar, the start/stop buttons, the options menu,
// the context menus, the tray icon with its balloons, and every timer
// command.
//
// The window owns the engine. The options object, the configuration and the
// clock are not owned and must outlive the window. The options are read
// whenever they are needed and changed by the option commands and the two
// questions' "do not ask again" box. Through the configuration the window
// loads the options when it is created and saves them when it closes,
// writes the resume file while a count runs and at the close, and keeps its
// placement in the form-state file.
//
// Errors: the public operations raise the engine's errors (EStopWatchError
// for a count-down from zero). Everything the window runs on its own behalf
// (ticks, actions, menus, double-clicks) goes through RunGuarded, which
// shows an escaping error in the standard error box and carries on; callers
// from outside (remote control, hot keys) should do the same.
//
// The operations are split by concern over several source files:
//   WatchMainForm.cpp         construction, tick, engine events, read-outs, balloons
//   WatchMainFormLayout.cpp   the controls and their placement
//   WatchMainFormActions.cpp  actions, menus, enabling rules, timer commands, about box
//   WatchMainFormOptions.cpp  appearance and option commands, activation
//   WatchMainFormStartup.cpp  start-up steps, resume file, close; starting from a value
//   WatchMainFormRemote.cpp   remote control, hot keys, tray and minimise
class TWatchMainForm : public QMainWindow, public IRemoteTarget
{
    Q_OBJECT

public:
    // The tick rate of the quarter-second loop the tests drive the window at;
    // the window itself ticks only when something is due.
    static constexpr int MainTimerIntervalMs = 250;
    static constexpr quint32 BalloonLifeMs = 3000;
    static constexpr int ClientWidth = 368; // at 96 DPI; Qt scales on high-DPI screens
    static constexpr int ClientHeight = 188;

    // The window title ends with this unless an instance id replaces it.
    static QString DefaultTitleID();
    // Caption of the standard error box.
    static QString ProgramTitle();

    // Builds the window and runs its creation steps: engine, tick, options
    // applied to actions and read-outs, the idle display. Shows nothing;
    // call show() afterwards.
    TWatchMainForm(TStopWatchOptions &options, TStopWatchConfig &config, const IClock &clock,
                   QWidget *parent = nullptr);
    ~TWatchMainForm() override;

    // --- Read-outs and engine -------------------------------------------

    QString GetApplicationTitleID() const;
    TStopWatch &GetCurStopWatch() const;
    TStopWatchOptions &Options() const { return FOptions; }

    // One tick: the engine's TimerEvent, the balloon's expiry, the periodic
    // resume save. The window's tick scheduler calls it when one of them is
    // due; so may tests. Errors are shown, not raised.
    void MainTimerTick();
    // What the next tick is needed for, and when (for the scheduler).
    TTickNeed NextTickNeed(bool idleWatchable) const;

    // --- Timer commands ---------------------------------------------------

    // Starts a count, from snapshot when given (nullptr: count up from zero,
    // or in count-down ask for the value). Nothing when not idle. Raises
    // the engine's error for a count-down from zero.
    void StopWatchStart(const TStopWatchSnapshot *snapshot = nullptr);
    // Stops a count; with promptToStop it pauses and asks first, and a No
    // lets the count run on.
    void StopWatchStop(bool promptToStop);
    void StopWatchPause();
    void StopWatchResume();
    // Pauses a running or suspended count, resumes a paused one.
    void StopWatchTogglePause();
    // Adds (seconds > 0) or takes time from a count that runs, is paused or
    // suspended, and writes the resume file at once. Raises the engine's
    // error for a count past the day limit (the count is unchanged).
    void StopWatchAdjust(qint32 seconds);

    // The direction of the next start: read from the mode actions, set by
    // executing aModeUp/aModeDown (so only while idle).
    TStopWatchMode GetTimerMode() const;
    void SetTimerMode(TStopWatchMode mode);

    // --- Starting from a value (WatchMainFormStartup.cpp) ----------------

    // Starts from aSecondCount in the selected direction.
    void StopWatchStartFrom(quint32 aSecondCount);
    // Starts again from the value on display.
    void StopWatchStartFromLastValue();
    // Asks for a value with the set-value dialog, then starts from it.
    void StopWatchStartFromPresetValue();
    // The set-value dialog of a start is open: the window waits for the
    // user and starts nothing else meanwhile.
    bool WaitingForStartValue() const { return FWaitingForStartValue; }

    // --- Routines (WatchMainFormRoutines.cpp) ------------------------------

    // StartRoutine (IRemoteTarget): runs the routine of that name from its
    // first step; nothing when a count is going on. Raises EStopWatchError
    // when there is no such routine.
    // Goes on to the next step of the routine that runs; false when none.
    bool NextRoutineStep();
    TRoutineRunner &RoutineRunner() const { return *FRoutineRunner; }
    TRoutineLibrary &Routines() const { return *FRoutines; }

    // --- Laps of a count-up (WatchMainFormActions.cpp) -----------------------

    // Records a lap of the running count-up; nothing otherwise.
    void StopWatchLap();
    // Puts the laps on the clipboard as tab-separated text.
    void CopyLaps();
    TLapPanel &LapPanel() const { return *FLapPanel; }

    // --- Start-up and resume (WatchMainFormStartup.cpp) ------------------

    // Continues the count saved in the resume file, asking first when
    // promptToResume is true.
    void StopWatchAutoResume(bool promptToResume);
    // True from construction until the start-up-finished step has run.
    bool InApplicationStartup() const { return FInApplicationStartup; }

    // --- Remote control, hot keys, tray (WatchMainFormRemote.cpp) --------

    // Connects the built window to the desktop: the global hot keys of the
    // options (X11) and the remote control other programs drive it by (the
    // session bus). main() calls it once; a window never connected (as in
    // most tests) has neither.
    void ConnectDesktop();
    // Releases the hot keys held so far and registers the options' hot keys
    // with this service (tests give a fake one).
    void UseGlobalHotkeys(std::unique_ptr<IGlobalHotkeys> hotkeys);

    // IRemoteTarget: the commands and queries of other programs.
    void Command(quint32 command, quint32 argument) override;
    quint32 Query(quint32 query) override;
    QString TitleID() const override { return GetApplicationTitleID(); }
    QList<quint32> LapSplits() const override;
    qsizetype LapCount() const override;
    quint32 LapSplit(qsizetype index) const override;
    TRemoteCount RemoteCount() override;

    // A remote command without the handling of its errors; ShowErrorLater
    // opens the error box from the event loop.
    void RunRemoteCommand(quint32 command, quint32 argument);
    void ShowErrorLater(const QString &message);
    qint64 EntryId() const override;
    void StartRoutine(const QString &name) override;
    QString RoutineStep() const override;

    // A global hot key registered under id was pressed.
    void HotkeyPressed(int id);
    // Minimises the application (into the tray where there is one).
    void MinimizeApplication();
    // Shows the window again and brings it to the front.
    void RestoreApplication();

    // --- Errors ------------------------------------------------------------

    // Runs work; an error that escapes it is shown in the standard error
    // box with its message. Answers false when an error was shown.
    bool RunGuarded(const std::function<void()> &work);
    void ShowError(const QString &message);

    // --- State for tests and later features ------------------------------

    bool BalloonShowing() const { return FBalloonShowing; }
    quint32 BalloonShowTime() const { return FBalloonShowTime; }
    TTrayIconController &TrayIcon() const { return *FTrayIcon; }
    TAlertController &Alert() const { return *FAlert; }
    TTimeAwayController &TimeAway() const { return *FTimeAway; }
    // Runs the enabling rules of the actions now.
    void UpdateActions();

    // Opens the journal the counts are recorded in; main() calls it once the
    // window shows. Until then (and in a window never connected, as in most
    // tests) the events wait in memory.
    void OpenJournal();
    TJournalRecorder &Journal() const { return *FJournal; }
    // The user's commands at the events of a count (and of a routine's
    // steps: TEventCommands::RoutineStepStarted).
    TEventCommands &EventCommands() const { return *FEventCommands; }

    // The application as a whole gained (true) or lost the focus.
    void ApplicationActivationChanged(bool active);

signals:
    // The window has been closed for good: the program should end.
    void Closed();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Construction (WatchMainFormLayout.cpp, WatchMainFormActions.cpp)
    void CreateControls();
    QWidget *CreateTimerPanel();
    QWidget *CreateButtonRow();
    void CreateStatusBar();
    void CreateActions();
    QAction *NewAction(const char *name, const QString &caption);
    QAction *NewCheckAction(const char *name, const QString &caption);
    void BindAction(QAction *action, void (TWatchMainForm::*handler)());
    void CreateMenus();
    void WireAlert();
    void WireJournal();
    void WireTimeAway();
    void WireEventCommands();
    void WireRoutines();
    void ShowRoutineStep();
    void FormCreate();
    void FormDestroy();

    // Engine events and read-outs (WatchMainForm.cpp)
    void StopWatchCounterChanged(TStopWatch &sender);
    void StopWatchStateChanged(TStopWatch &sender);
    void StopWatchStopped(TStopWatch &sender);
    void UpdateTimeDisplay(const TStopWatch &watch);
    void UpdateStateDisplay(const TStopWatch &watch);
    void UpdatePausedLook(const TStopWatch &watch);
    void UpdateTitleAndHint(const TStopWatch &watch);
    void ShowBalloon(const QString &title, const QString &text);
    void HideBalloon();
    void ShowStoppedBalloon(const TStopWatch &watch);
    void ClearProgress();
    void BindStartButton(QAction *action);

    // Timer commands and their handlers (WatchMainFormActions.cpp)
    void MainActionListUpdate();
    void ExecuteAction(QAction *action);
    void ChangeTimerMode(TStopWatchMode mode);
    void ApplyOptionsToActions();
    void ClearReadout();
    bool AskConfirmation(const QString &question, bool stopQuestion);
    void ShowAboutBox();
    void JSDialogAboutHelpLinkClick();
    void dispTimerMainDblClick();
    void aStartExecute();
    void aPauseExecute();
    void aResumeExecute();
    void aStopExecute();
    void aLapExecute();
    void aCopyLapsExecute();
    void FitHeightToLaps(bool lapsShown);
    void NotifyRemote(); // the state, value, direction, alarm or laps may have changed
    void aAddMinuteExecute();
    void aSubtractMinuteExecute();
    void aStartFromLastValueExecute();
    void aStartFromPresetValueExecute();
    void aModeUpExecute();
    void aModeDownExecute();
    void aClearReadoutExecute();
    void aMinimizeExecute();
    void aRestoreExecute();
    void aExitExecute();
    void aAboutExecute();

    // Appearance and options (WatchMainFormOptions.cpp)
    enum TDisplayColorKind
    {
        dckFontColor,
        dckDimmedColor,
        dckBackgroundColor
    };
    void ApplyDisplayOptions();
    QColor LabelTextColor() const;
    QColor LabelDimColor() const;
    QColor LabelBackgroundColor() const;
    void ApplyStayOnTop(bool onTop);
    void SelectDisplayColor(TDisplayColorKind kind);
    void SelectDisplayFont();
    void ResetFontAndColor();
    void ApplicationEventsActivate();
    void ApplicationEventsDeactivate();
    void aOptStayOnTopExecute();
    void aOptShowTimeInTitleExecute();
    void aOptAutoTransparencyExecute();
    void aOptBlinkWhenPausedExecute();
    void aOptDimWhenPausedExecute();
    void aOptSuspendOnIdleExecute();
    void aOptMinimizeOnStartExecute();
    void aOptOnStartupResumeLastExecute();
    void aOptFontExecute();
    void aOptFontColorExecute();
    void aOptFontDimColorExecute();
    void aOptBGColorExecute();
    void aOptFontDefaultExecute();

    // Start-up, resume file and close (WatchMainFormStartup.cpp)
    void BeginApplicationStartup();   // creation step 1
    void PointFormStateStore();       // creation step 3
    void LoadConfiguration();         // creation step 6
    void PostStartupMessages();       // creation step 10
    void StartupMessage(int message); // 1 = resume, 2 = start-up finished
    bool StartsCountOnLaunch() const; // -start, -countdown, -countup
    void StartCountOnLaunch();
    void PeriodicResumeSave(quint32 now); // tick step 4
    void SaveResumeData();
    void EraseResumeFile();                            // on every stop
    bool AskInitialValue(TStopWatchSnapshot &working); // start step 4 in count-down
    bool ExecuteStartValueDialog(TTimeValue &value, const QString &caption);
    void FormCloseQuery(TGatheredErrors &errors);
    void FormClose();

    // Hot keys and tray (WatchMainFormRemote.cpp)
    void RegisterHotkeys();   // creation step 8
    void UnregisterHotkeys(); // in FormDestroy
    void TrayIconClicked();
    void WindowMinimized(); // the window's minimise box was used

    TStopWatchOptions &FOptions;
    TStopWatchConfig &FConfig;
    const IClock &FClock;
    TFormStateStore FFormState; // the window placement

    // Fields of the window
    bool FInApplicationStartup = false;
    bool FWaitingForStartValue = false;
    bool FClosed = false; // the close steps have run (or are running)
    std::unique_ptr<TStopWatch> FStopWatch;
    bool FBalloonShowing = false;
    quint32 FBalloonShowTime = 0;
    int FHotkeyActivate = 0;
    int FHotkeyPauseResume = 0;
    quint32 FLastResumeDataSaveTick = 0;

    // Controls (owned by the window through their parents)
    QWidget *pnlTimerMain = nullptr;
    TReadoutPane *dispTimerMain = nullptr;
    TReadoutPane *dispTimerMin = nullptr;
    TReadoutPane *dispTimerSec = nullptr;
    TThinProgressBar *spProgress = nullptr;
    TLapPanel *FLapPanel = nullptr;
    TActionButton *btStart = nullptr;
    TActionButton *btStop = nullptr;
    QPushButton *btOptions = nullptr;
    TStatusPane *spVersion = nullptr;
    TStatusPane *spRoutine = nullptr; // the routine's step, in place of the version
    TStatusPane *spReleaseInfo = nullptr;
    TStatusPane *spState = nullptr;
    TStatusPane *spMode = nullptr;
    TTickScheduler *MainTimer = nullptr;
    TTrayIconController *FTrayIcon = nullptr;
    THistoryLauncher *FHistory = nullptr;
    TActionUpdater *FActionUpdater = nullptr;
    TTickErrorReport *FTickErrors = nullptr;
    TAlertController *FAlert = nullptr;       // the alarm of an ended count-down
    TTimeAwayController *FTimeAway = nullptr; // what the time away counts
    TJournalRecorder *FJournal = nullptr;     // every count as an entry of the journal
    TEventCommands *FEventCommands = nullptr; // the user's commands at timer events
    TRoutineLibrary *FRoutines = nullptr;     // the routines the user can run
    TRoutineRunner *FRoutineRunner = nullptr; // the routine that runs, step by step
    TStateAnnouncer *FAnnouncer = nullptr;    // changes of state for screen readers

    // Actions
    QAction *aStart = nullptr;
    QAction *aPause = nullptr;
    QAction *aResume = nullptr;
    QAction *aStop = nullptr;
    QAction *aLap = nullptr;
    QAction *aCopyLaps = nullptr;
    QAction *aAddMinute = nullptr;
    QAction *aSubtractMinute = nullptr;
    QAction *aStartFromLastValue = nullptr;
    QAction *aStartFromPresetValue = nullptr;
    QAction *aModeUp = nullptr;
    QAction *aModeDown = nullptr;
    QActionGroup *FModeGroup = nullptr;
    QAction *aClearReadout = nullptr;
    QAction *aMinimize = nullptr;
    QAction *aRestore = nullptr;
    QAction *aExit = nullptr;
    QAction *aAbout = nullptr;
    QAction *aHistory = nullptr;
    QAction *aOptStayOnTop = nullptr;
    QAction *aOptFont = nullptr;
    QAction *aOptSuspendOnIdle = nullptr;
    QAction *aOptBlinkWhenPaused = nullptr;
    QAction *aOptAutoTransparency = nullptr;
    QAction *aOptShowTimeInTitle = nullptr;
    QAction *aOptMinimizeOnStart = nullptr;
    QAction *aOptOnStartupResumeLast = nullptr;
    QAction *aOptFontColor = nullptr;
    QAction *aOptFontDimColor = nullptr;
    QAction *aOptBGColor = nullptr;
    QAction *aOptFontDefault = nullptr;
    QAction *aOptDimWhenPaused = nullptr;

    // Menus
    QMenu *menuOptions = nullptr;
    QMenu *menuTray = nullptr;
    QMenu *menuTimer = nullptr;
    QMenu *menuMode = nullptr;

    // Desktop connections (WatchMainFormRemote.cpp). The remote control is
    // the last member, so that it goes first: other programs lose the
    // window before anything else of it is taken down.
    std::unique_ptr<IGlobalHotkeys> FHotkeys;
    std::unique_ptr<IRemoteControl> FRemote;
};
