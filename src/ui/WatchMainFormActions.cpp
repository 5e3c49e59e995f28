/*
 * Creates the window's actions, puts them into menus, decides which are enabled and carries out
 * the timer commands behind them. A triggered action normally passes through BindAction, which
 * refreshes the enabling rules and then calls a short handler. The handler hands over to a command
 * that checks the engine's state again, because such commands can also be called without an
 * action. The direction and the option marks live in FOptions; ApplyOptionsToActions copies them
 * to the actions, so a change goes to the options first and then to the display. CreateActions has
 * to run before CreateMenus, since the menus take the action pointers, and both need the controls
 * and helper objects they use to exist.
 */
#include "config/StopWatchConfig.h"
#include "core/StopWatch.h"
#include "core/StopWatchSnapshot.h"
#include "journal/JournalRecorder.h"
#include "options/ShellOpenDocument.h"
#include "options/StopWatchOptions.h"
#include "ui/AboutInfo.h"
#include "ui/ActionButton.h"
#include "ui/ActionUpdater.h"
#include "ui/AlertController.h"
#include "ui/EventCommandsDialog.h"
#include "ui/HistoryLauncher.h"
#include "ui/LapPanel.h"
#include "ui/ReadoutPane.h"
#include "ui/RoutineRunner.h"
#include "ui/StatusPane.h"
#include "ui/TaskDialog.h"
#include "ui/ThinProgressBar.h"
#include "ui/TickErrorReport.h"
#include "ui/TimeAwayController.h"
#include "ui/TrayIconController.h"
#include "ui/TrayImages.h"
#include "ui/WatchMainForm.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <QPushButton>
#include <algorithm>

namespace {
// The macro merely marks the text for the translation tools; the lookup happens when StopWatchStop
// passes it to tr(). The context given here must stay the class name, or tr() would not find the
// translation.
const char *const StopQuestion = QT_TRANSLATE_NOOP("TWatchMainForm", "<b>Stop the timer now?</b>");
} // namespace

// --- Actions and menus ------------------------------------------------------

QAction *TWatchMainForm::NewAction(const char *name, const QString &caption)
{
    // The window is the parent and deletes the action, so the action members are plain pointers
    // that nobody frees.
    auto *action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    addAction(action); // its shortcut works while the window has the focus
    return action;
}

// Qt flips the mark of a checkable action before it emits triggered. A handler therefore sees the
// new mark, and a refused action has to have its mark put back, which BindAction does.
QAction *TWatchMainForm::NewCheckAction(const char *name, const QString &caption)
{
    QAction *action = NewAction(name, caption);
    action->setCheckable(true);
    return action;
}

// Every action runs the enabling rules first and then its handler only when
// it is still enabled; errors go to the standard error box.
void TWatchMainForm::BindAction(QAction *action, void (TWatchMainForm::*handler)())
{
    // The window is the connection's context object, so the connection ends with it. The whole
    // body runs inside RunGuarded because an exception must not leave a slot and travel into Qt's
    // event loop.
    connect(action, &QAction::triggered, this, [this, action, handler] {
        RunGuarded([this, action, handler] {
            // The enabled flag may date from before the last change of the engine, for example
            // when a shortcut arrives just after a count ended. Refreshing it first keeps a
            // handler from running on a stale rule.
            UpdateActions();
            if (!action->isEnabled()) {
                ApplyOptionsToActions(); // undo the mark of a check item
                return;
            }
            (this->*handler)();
        });
    });
}

