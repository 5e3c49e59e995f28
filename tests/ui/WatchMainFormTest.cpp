// The main window: read-outs, tick, timer commands, balloons and errors.

#include "MainFormFixture.h"
#include "core/DateTime.h"
#include "core/StopWatchSnapshot.h"
#include "ui/AboutInfo.h"

#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QToolButton>
#include <cstdlib>

namespace {

// Expected whenever the timer is idle, even with the time-in-title option on: the count appears in
// the title only once a start has been made.
const QString IdleTitle = QStringLiteral("(Idle) Mirrowen VaziVazor");

// Flattens a menu into object names, with "-" for each separator, so that one list comparison
// checks content, order and grouping together. Captions play no part, so rewording a menu entry
// does not break these checks.
QStringList MenuItems(const QMenu &menu)
{
    QStringList items;
    for (const QAction *action : menu.actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
    return items;
}

} // namespace

// Pins down the state before the first key or tick. Later tests build on it, for example on the
// count-up direction and on F9 being bound to aStart.
TEST_F(MainFormTest, FreshWindowShowsZeroIdleAndCountUp)
{
    EXPECT_EQ(Main()->Text(), QStringLiteral("0.00:00:00"));
    EXPECT_EQ(Minutes()->Text(), QStringLiteral("0 min"));
    EXPECT_EQ(Seconds()->Text(), QStringLiteral("0 s"));
    EXPECT_EQ(Form->windowTitle(), IdleTitle);
    EXPECT_EQ(Pane("spState")->text(), QStringLiteral("State:  Idle"));
    EXPECT_EQ(Pane("spMode")->Caption(), QStringLiteral("Up"));
    EXPECT_EQ(Pane("spVersion")->text(),
              QStringLiteral("Version:  ") + AboutInfo::ProgramVersion());
    EXPECT_FALSE(AboutInfo::ProgramVersion().isEmpty());
    EXPECT_TRUE(Pane("spReleaseInfo")->Caption().isEmpty());
    // The tray image index follows the state: 0 when idle, 1 when running, and 2 for both paused
    // and suspended, as the tests below expect.
    EXPECT_EQ(Form->TrayIcon().ImageIndex(), 0);
    EXPECT_EQ(Form->TrayIcon().Hint(), QStringLiteral("Idle - 0.00:00:00"));
    // The window has one start button whose action is swapped between aStart, aPause and aResume.
    // Comparing the bound action therefore shows what the next click would do.
    EXPECT_EQ(StartButton()->Action(), Action("aStart"));
    EXPECT_EQ(StartButton()->text(), QStringLiteral("&Start: up"));
    EXPECT_EQ(Action("aStart")->shortcut(), QKeySequence(Qt::Key_F9));
    EXPECT_EQ(Control<TActionButton>("btStop")->Action(), Action("aStop"));
    EXPECT_EQ(Form->size(), QSize(TWatchMainForm::ClientWidth, TWatchMainForm::ClientHeight));
    EXPECT_FALSE(Form->BalloonShowing()) << "the idle state at start-up shows no balloon";
    EXPECT_TRUE(ErrorMessages.isEmpty());
    SaveScreenshot(QStringLiteral("idle"));
}

// Walks one count through the whole cycle. F9 means start, pause or resume depending on the state,
// because the shortcut moves along with the start button's action, while Shift+F9 stops.
TEST_F(MainFormTest, F9StartsPausesAndResumesAndShiftF9Stops)
{
    Press(Qt::Key_F9);
    EXPECT_EQ(State(), wsRunning);
    EXPECT_EQ(Pane("spState")->Caption(), QStringLiteral("Running"));
    EXPECT_EQ(StartButton()->Action(), Action("aPause"));
    EXPECT_EQ(Action("aPause")->shortcut(), QKeySequence(Qt::Key_F9));
    // The shortcut has to leave aStart when aPause takes it. Qt treats a key shared by two enabled
    // actions as ambiguous and triggers neither, so F9 would go dead.
    EXPECT_TRUE(Action("aStart")->shortcut().isEmpty()) << "only the start button's action has F9";
    EXPECT_EQ(Form->TrayIcon().ImageIndex(), 1);

    RunFor(1000);
    EXPECT_EQ(Main()->Text(), QStringLiteral("0.00:00:01"));
    EXPECT_EQ(Minutes()->Text(), QStringLiteral("0 min"));
    EXPECT_EQ(Seconds()->Text(), QStringLiteral("1 s"));
    EXPECT_EQ(Form->TrayIcon().Hint(), QStringLiteral("Running - 0.00:00:01"));

    Press(Qt::Key_F9);
    EXPECT_EQ(State(), wsPaused);
    EXPECT_EQ(StartButton()->Action(), Action("aResume"));
    EXPECT_EQ(Form->TrayIcon().ImageIndex(), 2);
    EXPECT_EQ(Form->TrayIcon().Hint(), QStringLiteral("Paused - 0.00:00:01"));
    // Time spent paused must not be made up later: 1 s before the pause plus 2 s after the resume
    // reads 3 s below, although the clock has moved on by 8 s.
    RunFor(5000);
    EXPECT_EQ(Main()->Text(), QStringLiteral("0.00:00:01")) << "a paused count stands still";

    Press(Qt::Key_F9);
    EXPECT_EQ(State(), wsRunning);
    RunFor(2000);
    EXPECT_EQ(Main()->Text(), QStringLiteral("0.00:00:03"));

    Press(Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_EQ(State(), wsIdle);
    EXPECT_EQ(Form->windowTitle(), IdleTitle);
    EXPECT_EQ(StartButton()->Action(), Action("aStart"));
    EXPECT_EQ(Action("aStart")->shortcut(), QKeySequence(Qt::Key_F9));
    EXPECT_EQ(Main()->Text(), QStringLiteral("0.00:00:03")) << "a stop leaves the count on display";
    EXPECT_EQ(Form->TrayIcon().BalloonTitle(), QStringLiteral("VaziVazor stopped"));

    // A start after a stop begins at zero and does not go on from the 3 s still on display. Going
    // on from there is the job of a separate action, aStartFromLastValue.
    Press(Qt::Key_F9);
    EXPECT_EQ(State(), wsRunning) << "F9 starts again after a stop";
    EXPECT_EQ(Main()->Text(), QStringLiteral("0.00:00:00"));
}

// A keyboard user on the start button stays there: Space starts, pauses and
// resumes, and the focus never moves on to "Options".
TEST_F(MainFormTest, SpaceOnTheStartButtonKeepsTheFocusThere)
{
    TActionButton *button = StartButton();
    button->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([button] { return button->hasFocus(); }));
    const TWatchState expected[] = {wsRunning, wsPaused, wsRunning};
    for (const TWatchState state : expected) {
        Idle();
        // The key goes to whatever widget has the focus, not to the button directly. If the focus
        // had moved on, Space would reach another widget and the state check would fail.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        Idle();
        EXPECT_EQ(State(), state);
        EXPECT_EQ(QApplication::focusWidget(), button)
            << "focus went to " << QApplication::focusWidget()->objectName().toStdString();
        EXPECT_TRUE(button->isEnabled());
    }
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no menu was opened";
}

// Each row starts a count, optionally pauses it, and answers the stop question in one way. The box
// that switches the question off takes effect only together with Yes; with No it is ignored and
// the option stays on.
TEST_F(MainFormTest, StopQuestionDecidesAndItsBoxCountsOnlyOnYes)
{
    struct
    {
        const char *Case;
        bool PausedFirst;
        QDialogButtonBox::StandardButton Answer;
        bool BoxTicked;
        TWatchState StateAfter;
        bool PromptToStopAfter;
    } const rows[] = {
        {"No while running: runs on", false, QDialogButtonBox::No, false, wsRunning, true},
        {"No while paused: runs again", true, QDialogButtonBox::No, false, wsRunning, true},
        {"box ticked, No: asks again next time", false, QDialogButtonBox::No, true, wsRunning,
         true},
        {"Yes: stops and asks again", false, QDialogButtonBox::Yes, false, wsIdle, true},
        {"box ticked, Yes: stops, no more questions", false, QDialogButtonBox::Yes, true, wsIdle,
         false},
    };
    for (const auto &row : rows) {
        // Undo what the row before left behind: the last row switches the question off, and the No
        // rows leave the count running. Without the stop, the F9 that follows would pause instead
        // of start.
        Options.SetPromptToStop(true);
        Form->StopWatchStop(false);
        Press(Qt::Key_F9);
        ASSERT_EQ(State(), wsRunning) << row.Case;
        // A second F9 pauses the count. Answering No then resumes it, which is why this row
        // expects wsRunning and not wsPaused.
        if (row.PausedFirst)
            Press(Qt::Key_F9);

        // The answer has to be queued before the key press, since the question comes up and is
        // answered inside it. An empty queue afterwards proves that the question was really asked.
        TTaskDialog::SetNextAnswer(row.Answer, row.BoxTicked);
        Press(Qt::Key_F9, Qt::ShiftModifier);
        EXPECT_FALSE(TTaskDialog::HasNextAnswer()) << row.Case << ": the question was asked";
        EXPECT_EQ(State(), row.StateAfter) << row.Case;
        EXPECT_EQ(Options.GetPromptToStop(), row.PromptToStopAfter) << row.Case;
    }

    // With the question switched off, Shift+F9 stops at once.
    Options.SetPromptToStop(false);
    Form->StopWatchStop(false);
    Press(Qt::Key_F9);
    // Queue an answer that must not be used. If the question came up after all, No would keep the
    // count running and the queue would be empty, so both checks below would fail.
    TTaskDialog::SetNextAnswer(QDialogButtonBox::No);
    Press(Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_EQ(State(), wsIdle);
    EXPECT_TRUE(TTaskDialog::HasNextAnswer()) << "no question was asked";
}

// A double click does what the start button would do in the same state, so each click here is
// followed by a check of the new state.
TEST_F(MainFormTest, DoubleClickOnTheReadoutStartsPausesAndResumes)
{
    const auto doubleClick = [this] {
        Idle();
        QTest::mouseDClick(Main(), Qt::LeftButton);
    };
    doubleClick();
    EXPECT_EQ(State(), wsRunning) << "idle: start";
    doubleClick();
    EXPECT_EQ(State(), wsPaused) << "running: pause";
    doubleClick();
    EXPECT_EQ(State(), wsRunning) << "paused: resume";

    // 61 s without input is enough for the count to suspend. Tests that need a long count use
    // RunActiveFor, under which even 754 s does not suspend it.
    RunFor(61000); // nobody at the keyboard: the count suspends itself
    ASSERT_EQ(State(), wsSuspended);
    EXPECT_EQ(StartButton()->Action(), Action("aPause")) << "suspended keeps the binding";
    EXPECT_EQ(Form->TrayIcon().ImageIndex(), 2);
    // Since the binding stays on aPause, this click turns the suspension into a real pause. It
    // does not resume the count.
    doubleClick();
    EXPECT_EQ(State(), wsPaused) << "suspended: pause";
}

// Table test: each row brings the timer into one state and lists the expected enabled flag of
// every action in names. Adding an action means adding a column to all the rows.
TEST_F(MainFormTest, EnablingRulesFollowTheState)
{
    // The order matters, because position i here belongs to position i in each row's Enabled list.
    const QStringList names = {"aStart",
                               "aStop",
                               "aPause",
                               "aResume",
                               "aStartFromLastValue",
                               "aStartFromPresetValue",
                               "aClearReadout",
                               "aModeUp",
                               "aModeDown"};
    struct
    {
        const char *Case;
        std::function<void()> Arrange;
        QList<bool> Enabled; // in the order of names
    } const rows[] = {
        {"idle at zero", [] {}, {true, false, false, false, false, true, true, true, true}},
        {"idle after a stop at 5 s",
         [this] {
             Form->StopWatchStart();
             RunActiveFor(5000);
             Form->StopWatchStop(false);
         },
         {true, false, false, false, true, true, true, true, true}},
        {"running",
         [this] { Form->StopWatchStart(); },
         {false, true, true, false, false, false, false, false, false}},
        {"paused",
         [this] {
             Form->StopWatchStart();
             Form->StopWatchPause();
         },
         {false, true, false, true, false, false, false, false, false}},
        {"suspended",
         [this] {
             Form->StopWatchStart();
             RunFor(61000);
         },
         {false, true, true, false, false, false, false, false, false}},
    };
    for (const auto &row : rows) {
        // Each row has to begin idle at zero whatever the one before did. The stop ends a count
        // left running, paused or suspended, and the reset clears its value, which would otherwise
        // enable aStartFromLastValue.
        Form->StopWatchStop(false);
        Form->GetCurStopWatch().Reset();
        row.Arrange();
        Form->UpdateActions();
        for (int i = 0; i < names.size(); ++i)
            EXPECT_EQ(Action(names[i].toLatin1().constData())->isEnabled(), row.Enabled[i])
                << row.Case << ": " << names[i].toStdString();
    }
    // The "running" and "suspended" rows expect identical flags, so the loop cannot tell them
    // apart. This confirms that the last row really reached the suspended state.
    EXPECT_EQ(State(), wsSuspended);
}

TEST_F(MainFormTest, DirectionAndClearingWorkOnlyWhileIdle)
{
    Press(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(Options.GetTimerMode(), tmCountDown);
    EXPECT_EQ(Form->GetTimerMode(), tmCountDown);
    EXPECT_TRUE(Action("aModeDown")->isChecked());
    EXPECT_FALSE(Action("aModeUp")->isChecked());
    EXPECT_EQ(StartButton()->text(), QStringLiteral("&Start: down"));
    EXPECT_EQ(Pane("spMode")->text(), QStringLiteral("Mode: Down"));
    // The two directions behave like radio buttons: choosing the active one again must not uncheck
    // it, or neither direction would be shown as chosen.
    Press(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_TRUE(Action("aModeDown")->isChecked()) << "the checked one stays checked";
    Press(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(Options.GetTimerMode(), tmCountUp);
    EXPECT_EQ(StartButton()->text(), QStringLiteral("&Start: up"));

    Press(Qt::Key_F9);
    RunFor(3000);
    Press(Qt::Key_Down, Qt::ControlModifier);
    // Tries the change by a direct call as well as by the key above. The refusal must hold for
    // both routes, since code can call SetTimerMode whatever the actions allow.
    Form->SetTimerMode(tmCountDown);
    EXPECT_EQ(Options.GetTimerMode(), tmCountUp) << "no change of direction while counting";
    EXPECT_TRUE(Action("aModeUp")->isChecked());
    Form->findChild<QAction *>(QStringLiteral("aClearReadout"))->trigger();
    EXPECT_EQ(Main()->Text(), QStringLiteral("0.00:00:03")) << "no clearing while counting";

    Press(Qt::Key_F9, Qt::ShiftModifier);
    // The same call that was refused during the count is accepted after the stop, so the refusal
    // depends on the state alone.
    Form->SetTimerMode(tmCountDown);
    EXPECT_EQ(Options.GetTimerMode(), tmCountDown);
    Idle();
    Action("aClearReadout")->trigger();
    EXPECT_EQ(Main()->Text(), QStringLiteral("0.00:00:00"));
    EXPECT_EQ(Seconds()->Text(), QStringLiteral("0 s"));
}

// Follows a count-down of 120 s to its natural end. The read-outs show the time left while the bar
// shows the time gone, so the two move in opposite directions.
TEST_F(MainFormTest, CountDownShowsTimeLeftFillsTheBarAndEndsAtZero)
{
    Form->SetTimerMode(tmCountDown);
    Form->StopWatchStartFrom(120);
    EXPECT_EQ(Main()->Text(), QStringLiteral("0.00:02:00"));
    EXPECT_EQ(Minutes()->Text(), QStringLiteral("2 min left"));
    EXPECT_EQ(Seconds()->Text(), QStringLiteral("120 s left"));
    EXPECT_EQ(Progress()->TotalParts(), 120u);
    EXPECT_EQ(Progress()->PartsComplete(), 0u);

    // After 30 of 120 s, 90 s are left. The minutes are rounded down, so 90 s reads "1 min left",
    // and the bar stands at 30 / 120 = 0.25.
    RunActiveFor(30000);
    EXPECT_EQ(Seconds()->Text(), QStringLiteral("90 s left"));
    EXPECT_EQ(Minutes()->Text(), QStringLiteral("1 min left"));
    EXPECT_DOUBLE_EQ(Progress()->Fraction(), 0.25);
    SaveScreenshot(QStringLiteral("countdown"));

    // 30 s + 90 s use up the 120 s exactly, and the count stops by itself with no command. The bar
    // then goes back to 0 of 0 parts and does not stay full.
    RunActiveFor(90000);
    EXPECT_EQ(State(), wsIdle);
    EXPECT_EQ(Main()->Text(), QStringLiteral("0.00:00:00"));
    EXPECT_EQ(Seconds()->Text(), QStringLiteral("0 s left"));
    EXPECT_EQ(Form->windowTitle(), IdleTitle);
    EXPECT_EQ(StartButton()->Action(), Action("aStart"));
    EXPECT_EQ(Progress()->TotalParts(), 0u);
    EXPECT_EQ(Progress()->PartsComplete(), 0u);
    EXPECT_EQ(Form->TrayIcon().BalloonTitle(), QStringLiteral("VaziVazor stopped"));
    const QDateTime stop = DateTimeToQDateTime(Form->GetCurStopWatch().GetStopTime());
    // The test's clock puts the end of the 120 s at 12:02:00. One second either way is allowed,
    // because the stop time is converted from a TDateTime-like value into a QDateTime.
    EXPECT_LE(std::abs(stop.secsTo(QDateTime(QDate(2023, 3, 15), QTime(12, 2, 0)))), 1);
    // The expected text is built from the stop time just read, so it holds under any system locale
    // and whichever second the tolerance above let through.
    EXPECT_EQ(Form->TrayIcon().BalloonText(),
              QStringLiteral("VaziVazor stopped at ") +
                  QLocale::system().toString(stop.date(), QLocale::ShortFormat) + QLatin1Char(' ') +
                  stop.time().toString(QStringLiteral("HH:mm:ss")));

    // The reset goes to the stopwatch itself, not through a window command, yet the read-out must
    // follow. The direction is still down, so the missing " left" comes from the clearing.
    Form->GetCurStopWatch().Reset();
    EXPECT_EQ(Seconds()->Text(), QStringLiteral("0 s")) << "a cleared read-out loses \" left\"";
}

// The option changes the title only while a count exists. It must act at once when toggled, even
// during a pause when the value itself does not change.
TEST_F(MainFormTest, TimeInTheTitleWhileCounting)
{
    Press(Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(Options.GetShowTimeInTitle());
    EXPECT_TRUE(Action("aOptShowTimeInTitle")->isChecked());
    EXPECT_EQ(Form->windowTitle(), IdleTitle);

    Press(Qt::Key_F9);
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("0.00:00:00 (Running) Mirrowen VaziVazor"));
    RunFor(1000);
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("0.00:00:01 (Running) Mirrowen VaziVazor"));
    RunFor(1000);
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("0.00:00:02 (Running) Mirrowen VaziVazor"));
    SaveScreenshot(QStringLiteral("running-time-in-title"));

    Press(Qt::Key_F9);
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("0.00:00:02 (Paused) Mirrowen VaziVazor"));
    // Switching the option off during the pause removes the value but keeps the state. It is
    // switched on again below, so the resumed count shows 2 s + 1 s = 3 s.
    Press(Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("(Paused) Mirrowen VaziVazor"));
    Press(Qt::Key_T, Qt::ControlModifier);
    Press(Qt::Key_F9);
    RunFor(1000);
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("0.00:00:03 (Running) Mirrowen VaziVazor"));
    Press(Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_EQ(Form->windowTitle(), IdleTitle);
}

// Here the state changes without any command from the window: the engine suspends and resumes on
// its own. Title and tray hint must follow these changes too, with the time in the title and
// without it.
TEST_F(MainFormTest, TitleAndTrayHintFollowTheEnginesOwnSuspensionAndReturn)
{
    for (const bool timeInTitle : {false, true}) {
        SCOPED_TRACE(timeInTitle ? "time in the title" : "no time in the title");
        Options.SetShowTimeInTitle(timeInTitle);
        // The option was set directly and not through its action, so the window is built anew to
        // start out with it.
        Recreate();
        // Derives both texts from the engine's current value. With a count of 7 s, suspended, the
        // title would be "0.00:00:07 (Suspended) Mirrowen VaziVazor" and the hint "Suspended -
        // 0.00:00:07"; without the option the title starts at the bracket.
        const auto expectShows = [&](const QString &state) {
            const QString value = Form->GetCurStopWatch().GetValueAsText();
            const QString title = QStringLiteral("(%1) Mirrowen VaziVazor").arg(state);
            EXPECT_EQ(Form->windowTitle(), timeInTitle ? value + u' ' + title : title);
            EXPECT_EQ(Form->TrayIcon().Hint(), state + QStringLiteral(" - ") + value);
        };
        Press(Qt::Key_F9);
        // Count for a while with input first, so that the value shown later is not zero and a
        // title or hint stuck at the start value would be noticed.
        RunActiveFor(5000);
        RunFor(61000); // nobody at the keyboard: the engine suspends the count
        ASSERT_EQ(State(), wsSuspended);
        expectShows(QStringLiteral("Suspended"));

        Clock.UserInput(); // the user is back: the engine picks the count up again
        RunFor(250);
        ASSERT_EQ(State(), wsRunning);
        expectShows(QStringLiteral("Running"));
    }
}

// A pause is shown in one of two ways, depending on the options: the main read-out alternates with
// a pale colour, or it keeps that colour without blinking. Both use the palette's Midlight.
TEST_F(MainFormTest, PausedReadoutBlinksOrDims)
{
    ASSERT_TRUE(Options.GetBlinkWhenPaused());
    const QColor labelColor(0, 101, 149);
    Press(Qt::Key_F9);
    EXPECT_FALSE(Main()->Blinking());
    Press(Qt::Key_F9);
    EXPECT_TRUE(Main()->Blinking());
    EXPECT_EQ(Main()->TextColor(), labelColor);
    EXPECT_EQ(Main()->BlinkColor(), Form->palette().color(QPalette::Midlight));
    Press(Qt::Key_F9);
    EXPECT_FALSE(Main()->Blinking()) << "resuming stops the blinking at once";

    Action("aOptDimWhenPaused")->trigger();
    ASSERT_TRUE(Options.GetDimWhenPaused());
    // 754 s is 12 min 34 s, far longer than the idle span that suspends a count. Input has to go
    // on meanwhile, or F9 would find a suspended count and not a running one.
    RunActiveFor(754000);
    Press(Qt::Key_F9);
    EXPECT_FALSE(Main()->Blinking());
    EXPECT_EQ(Main()->TextColor(), Form->palette().color(QPalette::Midlight));
    EXPECT_EQ(Minutes()->TextColor(), labelColor) << "only the main read-out dims";
    SaveScreenshot(QStringLiteral("paused-dimmed"));
    Press(Qt::Key_F9);
    EXPECT_EQ(Main()->TextColor(), labelColor);

    RunFor(61000); // suspended counts as paused
    ASSERT_EQ(State(), wsSuspended);
    EXPECT_EQ(Main()->TextColor(), Form->palette().color(QPalette::Midlight));
}

// A paused count blinks only where it can be seen: hidden in the tray or
// minimised, the readout sets no timer that would wake the program.
TEST_F(MainFormTest, PausedReadoutBlinksOnlyWhileItCanBeSeen)
{
    ASSERT_TRUE(Options.GetBlinkWhenPaused());
    Press(Qt::Key_F9);
    Press(Qt::Key_F9);
    ASSERT_EQ(State(), wsPaused);
    // Blinking() tells whether the read-out is set to blink, BlinkTimerActive() whether a timer is
    // running for it. The two differ while the window cannot be seen, and that difference is what
    // this test is about.
    EXPECT_TRUE(Main()->BlinkTimerActive());

    Press(Qt::Key_Escape, Qt::ShiftModifier); // minimise (into the tray where there is one)
    // With a tray the window is hidden, without one it is minimised. Either will do, and the wait
    // allows for a window system that changes the state later.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Form->isMinimized() || !Form->isVisible(); }));
    EXPECT_TRUE(Main()->Blinking()) << "still paused, and blinking once shown";
    EXPECT_FALSE(Main()->BlinkTimerActive());
    // The blink phase must end with the timer. With no timer left to switch it back, the read-out
    // could otherwise stay in its blink colour.
    EXPECT_FALSE(Main()->InBlinkPhase());

    Action("aRestore")->trigger();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Form->isVisible() && !Form->isMinimized(); }));
    EXPECT_TRUE(Main()->BlinkTimerActive());

    // Hiding and showing directly covers the other way out of sight, without the minimise and
    // restore actions. The timer must follow at once, so there is no wait here.
    Form->hide();
    EXPECT_FALSE(Main()->BlinkTimerActive());
    Form->show();
    EXPECT_TRUE(Main()->BlinkTimerActive());
}