// Creates the actions, then connects them, then gives the stop button its action. A new action
// needs a NewAction line and a binding here, a place in a menu, and a rule in MainActionListUpdate
// if it depends on the engine's state.
void TWatchMainForm::CreateActions()
{
    //: The start button and menu item: short, the button is 110 pixels wide.
    aStart = NewAction("aStart", tr("&Start"));
    aStart->setIcon(MainImage(miStart));
    aPause = NewAction("aPause", tr("&Pause"));
    aPause->setIcon(MainImage(miPause));
    aResume = NewAction("aResume", tr("&Resume"));
    aResume->setIcon(MainImage(miResume));
    aStop = NewAction("aStop", tr("S&top"));
    aStop->setIcon(MainImage(miStop));
    aStop->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F9));
    aLap = NewAction("aLap", tr("&Lap"));
    aLap->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    aCopyLaps = NewAction("aCopyLaps", tr("&Copy Laps"));
    aAddMinute = NewAction("aAddMinute", tr("&+1 min"));
    // On many keyboards plus is the shifted equals key, so the second shortcut lets Ctrl and that
    // key work without Shift.
    aAddMinute->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    aSubtractMinute = NewAction("aSubtractMinute", tr("&-1 min"));
    aSubtractMinute->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    aStartFromLastValue = NewAction("aStartFromLastValue", tr("Start &from Last Value"));
    aStartFromLastValue->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F8));
    aStartFromPresetValue =
        NewAction("aStartFromPresetValue", tr("Set Initial &Value and Start..."));
    aStartFromPresetValue->setShortcut(QKeySequence(Qt::Key_F8));

    // The group is exclusive: checking one direction unchecks the other. GetTimerMode and
    // ApplyOptionsToActions rely on this, as the first reads a single mark and the second sets a
    // single mark.
    FModeGroup = new QActionGroup(this);
    FModeGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    aModeUp = NewCheckAction("aModeUp", tr("Count &Up"));
    aModeUp->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Up));
    aModeDown = NewCheckAction("aModeDown", tr("Count &Down"));
    aModeDown->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Down));
    FModeGroup->addAction(aModeUp);
    FModeGroup->addAction(aModeDown);

    aClearReadout = NewAction("aClearReadout", tr("Cl&ear Display"));
    aMinimize = NewAction("aMinimize", tr("&Minimize"));
    aMinimize->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_Escape));
    aRestore = NewAction("aRestore", tr("R&estore"));
    aExit = NewAction("aExit", tr("E&xit"));
    aAbout = NewAction("aAbout", tr("A&bout"));
    aAbout->setShortcut(QKeySequence(Qt::Key_F1));
    aHistory = NewAction("aHistory", tr("&History..."));
    aHistory->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));

    aOptStayOnTop = NewCheckAction("aOptStayOnTop", tr("Stay on T&op"));
    aOptShowTimeInTitle = NewCheckAction("aOptShowTimeInTitle", tr("Show Time in &Window Title"));
    aOptShowTimeInTitle->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    aOptAutoTransparency =
        NewCheckAction("aOptAutoTransparency", tr("&Transparent when Deactivated"));
    aOptBlinkWhenPaused = NewCheckAction("aOptBlinkWhenPaused", tr("&Blink Time Display"));
    aOptDimWhenPaused = NewCheckAction("aOptDimWhenPaused", tr("&Dim Time Display"));
    aOptSuspendOnIdle = NewCheckAction("aOptSuspendOnIdle", tr("S&uspend on No Input"));
    aOptMinimizeOnStart = NewCheckAction("aOptMinimizeOnStart", tr("Minimi&ze on Start"));
    aOptOnStartupResumeLast =
        NewCheckAction("aOptOnStartupResumeLast", tr("On Restart Resume from &Last Count"));
    aOptFont = NewAction("aOptFont", tr("Time Display &Font..."));
    aOptFontColor = NewAction("aOptFontColor", tr("Time Display &Color..."));
    aOptFontDimColor = NewAction("aOptFontDimColor", tr("Time Display &Dimmed Color..."));
    aOptBGColor = NewAction("aOptBGColor", tr("&Background Color..."));
    aOptFontDefault = NewAction("aOptFontDefault", tr("&Reset Font and Color"));

    BindAction(aStart, &TWatchMainForm::aStartExecute);
    BindAction(aPause, &TWatchMainForm::aPauseExecute);
    BindAction(aResume, &TWatchMainForm::aResumeExecute);
    BindAction(aStop, &TWatchMainForm::aStopExecute);
    BindAction(aLap, &TWatchMainForm::aLapExecute);
    BindAction(aCopyLaps, &TWatchMainForm::aCopyLapsExecute);
    BindAction(aAddMinute, &TWatchMainForm::aAddMinuteExecute);
    BindAction(aSubtractMinute, &TWatchMainForm::aSubtractMinuteExecute);
    BindAction(aStartFromLastValue, &TWatchMainForm::aStartFromLastValueExecute);
    BindAction(aStartFromPresetValue, &TWatchMainForm::aStartFromPresetValueExecute);
    BindAction(aModeUp, &TWatchMainForm::aModeUpExecute);
    BindAction(aModeDown, &TWatchMainForm::aModeDownExecute);
    BindAction(aClearReadout, &TWatchMainForm::aClearReadoutExecute);
    BindAction(aMinimize, &TWatchMainForm::aMinimizeExecute);
    BindAction(aRestore, &TWatchMainForm::aRestoreExecute);
    BindAction(aExit, &TWatchMainForm::aExitExecute);
    BindAction(aAbout, &TWatchMainForm::aAboutExecute);
    FHistory = new THistoryLauncher(FConfig, this);
    // The history action skips BindAction: MainActionListUpdate has no rule for it and it carries
    // no mark to restore, so guarding against errors is enough.
    connect(aHistory, &QAction::triggered, this,
            [this] { RunGuarded([this] { FHistory->Show(); }); });
    BindAction(aOptStayOnTop, &TWatchMainForm::aOptStayOnTopExecute);
    BindAction(aOptShowTimeInTitle, &TWatchMainForm::aOptShowTimeInTitleExecute);
    BindAction(aOptAutoTransparency, &TWatchMainForm::aOptAutoTransparencyExecute);
    BindAction(aOptBlinkWhenPaused, &TWatchMainForm::aOptBlinkWhenPausedExecute);
    BindAction(aOptDimWhenPaused, &TWatchMainForm::aOptDimWhenPausedExecute);
    BindAction(aOptSuspendOnIdle, &TWatchMainForm::aOptSuspendOnIdleExecute);
    BindAction(aOptMinimizeOnStart, &TWatchMainForm::aOptMinimizeOnStartExecute);
    BindAction(aOptOnStartupResumeLast, &TWatchMainForm::aOptOnStartupResumeLastExecute);
    BindAction(aOptFont, &TWatchMainForm::aOptFontExecute);
    BindAction(aOptFontColor, &TWatchMainForm::aOptFontColorExecute);
    BindAction(aOptFontDimColor, &TWatchMainForm::aOptFontDimColorExecute);
    BindAction(aOptBGColor, &TWatchMainForm::aOptBGColorExecute);
    BindAction(aOptFontDefault, &TWatchMainForm::aOptFontDefaultExecute);

    // The stop button keeps this one action. The start button is not set here; it gets its action
    // through BindStartButton, which takes the action as a parameter.
    btStop->SetAction(aStop);
}

// The same action objects sit in several menus, so one setEnabled or setText shows in all of them.
// The menus belong to the window and do not own the actions. The tray icon, the alert, time-away
// and event command objects, the options button and the read-outs must exist before this runs.
void TWatchMainForm::CreateMenus()
{
    menuTimer = new QMenu(this);
    menuTimer->setObjectName(QStringLiteral("menuTimer"));
    menuTimer->addActions({aStart, aPause, aResume, aStop});
    menuTimer->addSeparator();
    menuTimer->addActions({aAddMinute, aSubtractMinute, aLap, aCopyLaps});
    menuTimer->addSeparator();
    menuTimer->addActions({aStartFromPresetValue, aStartFromLastValue});
    menuTimer->addSeparator();
    menuTimer->addActions({aModeUp, aModeDown});
    menuTimer->addSeparator();
    menuTimer->addActions({aClearReadout, aMinimize});

    menuMode = new QMenu(this);
    menuMode->setObjectName(QStringLiteral("menuMode"));
    menuMode->addActions({aModeUp, aModeDown});
    menuMode->addSeparator();
    menuMode->addActions({aStartFromPresetValue, aStartFromLastValue});

    menuTray = new QMenu(this);
    menuTray->setObjectName(QStringLiteral("menuTray"));
    menuTray->addActions({aStart, aPause, aResume, aStop});
    menuTray->addActions({aAddMinute, aSubtractMinute});
    menuTray->addSeparator();
    menuTray->addActions({aOptShowTimeInTitle, aOptSuspendOnIdle});
    menuTray->addSeparator();
    menuTray->addActions({aRestore, aHistory});
    menuTray->addSeparator();
    menuTray->addAction(aExit);
    FTrayIcon->SetContextMenu(menuTray);

    menuOptions = new QMenu(this);
    menuOptions->setObjectName(QStringLiteral("menuOptions"));
    menuOptions->addActions({aOptStayOnTop, aOptShowTimeInTitle, aOptAutoTransparency});
    QMenu *pausedMenu = menuOptions->addMenu(tr("Display when &Paused"));
    pausedMenu->setObjectName(QStringLiteral("menuDisplayWhenPaused"));
    pausedMenu->addActions({aOptBlinkWhenPaused, aOptDimWhenPaused});
    menuOptions->addSeparator();
    menuOptions->addAction(aOptSuspendOnIdle);
    // Unlike addMenu with a title, which makes a submenu and owns it, addMenu with a finished menu
    // does not take ownership of it.
    menuOptions->addMenu(FTimeAway->CreateOptionsMenu(this));
    menuOptions->addActions({aOptMinimizeOnStart, aOptOnStartupResumeLast});
    menuOptions->addMenu(FAlert->CreateOptionsMenu(this));
    menuOptions->addAction(
        TEventCommandsDialog::CreateOptionsAction(FOptions.EventCommands(), *FEventCommands, this));
    menuOptions->addSeparator();
    QMenu *fontsMenu = menuOptions->addMenu(tr("&Fonts and Colors"));
    fontsMenu->setObjectName(QStringLiteral("menuFontsAndColors"));
    fontsMenu->addActions({aOptFont, aOptFontColor, aOptFontDimColor, aOptBGColor});
    fontsMenu->addSeparator();
    fontsMenu->addAction(aOptFontDefault);
    menuOptions->addSeparator();
    menuOptions->addAction(aHistory);
    menuOptions->addAction(aAbout);
    btOptions->setMenu(menuOptions);

    // Right click on the read-out panel or a read-out opens the timer menu,
    // on the mode pane the mode menu.
    for (QWidget *widget :
         {pnlTimerMain, static_cast<QWidget *>(dispTimerMain), static_cast<QWidget *>(dispTimerMin),
          static_cast<QWidget *>(dispTimerSec)}) {
        // With this policy Qt emits customContextMenuRequested instead of sending the widget a
        // context menu event; without it the connection below would stay silent.
        widget->setContextMenuPolicy(Qt::CustomContextMenu);
        // The position arrives in the coordinates of the widget that was clicked, so each
        // connection captures its own widget to convert it. The mode pane further down already
        // reports a global position.
        connect(widget, &QWidget::customContextMenuRequested, this, [this, widget](QPoint pos) {
            // Refreshed just before the menu opens, so that its items show the state of this
            // moment.
            UpdateActions();
            menuTimer->popup(widget->mapToGlobal(pos));
        });
    }
    connect(spMode, &TStatusPane::ContextMenuRequested, this, [this](QPoint globalPos) {
        UpdateActions();
        menuMode->popup(globalPos);
    });
}