// Moves the clock and calls the tick by hand, so the age of the balloon is exact at each check:
// still there at 2999 ms, gone at 3000 ms.
TEST_F(MainFormTest, BalloonIsRemovedThreeSecondsAfterItAppeared)
{
    Press(Qt::Key_F9);
    ASSERT_TRUE(Form->BalloonShowing());
    // The time of appearance is kept in the clock's tick count, and the ticks measure the
    // balloon's age from it.
    EXPECT_EQ(Form->BalloonShowTime(), Clock.TickCount());
    EXPECT_EQ(Form->TrayIcon().BalloonTitle(), QStringLiteral("Running"));
    EXPECT_EQ(Form->TrayIcon().BalloonText(), QStringLiteral("VaziVazor state: Running"));

    Clock.Advance(2999);
    Form->MainTimerTick();
    EXPECT_TRUE(Form->BalloonShowing());
    EXPECT_TRUE(Form->TrayIcon().BalloonShown());
    Clock.Advance(1);
    Form->MainTimerTick();
    EXPECT_FALSE(Form->BalloonShowing());
    EXPECT_FALSE(Form->TrayIcon().BalloonShown());

    Press(Qt::Key_F9); // a new balloon restarts the span
    // This balloon announces the pause. The next one replaces it after 2000 ms and starts a new
    // span, so at the last tick 4000 ms have passed since the first but only 2000 ms since the
    // second, and it stays.
    Clock.Advance(2000);
    Form->MainTimerTick();
    Press(Qt::Key_F9);
    Clock.Advance(2000);
    Form->MainTimerTick();
    EXPECT_TRUE(Form->BalloonShowing());
    EXPECT_EQ(Form->TrayIcon().BalloonTitle(), QStringLiteral("Running"));

    Options.SetShowTrayBalloons(false);
    // Brings the last balloon to 2000 + 1000 = 3000 ms, so the tick removes it. What is checked
    // after the key press is then the new state change alone.
    Clock.Advance(1000);
    Form->MainTimerTick();
    Press(Qt::Key_F9);
    EXPECT_FALSE(Form->BalloonShowing()) << "balloons switched off";
    EXPECT_FALSE(Form->TrayIcon().BalloonShown());
}