// --- Enabling rules ---------------------------------------------------------

void TWatchMainForm::UpdateActions()
{
    // Until the updater has been created this does nothing, so it may be called early in
    // construction.
    if (FActionUpdater)
        FActionUpdater->Update();
}

// Sets the enabled flags from the engine's state and the recorded laps. The rules should agree
// with the checks inside the commands: an action enabled where its command refuses would look
// usable and do nothing.
void TWatchMainForm::MainActionListUpdate()
{
    // Without an engine there is no state to judge by, and the flags stay as they are.
    if (!FStopWatch)
        return;
    const TStopWatch &watch = *FStopWatch;
    aStart->setEnabled(watch.CanStart());
    aStop->setEnabled(watch.CanStop());
    // Adding and taking time use CanStop, the same test as StopWatchAdjust, so they are open
    // whenever there is a count to stop.
    aAddMinute->setEnabled(watch.CanStop());
    aSubtractMinute->setEnabled(watch.CanStop());
    aLap->setEnabled(watch.GetState() == wsRunning && watch.GetMode() == tmCountUp);
    // This depends on the panel alone, not on the engine, so laps still listed after a count has
    // stopped can be copied.
    aCopyLaps->setEnabled(!FLapPanel->Laps().IsEmpty());
    aPause->setEnabled(watch.CanPause());
    aResume->setEnabled(watch.CanResume());
    // A last value of 0 gives nothing to start from, so the action stays off even when a start is
    // possible.
    aStartFromLastValue->setEnabled(watch.CanStart() && watch.GetValueAsSeconds() > 0);
    aStartFromPresetValue->setEnabled(watch.CanStart());
    // The direction and the clearing of the display are tied to the idle state. SetTimerMode goes
    // through these actions and is therefore ignored while a count is on.
    const bool idle = watch.GetState() == wsIdle;
    aClearReadout->setEnabled(idle);
    aModeDown->setEnabled(idle);
    aModeUp->setEnabled(idle);
}

// Runs an action as a user would: rules first, then its handler when enabled.
void TWatchMainForm::ExecuteAction(QAction *action)
{
    // The handler runs inside trigger(), so its work is done when this returns. An error in it is
    // shown by the guard in BindAction and does not reach the caller.
    UpdateActions();
    if (action->isEnabled())
        action->trigger();
}

// --- Timer commands ---------------------------------------------------------

void TWatchMainForm::StopWatchStart(const TStopWatchSnapshot *snapshot)
{
    // One count starts at a time: while the set-value dialog asks for its
    // value, other starts (hot keys, the alarm's restart) do nothing.
    if (!FStopWatch->CanStart() || WaitingForStartValue())
        return;
    FLastResumeDataSaveTick = 0; // the next running tick writes the resume file
    FTickErrors->Reset();

    // The caller's snapshot is const, and the state or the value may still have to be filled in,
    // so the start works on a copy.
    TStopWatchSnapshot working;
    if (snapshot) {
        working.Assign(snapshot);
    } else {
        working.SetMode(FOptions.GetTimerMode());
        // The tests run from left to right, so the dialog opens for a count-down without a start
        // time and not for a count-up. When no value comes back, the function leaves before the
        // engine, the journal or the laps are touched.
        if (working.GetStartTime() == 0 && working.GetMode() == tmCountDown &&
            !AskInitialValue(working))
            return;
    }
    // An idle snapshot would start nothing. One that carries another state, such as paused, keeps
    // it and continues that way.
    if (working.GetState() == wsIdle)
        working.SetState(wsRunning);
    // The bar's whole is the larger of the first value and the current one. A count-down that
    // began at 600 seconds and stands at 240 is measured against 600; one with a start value of 0
    // and 300 seconds to go is measured against 300.
    if (working.GetMode() == tmCountDown) {
        spProgress->SetPartsComplete(0);
        // A resumed count-down shows its progress from its first value.
        spProgress->SetTotalParts(std::max(working.GetStartValue(), working.GetValueInSeconds()));
    }
    // A start time other than 0 marks a continued count; a snapshot without one, or no snapshot,
    // is a new count. The journal is told before the engine starts, because the call concerns the
    // start that comes next.
    FJournal->NextStartIsResume(snapshot && snapshot->GetStartTime() != 0);
    // If the engine raises an error here, the lines below do not run and the lap panel keeps the
    // laps it had.
    FStopWatch->Start(&working);
    // A new count has no laps; a resumed one (it has its start time) gets
    // back those it had.
    if (snapshot && snapshot->GetStartTime() != 0)
        FLapPanel->RestoreSaved();
    else
        FLapPanel->Clear();
    // Shows the first value at once instead of leaving the old one until the next tick.
    UpdateTimeDisplay(*FStopWatch);
    if (FOptions.GetMinimizeOnStart())
        MinimizeApplication();
}