TEST_F(MainFormTest, FailingStartShowsTheErrorAndTheTimerStaysIdle)
{
    Form->SetTimerMode(tmCountDown);
    // RunGuarded catches the error, reports it and returns false. The failed start must leave no
    // trace: the state and the title are still those of an idle timer.
    EXPECT_FALSE(Form->RunGuarded([this] { Form->StopWatchStartFrom(0); }));
    EXPECT_EQ(ErrorMessages, QStringList{QStringLiteral(
                                 "Stopwatch cannot start in Down mode, because initial time "
                                 "value is zero seconds. (Cannot count down from zero.)")});
    EXPECT_EQ(State(), wsIdle);
    EXPECT_EQ(Form->windowTitle(), IdleTitle);

    // The direction is still down, so only the start value differs from the failed attempt: 5 s
    // can be counted down, 0 s cannot.
    Form->StopWatchStartFrom(5);
    EXPECT_EQ(State(), wsRunning) << "the program carries on";
}

TEST_F(MainFormTest, ErrorEscapingATickIsShownAndTheNextTickRuns)
{
    // Starting from a snapshot places the count one second below its limit, so a single tick is
    // enough to cross it. The largest value is 24854 days and 23:59:59, that is 24854 * 86400 +
    // 86399 = 2147471999 s.
    TStopWatchSnapshot atTheLimit;
    atTheLimit.SetValueInSeconds(MaxStopWatchSeconds);
    Form->StopWatchStart(&atTheLimit);
    EXPECT_EQ(Main()->Text(), QStringLiteral("24854.23:59:59"));

    // The tick that crosses the limit reports the error and sets the count to zero but does not
    // stop it. The next second therefore reads 1 s, and the message is not repeated.
    RunActiveFor(1000);
    EXPECT_EQ(ErrorMessages, QStringList{QStringLiteral(
                                 "Stopwatch cannot count beyond 24854 days and will be reset.")});
    EXPECT_EQ(Main()->Text(), QStringLiteral("0.00:00:00"));
    EXPECT_EQ(State(), wsRunning);
    RunActiveFor(1000);
    EXPECT_EQ(Main()->Text(), QStringLiteral("0.00:00:01"));
    EXPECT_EQ(ErrorMessages.size(), 1);
}