void TWatchMainForm::StopWatchStop(bool promptToStop)
{
    if (!FStopWatch->CanStop())
        return;
    if (promptToStop) {
        // The count is paused while the question is open, so the time the user takes to answer is
        // not counted.
        StopWatchPause();
        if (!AskConfirmation(tr(StopQuestion), true)) {
            StopWatchResume();
            return;
        }
    }
    FStopWatch->Stop();
}

// Changes the engine first, then fits the progress bar, the display and the resume file to the new
// value. With a whole of 300 seconds and 280 left, adding 60 gives 340, so the whole grows to 340;
// with 200 left it gives 260 and the whole stays 300.
void TWatchMainForm::StopWatchAdjust(qint32 seconds)
{
    if (!FStopWatch->CanStop())
        return;
    // An error raised here leaves the function before the bar, the display or the resume file is
    // changed.
    FStopWatch->AdjustBy(seconds);
    const TStopWatch &watch = *FStopWatch;
    if (watch.GetState() == wsIdle)
        return; // a count-down taken to zero has ended
    // The progress bar measures against the value the count-down began
    // with: time added grows the whole.
    if (watch.GetMode() == tmCountDown && watch.GetValueAsSeconds() > spProgress->TotalParts())
        spProgress->SetTotalParts(watch.GetValueAsSeconds());
    UpdateTimeDisplay(watch);
    SaveResumeData();
}

// Does nothing when the engine cannot pause, so callers such as StopWatchStop need not check
// first.
void TWatchMainForm::StopWatchPause()
{
    if (!FStopWatch->CanPause())
        return;
    FStopWatch->Pause();
    UpdateTimeDisplay(*FStopWatch);
}

void TWatchMainForm::StopWatchResume()
{
    if (!FStopWatch->CanResume())
        return;
    FStopWatch->Resume();
    UpdateTimeDisplay(*FStopWatch);
}

void TWatchMainForm::StopWatchTogglePause()
{
    // Pausing is tried first and resuming only when that is impossible. In a state that allows
    // neither, nothing happens.
    if (FStopWatch->CanPause())
        StopWatchPause();
    else if (FStopWatch->CanResume())
        StopWatchResume();
}

void TWatchMainForm::dispTimerMainDblClick()
{
    // When a start is possible a double-click begins a new count, asking for the value in
    // count-down; otherwise it pauses or resumes the present one.
    if (FStopWatch->CanStart())
        StopWatchStart(nullptr);
    else
        StopWatchTogglePause();
}

// --- Direction --------------------------------------------------------------

TStopWatchMode TWatchMainForm::GetTimerMode() const
{
    // If neither direction is marked, the answer is count-up.
    return aModeDown->isChecked() ? tmCountDown : tmCountUp;
}

void TWatchMainForm::SetTimerMode(TStopWatchMode mode)
{
    // Triggers the action instead of writing the option, so that the enabling rule and the error
    // guard apply here as they do for the user.
    if (mode == tmCountUp)
        ExecuteAction(aModeUp);
    else if (mode == tmCountDown)
        ExecuteAction(aModeDown);
}

void TWatchMainForm::ChangeTimerMode(TStopWatchMode mode)
{
    // The option has to be stored first: the marks, the start caption and the mode pane are all
    // read back from it in the next call.
    FOptions.SetTimerMode(mode);
    ApplyOptionsToActions();
}

// Brings the marks, the start caption and the mode pane in line with FOptions. setChecked does not
// emit triggered, so no handler runs and no option is written back; this is why BindAction can
// call it to undo a mark.
void TWatchMainForm::ApplyOptionsToActions()
{
    aOptStayOnTop->setChecked(FOptions.GetAlwaysOnTop());
    aOptSuspendOnIdle->setChecked(FOptions.GetSuspendOnIdle());
    aOptBlinkWhenPaused->setChecked(FOptions.GetBlinkWhenPaused());
    // Blinking takes precedence over dimming: with both options on, only the blink item is marked.
    aOptDimWhenPaused->setChecked(FOptions.GetDimWhenPaused() && !FOptions.GetBlinkWhenPaused());
    aOptAutoTransparency->setChecked(FOptions.GetAutoTransparency());
    aOptShowTimeInTitle->setChecked(FOptions.GetShowTimeInTitle());
    aOptMinimizeOnStart->setChecked(FOptions.GetMinimizeOnStart());
    aOptOnStartupResumeLast->setChecked(FOptions.GetStartupResumeLast());
    if (FOptions.GetTimerMode() == tmCountDown) {
        aModeDown->setChecked(true);
        //: The start button for a count-down (and "&Start: up" for a count-up): at most about
        //: 14 characters, the button is 110 pixels wide.
        aStart->setText(tr("&Start: down"));
    } else {
        aModeUp->setChecked(true);
        aStart->setText(tr("&Start: up"));
    }
    // The pane shows the direction held in the options, which applies to the next start, and does
    // not ask the engine.
    spMode->SetCaption(StopWatchModeToStr(FOptions.GetTimerMode()));
    NotifyRemote(); // the direction of the next start may have changed
}

void TWatchMainForm::ClearReadout()
{
    // There is no check here; the idle rule for this command sits on aClearReadout in
    // MainActionListUpdate. A new caller has to see to it that no count is on.
    FStopWatch->Reset();
}

// --- Questions and the about box -------------------------------------------

// The stop question (stopQuestion) or the resume question; the "do not ask
// again" box counts only when the answer is Yes.
bool TWatchMainForm::AskConfirmation(const QString &question, bool stopQuestion)
{
    bool doNotAskAgain = false;
    const bool yes = AskYesNo(this, tr("Confirmation"), QString(), question,
                              tr("&Do not ask again in the future"), &doNotAskAgain);
    if (yes) {
        // The options hold "ask", while the box says "do not ask", hence the negation. Yes with
        // the box ticked stores false and the question is switched off; Yes without it stores
        // true. After No, neither option is written.
        if (stopQuestion)
            FOptions.SetPromptToStop(!doNotAskAgain);
        else
            FOptions.SetStartupResumePrompt(!doNotAskAgain);
    }
    return yes;
}

// Fills a dialog that lives on the stack and then runs it. What the dialog is to show must be set
// before Execute.
void TWatchMainForm::ShowAboutBox()
{
    TTaskDialog about(this);
    about.setObjectName(QStringLiteral("JSDialogAbout"));
    about.SetCaption(tr("About Mirrowen Stopwatch"));
    about.SetMainInstruction(QStringLiteral("Mirrowen VaziVazor ") + AboutInfo::ProgramVersion() +
                             QLatin1Char(' '));
    QFont headingFont = font();
    headingFont.setBold(true);
    // A size in pixels replaces the size taken over from the window's font, so the heading does
    // not grow with that font.
    headingFont.setPixelSize(19);
    about.SetMainInstructionFont(headingFont);
    // Dark blue on a light window; the palette's link colour on a dark one.
    const bool darkWindow = palette().color(QPalette::Window).lightness() < 128;
    // Lightness runs from 0 to 255 and 128 is the dividing line: a window colour of 40 gets the
    // link colour, one of 240 the fixed blue.
    about.SetMainInstructionColor(darkWindow ? palette().color(QPalette::Link)
                                             : QColor(0, 51, 153));
    about.SetCustomIcon(ApplicationIcon());
    about.SetIcon(tdiCustom);
    about.SetContent(tr("A simple timer for Linux desktops.") + QStringLiteral("\n\n \n") +
                     AboutInfo::AuthorLine());
    about.SetExpandedText(
        AboutInfo::HelpText(AboutInfo::ReadmeFile(QCoreApplication::applicationDirPath()),
                            AboutInfo::SupportEmail()),
        tr("Show &help info"), tr("Hide &help info"));
    about.SetButtons(QDialogButtonBox::Close, QDialogButtonBox::Close);
    // Without a web page the dialog gets no link. The callback has its own guard because it is
    // called from the dialog and not through BindAction.
    if (!AboutInfo::WebPage().isEmpty())
        about.SetHelpLink(tr("Visit program page"),
                          [this] { RunGuarded([this] { JSDialogAboutHelpLinkClick(); }); });
    about.Execute();
}