// An error met in the tick blocks nothing: the count goes on, second by
// second, while its box is open, and the box is shown once.
TEST_F(MainFormTest, TickErrorBoxLeavesTheCountRunning)
{
    // A QPointer becomes null when its box is destroyed. A modal box would be closed and gone by
    // the time the tick returned, so a pointer still set proves that the tick did not wait for it.
    QPointer<QMessageBox> shown;
    TErrorBox::SetTestHook([this, &shown](QMessageBox &box) {
        ErrorMessages << box.text();
        shown = &box;
        // A modal box would hold the test here: close it after a while.
        QTimer::singleShot(3000, &box, &QMessageBox::accept);
    });
    TStopWatchSnapshot atTheLimit;
    atTheLimit.SetValueInSeconds(MaxStopWatchSeconds);
    Form->StopWatchStart(&atTheLimit);
    RunActiveFor(1000);
    ASSERT_EQ(ErrorMessages.size(), 1);
    ASSERT_FALSE(shown.isNull()) << "the box was modal and held the tick";
    EXPECT_TRUE(shown->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    // The first second only crossed the limit and reset the count to zero. These 20 s are counted
    // from there, so the read-out shows 20 s and not 21.
    RunActiveFor(20000);
    EXPECT_EQ(Main()->Text(), QStringLiteral("0.00:00:20")) << "20 s counted, not 1";
    EXPECT_EQ(ErrorMessages.size(), 1);
    shown->accept();
}

TEST_F(MainFormTest, ContextMenusOfReadoutsAndModePane)
{
    const QStringList timerItems = {"aStart",
                                    "aPause",
                                    "aResume",
                                    "aStop",
                                    "-",
                                    "aAddMinute",
                                    "aSubtractMinute",
                                    "aLap",
                                    "aCopyLaps",
                                    "-",
                                    "aStartFromPresetValue",
                                    "aStartFromLastValue",
                                    "-",
                                    "aModeUp",
                                    "aModeDown",
                                    "-",
                                    "aClearReadout",
                                    "aMinimize"};
    // The panel and its three read-outs must all open the same menu, so a right click anywhere in
    // that area gives the same choices.
    for (const char *name : {"pnlTimerMain", "dispTimerMain", "dispTimerMin", "dispTimerSec"}) {
        QWidget *widget = Control<QWidget>(name);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                widget->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(widget, &event);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr) << name;
        EXPECT_EQ(MenuItems(*menu), timerItems) << name;
        // Close the menu before the next round, or activePopupWidget() could return this one again
        // and hide that the next widget opened none.
        menu->close();
    }

    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                            Pane("spMode")->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(Pane("spMode"), &event);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(MenuItems(*menu), (QStringList{"aModeUp", "aModeDown", "-", "aStartFromPresetValue",
                                             "aStartFromLastValue"}));
    menu->close();

    // The tray menu is read from the icon without being opened, so this check needs no visible
    // system tray.
    const QMenu *tray = Form->TrayIcon().Icon()->contextMenu();
    ASSERT_NE(tray, nullptr);
    EXPECT_EQ(MenuItems(*tray), (QStringList{"aStart", "aPause", "aResume", "aStop", "aAddMinute",
                                             "aSubtractMinute", "-", "aOptShowTimeInTitle",
                                             "aOptSuspendOnIdle", "-", "aRestore", "aHistory", "-", "aExit"}));
}

TEST_F(MainFormTest, AboutBoxShowsTheProgramsTexts)
{
    // The checks sit in a callback that runs only if the box appears. Without this flag, a box
    // that never opened would let the test pass with nothing checked.
    bool shown = false;
    // Has to be set up before F1 is pressed: the box is modal, so the key press does not return
    // until the callback has closed it.
    WhenModalShown<TTaskDialog>([&shown](TTaskDialog &about) {
        shown = true;
        EXPECT_EQ(about.windowTitle(), QStringLiteral("About Mirrowen Stopwatch"));
        EXPECT_EQ(about.MainInstruction(), QStringLiteral("Mirrowen VaziVazor ") +
                                               AboutInfo::ProgramVersion() + QLatin1Char(' '));
        EXPECT_TRUE(about.Content().endsWith(AboutInfo::AuthorLine()));
        EXPECT_EQ(about.Buttons(), QDialogButtonBox::StandardButtons(QDialogButtonBox::Close));
        EXPECT_EQ(about.DefaultButton(), QDialogButtonBox::Close);
        EXPECT_EQ(about.ExpandToggle()->text(), QStringLiteral("Show &help info"));
        // The footer names the installed README, and the address and the
        // link only when the build set them.
        const QString help = about.ExpandedTextLabel()->text();
        EXPECT_TRUE(help.contains(QStringLiteral("share/doc/vazivazor/README.md</b>")))
            << help.toStdString();
        EXPECT_FALSE(help.contains(QStringLiteral("readme.txt")));
        // Compares two conditions for equality, so it fails both when the sentence is missing
        // although an address is set and when it appears without one.
        EXPECT_EQ(help.contains(QStringLiteral("please write to")),
                  !AboutInfo::SupportEmail().isEmpty());
        EXPECT_EQ(about.HelpLinkLabel()->isVisibleTo(&about), !AboutInfo::WebPage().isEmpty());
        if (!AboutInfo::WebPage().isEmpty()) {
            EXPECT_TRUE(
                about.HelpLinkLabel()->text().contains(QStringLiteral("Visit program page")));
        }
        // The ending .example is reserved for documentation, so such a name in these texts would
        // be a placeholder that reached the user.
        for (const QString &text : {help, about.Content(), about.HelpLinkLabel()->text()})
            EXPECT_FALSE(text.contains(QStringLiteral(".example"))) << text.toStdString();
        about.ButtonBox()->button(QDialogButtonBox::Close)->click();
    });
    Press(Qt::Key_F1);
    EXPECT_TRUE(shown);
}