// --- Action handlers --------------------------------------------------------

void TWatchMainForm::aStartExecute()
{
    // A routine's step that waits for the start key starts with it.
    if (FRoutineRunner->Waiting() && NextRoutineStep())
        return;
    // Reached when no routine is waiting, and also when one waits but NextRoutineStep answers
    // false; the key then starts an ordinary count.
    StopWatchStart(nullptr);
}

// BindAction takes handlers without parameters. This one and the similar short ones below adapt
// the public commands to that form and add no rules of their own.
void TWatchMainForm::aPauseExecute()
{
    StopWatchPause();
}

void TWatchMainForm::aResumeExecute()
{
    StopWatchResume();
}

void TWatchMainForm::aStopExecute()
{
    // The option decides about the question here, at the user's action. Code that calls
    // StopWatchStop directly chooses for itself.
    StopWatchStop(FOptions.GetPromptToStop());
}

void TWatchMainForm::StopWatchLap()
{
    const TStopWatch &watch = *FStopWatch;
    // Repeats the rule of aLap, because this command is public and can be called without the
    // action. The lap is recorded in whole seconds.
    if (watch.GetState() == wsRunning && watch.GetMode() == tmCountUp)
        FLapPanel->Record(watch.GetValueAsSeconds());
}

void TWatchMainForm::CopyLaps()
{
    FLapPanel->CopyToClipboard();
}

void TWatchMainForm::aLapExecute()
{
    StopWatchLap();
}

void TWatchMainForm::aCopyLapsExecute()
{
    CopyLaps();
}

void TWatchMainForm::aAddMinuteExecute()
{
    StopWatchAdjust(60);
}

void TWatchMainForm::aSubtractMinuteExecute()
{
    // In a count-down this can use up the rest of the time and so end the count; StopWatchAdjust
    // handles that case.
    StopWatchAdjust(-60);
}

void TWatchMainForm::aStartFromLastValueExecute()
{
    StopWatchStartFromLastValue();
}

void TWatchMainForm::aStartFromPresetValueExecute()
{
    StopWatchStartFromPresetValue();
}

void TWatchMainForm::aModeUpExecute()
{
    ChangeTimerMode(tmCountUp);
}

void TWatchMainForm::aModeDownExecute()
{
    ChangeTimerMode(tmCountDown);
}

void TWatchMainForm::aClearReadoutExecute()
{
    ClearReadout();
}

void TWatchMainForm::aMinimizeExecute()
{
    MinimizeApplication();
}

void TWatchMainForm::aRestoreExecute()
{
    RestoreApplication();
}

void TWatchMainForm::aExitExecute()
{
    // Leaving goes through close(), so that closeEvent, which this class overrides, takes part.
    // Ending the event loop directly would pass it by.
    close();
}

void TWatchMainForm::aAboutExecute()
{
    ShowAboutBox();
}

// The about box's link: the program's web page in the desktop's browser.
// Whether the browser could be started is not reported.
void TWatchMainForm::JSDialogAboutHelpLinkClick()
{
    ShellOpenDocument(AboutInfo::WebPage(), QString(), QString(), QStringLiteral("Open"), 1);
}