TEST_F(MainFormTest, MinimiseAndExit)
{
    Press(Qt::Key_Escape, Qt::ShiftModifier);
    EXPECT_TRUE(Form->isMinimized() || !Form->isVisible())
        << "minimised, or hidden into the tray where there is one";
    Action("aRestore")->trigger();
    EXPECT_FALSE(Form->isMinimized());
    EXPECT_TRUE(Form->isVisible());

    // The spy must be attached before the exit is triggered. Exactly one signal is expected, and
    // the form object outlives its closing, so its visibility can still be read.
    QSignalSpy closed(Form.get(), &TWatchMainForm::Closed);
    Action("aExit")->trigger();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(Form->isVisible());
}

// "+1 min" and "-1 min" while a count runs or is paused.
TEST_F(MainFormTest, PlusAndMinusOneMinuteChangeTheCount)
{
    Press(Qt::Key_Down, Qt::ControlModifier); // count down
    Form->StopWatchStartFrom(90);
    RunActiveFor(1000);
    EXPECT_EQ(Main()->Text(), QStringLiteral("0.00:01:29"));
    Press(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(Main()->Text(), QStringLiteral("0.00:02:29"));
    Press(Qt::Key_Equal, Qt::ControlModifier); // the same key without Shift
    EXPECT_EQ(Main()->Text(), QStringLiteral("0.00:03:29"));
    // The count now has 209 s left (89 + 60 + 60), more than the 90 s it began with. The total
    // must grow along, or the parts done and left would no longer fit into it.
    EXPECT_GE(Progress()->TotalParts(), 209u) << "the bar measures the longer count";
    EXPECT_LE(Progress()->PartsComplete(), Progress()->TotalParts());
    Press(Qt::Key_F9); // pause
    Press(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(Main()->Text(), QStringLiteral("0.00:02:29"));
    EXPECT_EQ(State(), wsPaused);
    // From 149 s the presses lead to 89 s, 29 s and then zero, as 29 - 60 is cut off. The
    // count-down ends although it was paused.
    for (int i = 0; i < 3; ++i)
        Press(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(State(), wsIdle) << "taken to zero: the count-down has ended";
    EXPECT_EQ(Main()->Text(), QStringLiteral("0.00:00:00"));
    Idle();
    EXPECT_FALSE(Action("aAddMinute")->isEnabled());
    Press(Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(Main()->Text(), QStringLiteral("0.00:00:00")) << "nothing while idle";

    Press(Qt::Key_Up, Qt::ControlModifier); // count up
    Form->StopWatchStartFrom(30);
    Press(Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(Main()->Text(), QStringLiteral("0.00:00:00")) << "a count-up stops at zero";
    EXPECT_EQ(State(), wsRunning);
    EXPECT_TRUE(ErrorMessages.isEmpty());
}

// Laps of a count-up: Ctrl+L records them, the list shows under the
// read-outs (the window grows by it), "Copy laps" puts them on the
// clipboard for other programs, and the next start clears them.
TEST_F(MainFormTest, LapsAreRecordedShownCopiedAndClearedByTheNextStart)
{
    auto *panel = Control<QWidget>("pnlLaps");
    const int heightWithoutLaps = Form->height();
    EXPECT_FALSE(panel->isVisible());
    Press(Qt::Key_F9); // count up
    // The first lap ends at 65 s and the second at 65 + 120 = 185 s. The split column thus shows
    // 1:05 and 3:05, and the lap times are 1:05 and 185 - 65 = 120 s, or 2:00.
    RunActiveFor(65000);
    Press(Qt::Key_L, Qt::ControlModifier);
    RunActiveFor(120000);
    Press(Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_GT(Form->height(), heightWithoutLaps);
    EXPECT_EQ(Main()->Text(), QStringLiteral("0.00:03:05")) << "the read-outs stay as they are";

    Press(Qt::Key_F9); // pause: no laps while paused
    Idle();
    EXPECT_FALSE(Action("aLap")->isEnabled());
    // Copying has its own rule: it stays possible during the pause, when no new lap can be taken.
    Action("aCopyLaps")->trigger();
    const QString expected = QStringLiteral("Lap\tSplit\tLap time\n"
                                            "1\t0.00:01:05\t0.00:01:05\n"
                                            "2\t0.00:03:05\t0.00:02:00\n");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);

    // Another program reads them from the X clipboard while the window
    // serves it.
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
                {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    ASSERT_TRUE(xclip.waitForStarted(10000)) << "xclip is needed (scripts/install-deps.sh)";
    QElapsedTimer waited;
    waited.start();
    // Under X11 the owner of the clipboard hands over the data on request, so this process must
    // keep handling events while xclip runs. A blocking wait would leave both sides waiting. The
    // 20 s limit ends the loop if no answer comes.
    while (xclip.state() != QProcess::NotRunning && !waited.hasExpired(20000))
        QTest::qWait(20); // the window answers the selection request meanwhile
    EXPECT_EQ(xclip.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(xclip.readAllStandardOutput()), expected);

    Form->StopWatchStop(false); // the laps stay on show
    EXPECT_TRUE(panel->isVisible());
    Press(Qt::Key_F9); // a new count
    EXPECT_FALSE(panel->isVisible());
    // The window must return to exactly its old height, or it would grow a little with each count
    // that has laps.
    EXPECT_EQ(Form->height(), heightWithoutLaps);
    Idle();
    EXPECT_FALSE(Action("aCopyLaps")->isEnabled());

    Form->StopWatchStop(false);
    Press(Qt::Key_Down, Qt::ControlModifier); // count-downs have no laps
    Form->StopWatchStartFrom(90);
    Idle();
    EXPECT_FALSE(Action("aLap")->isEnabled());
    EXPECT_TRUE(ErrorMessages.isEmpty());
}
