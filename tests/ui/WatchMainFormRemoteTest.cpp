// The main window as other programs, global hot keys and the tray drive it:
// remote commands and queries, hot keys through a fake hot-key service,
// minimising into the tray and restoring from it.

#include "MainFormFixture.h"
#include "core/DurationText.h"
#include "core/Exceptions.h"
#include "fakes/FakeGlobalHotkeys.h"
#include "platform/IRemoteTarget.h"
#include "platform/KeyText.h"
#include "platform/RemoteProtocol.h"
#include "ui/LapPanel.h"
#include "ui/TimerSetForm.h"

#include <QSignalSpy>
#include <QSystemTrayIcon>

using namespace RemoteProtocol;

namespace {

// Kept as the full text because the test compares the whole message list with it, word for word.
const QString ZeroCountDownError =
    QStringLiteral("Stopwatch cannot start in Down mode, because initial time value is zero "
                   "seconds. (Cannot count down from zero.)");

// Fails the test and closes any modal dialog that opens while it lives.
class TNoModalDialog
{
public:
    // Polls from a timer because a modal dialog blocks its caller in a nested event loop, where
    // timers still fire. Rejecting the dialog there lets the blocked call return, so the test
    // fails instead of hanging.
    TNoModalDialog()
    {
        QObject::connect(&FTimer, &QTimer::timeout, [] {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "unexpected dialog: " << modal->windowTitle().toStdString();
                // Other modal widgets have no reject(), so they are reported and left open.
                if (auto *dialog = qobject_cast<QDialog *>(modal))
                    dialog->reject();
            }
        });
        FTimer.start(20);
    }

private:
    // Owned by the guard: when the guard goes out of scope the timer is destroyed and the watching
    // ends.
    QTimer FTimer;
};

} // namespace

// Calls the window's command and query entry points directly, with no transport in between. Errors
// thrown by a command therefore arrive in the test as exceptions.
class RemoteWiringTest : public MainFormTest
{
public:
    void Cmd(quint32 command, quint32 argument = 0) { Form->Command(command, argument); }
    quint32 Ask(quint32 query) { return Form->Query(query); }
};

// --- Commands and queries ---------------------------------------------------

TEST_F(RemoteWiringTest, StateFollowsStartPauseResumeStop)
{
    Options.SetPromptToStop(true); // the stop command never asks all the same
    // Lives until the end of the test, so a confirmation raised by the stop command would be
    // reported and closed.
    const TNoModalDialog noDialog;
    EXPECT_EQ(Ask(rqState), rsIdle);
    Cmd(rcStart);
    EXPECT_EQ(Ask(rqState), rsRunning);
    Cmd(rcPause);
    EXPECT_EQ(Ask(rqState), rsPaused);
    Cmd(rcResume);
    EXPECT_EQ(Ask(rqState), rsRunning);
    // Values are whole seconds, so 3000 ms of running read as 3.
    RunActiveFor(3000);
    EXPECT_EQ(Ask(rqValue), 3u);
    Cmd(rcStop);
    EXPECT_EQ(Ask(rqState), rsIdle);
    EXPECT_EQ(Ask(rqValue), 3u) << "a stopped timer keeps its last value";
    EXPECT_TRUE(ErrorMessages.isEmpty());
}

TEST_F(RemoteWiringTest, CommandsThatDoNotFitTheStateDoNothing)
{
    // First the three commands that have nothing to act on while the timer is idle.
    Cmd(rcPause);
    Cmd(rcResume);
    Cmd(rcStop);
    EXPECT_EQ(Ask(rqState), rsIdle);
    Cmd(rcStart);
    RunActiveFor(2000);
    Cmd(rcStart); // a running count does not start again
    Cmd(rcResume);
    // Had this been accepted, the value would read 500; the 2 checked below comes from the first
    // start alone.
    Cmd(rcStartFrom, 500);
    EXPECT_EQ(Ask(rqState), rsRunning);
    EXPECT_EQ(Ask(rqValue), 2u);
    EXPECT_TRUE(ErrorMessages.isEmpty());
}

// The first toggle starts the idle timer and the following ones alternate between pause and
// resume. The direction is up here, so starting needs no value from the user.
TEST_F(RemoteWiringTest, ToggleFourTimesFromIdleRunsPausesRunsPauses)
{
    const quint32 expected[] = {rsRunning, rsPaused, rsRunning, rsPaused};
    for (const quint32 state : expected) {
        Cmd(rcToggle);
        EXPECT_EQ(Ask(rqState), state);
    }
}

TEST_F(RemoteWiringTest, StartFromAValueCountsFromItInTheSelectedDirection)
{
    Cmd(rcStartFrom, 90);
    EXPECT_EQ(Ask(rqState), rsRunning);
    EXPECT_EQ(Ask(rqValue), 90u);
    EXPECT_EQ(Ask(rqDirection), rdUp);
    // The display format is days.hours:minutes:seconds, so 90 seconds show as one minute and
    // thirty.
    EXPECT_EQ(Main()->Text(), QStringLiteral("0.00:01:30"));
    RunActiveFor(1000);
    EXPECT_EQ(Ask(rqValue), 91u);
    Cmd(rcStop);

    // The preceding stop matters, because the direction can be changed only while the timer is
    // idle.
    Cmd(rcSetDirection, rdDown);
    Cmd(rcStartFrom, 90);
    EXPECT_EQ(Ask(rqDirection), rdDown);
    RunActiveFor(1000);
    EXPECT_EQ(Ask(rqValue), 89u);
    EXPECT_EQ(Seconds()->Text(), QStringLiteral("89 s left"));
}

TEST_F(RemoteWiringTest, CountDownFromZeroAnswersTheCallerAtOnceAndShowsTheErrorAfterwards)
{
    Cmd(rcSetDirection, rdDown);
    // The refusal has two separate results: an exception for the caller during the call, and an
    // error box that appears later from the event loop.
    EXPECT_THROW(Cmd(rcStartFrom, 0), EStopWatchError) << "the caller gets the error";
    EXPECT_TRUE(ErrorMessages.isEmpty()) << "the caller does not wait for the error box";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ErrorMessages.isEmpty(); }, 5000));
    EXPECT_EQ(ErrorMessages, QStringList{ZeroCountDownError});
    EXPECT_EQ(Ask(rqState), rsIdle);
    // A refused start must leave the timer usable: the same command with a valid value works,
    // still counting down.
    Cmd(rcStartFrom, 5);
    EXPECT_EQ(Ask(rqState), rsRunning);
    EXPECT_EQ(Ask(rqValue), 5u);
}

TEST_F(RemoteWiringTest, StartFromPastTheLongestDurationIsRefusedAndChangesNothing)
{
    // Leaves 125 as the last value, so that a refused start which still wrote its argument would
    // show up.
    Cmd(rcStartFrom, 125);
    Cmd(rcStop);
    // The three values are the first one past the limit, the largest signed 32-bit number, and all
    // bits set, which would be -1 if it were read as signed.
    for (const quint32 seconds : {MaxDurationSeconds + 1, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        EXPECT_THROW(Cmd(rcStartFrom, seconds), EStopWatchError) << seconds;
        EXPECT_EQ(Ask(rqState), rsIdle) << seconds;
        EXPECT_EQ(Ask(rqValue), 125u) << seconds;
    }
    // One message per refusal: the delayed errors must not be merged or lost.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ErrorMessages.size() == 3; }, 5000));
    Cmd(rcStartFrom, MaxDurationSeconds);
    // The longest duration is one second short of 24854 days: 24854 * 86400 - 1 = 2147385599, a
    // little below the signed 32-bit maximum of 2147483647.
    EXPECT_EQ(Main()->Text(), QStringLiteral("24853.23:59:59"));
    // A negative step travels as its 32-bit pattern in the unsigned argument.
    Cmd(rcAdjust, static_cast<quint32>(-60));
    EXPECT_EQ(Ask(rqValue), MaxDurationSeconds - 60) << "later adjustments still work";
}

TEST_F(RemoteWiringTest, RemoteCountTellsTheValueItsMomentAndHowItMoves)
{
    // An idle timer reports rate 0, and a fraction of -1 stands for "no fraction".
    TRemoteCount count = Form->RemoteCount();
    EXPECT_EQ(count.Rate, 0);
    EXPECT_EQ(count.Fraction, -1.0);
    EXPECT_EQ(count.Text, QStringLiteral("0.00:00:00"));

    Cmd(rcStartFrom, 90);
    RunActiveFor(1500); // 91 at the second edge, 500 ms ago
    count = Form->RemoteCount();
    EXPECT_EQ(count.Value, 91u);
    EXPECT_EQ(count.Text, QStringLiteral("0.00:01:31"));
    EXPECT_EQ(count.Rate, 1);
    EXPECT_EQ(count.MsSinceValue, 500u);
    EXPECT_EQ(count.Fraction, -1.0) << "a count-up has no fraction";
    Cmd(rcPause);
    // On a paused count the age of the value is 0, although it was 500 ms a moment before; with
    // rate 0 a reader has nothing to extrapolate.
    count = Form->RemoteCount();
    EXPECT_EQ(count.Rate, 0);
    EXPECT_EQ(count.MsSinceValue, 0u);
    Cmd(rcStop);

    Cmd(rcSetDirection, rdDown);
    Cmd(rcStartFrom, 100);
    EXPECT_EQ(Form->RemoteCount().Fraction, 1.0);
    // 25 of the 100 seconds are gone, so 75 remain and the fraction is 75 / 100 = 0.75.
    RunActiveFor(25000);
    count = Form->RemoteCount();
    EXPECT_EQ(count.Rate, -1);
    EXPECT_EQ(count.Value, 75u);
    EXPECT_DOUBLE_EQ(count.Fraction, 0.75);
    // With 75 + 25 = 100 seconds left the fraction is full again; the added time does not make it
    // 100 / 125 = 0.8.
    Cmd(rcAdjust, 25); // the count-down is longer now: 100 of 100 left
    EXPECT_DOUBLE_EQ(Form->RemoteCount().Fraction, 1.0);
    Cmd(rcStop);
    EXPECT_EQ(Form->RemoteCount().Fraction, -1.0) << "idle";
}

TEST_F(RemoteWiringTest, StartInCountDownAsksForTheValueAndACancelStartsNothing)
{
    Cmd(rcSetDirection, rdDown);
    QString caption;
    // The handler is installed before the start command, which waits inside the dialog. The
    // caption stays empty if no dialog appears, so the comparison below also proves that one did.
    WhenModalShown<TTimerSetForm>([&](TTimerSetForm &dialog) {
        caption = dialog.windowTitle();
        dialog.reject();
    });
    Cmd(rcStart);
    EXPECT_EQ(caption, QStringLiteral("Set timer value"));
    EXPECT_EQ(Ask(rqState), rsIdle);
    EXPECT_TRUE(ErrorMessages.isEmpty());
}

// Starts sent without waiting, in count-down: one dialog opens, the others
// hear that the program waits for the user, and nothing that arrives while
// the dialog is open changes the value the user then confirms.
TEST_F(RemoteWiringTest, StartsWhileTheValueDialogIsOpenAreRefusedAndChangeNothing)
{
    Cmd(rcSetDirection, rdDown);
    QStringList refused;
    // Collects just the busy refusals; an exception of another kind would escape and not be
    // counted as a refusal.
    const auto send = [this, &refused](quint32 command, quint32 argument) {
        try {
            Cmd(command, argument);
        } catch (const ERemoteBusy &error) {
            refused << error.Message();
        }
    };
    // As the remote control runs each call: from the event loop.
    for (int i = 0; i < 3; ++i)
        QTimer::singleShot(0, Form.get(), [&send] { send(rcStart, 0); });
    // These results are gathered inside the callback but checked after the dialog has closed, so a
    // failed expectation cannot leave it open.
    int dialogsOpen = 0;
    bool waiting = false;
    WhenModalShown<TTimerSetForm>([&](TTimerSetForm &dialog) {
        QApplication::processEvents(); // the other starts arrive
        // Counts visible value dialogs among the top-level windows, which would reveal a second
        // one opened by a queued start.
        for (QWidget *window : QApplication::topLevelWidgets())
            dialogsOpen += qobject_cast<TTimerSetForm *>(window) && window->isVisible() ? 1 : 0;
        waiting = Form->WaitingForStartValue();
        // These three would alter the start value, the direction and the running time if they got
        // through; the checks at the end look for each of those effects.
        send(rcStartFrom, 600);
        send(rcSetDirection, rdUp);
        send(rcAdjust, 60);
        dialog.SetValueInSeconds(120);
        dialog.accept();
    });
    // The starts run from the event loop, so the test has to wait here until the confirmed one has
    // left the idle state.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Ask(rqState) != rsIdle; }));
    QApplication::processEvents();
    EXPECT_EQ(dialogsOpen, 1);
    EXPECT_TRUE(waiting);
    EXPECT_FALSE(Form->WaitingForStartValue());
    // Two of the three starts plus the three commands sent from within the dialog make five
    // refusals. The check is fatal because front() below needs a non-empty list.
    ASSERT_EQ(refused.size(), 5) << refused.join(u'\n').toStdString();
    EXPECT_TRUE(refused.front().contains(QStringLiteral("waiting for the user")));
    EXPECT_EQ(Ask(rqState), rsRunning);
    EXPECT_EQ(Ask(rqDirection), rdDown);
    EXPECT_EQ(Ask(rqValue), 120u) << "the value the user confirmed";
    EXPECT_TRUE(ErrorMessages.isEmpty());

    Cmd(rcPause); // commands work again once the dialog is closed
    EXPECT_EQ(Ask(rqState), rsPaused);
}

// One row of the direction test: the argument sent, and the direction and Start caption expected
// afterwards.
struct TDirectionCase
{
    const char *Name;
    quint32 Argument;
    quint32 Direction; // query 3 afterwards
    const char *StartCaption;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const TDirectionCase &row, std::ostream *out)
{
    *out << row.Name;
}

class RemoteDirectionTest : public RemoteWiringTest,
                            public ::testing::WithParamInterface<TDirectionCase>
{
};

// Checks the three places that must agree after the command: the query's answer, the caption of
// the Start action and the stored option.
TEST_P(RemoteDirectionTest, SetDirectionWhileIdle)
{
    const TDirectionCase &row = GetParam();
    Cmd(rcSetDirection, row.Argument);
    EXPECT_EQ(Ask(rqDirection), row.Direction);
    EXPECT_EQ(Action("aStart")->text(), QString::fromLatin1(row.StartCaption));
    EXPECT_EQ(Options.GetTimerMode(), row.Direction == rdDown ? tmCountDown : tmCountUp);
}

// Arguments other than the two directions are ignored, so those rows expect the initial direction,
// up. The names become part of the test names and must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemoteDirectionTest,
    ::testing::Values(TDirectionCase{"Down", rdDown, rdDown, "&Start: down"},
                      TDirectionCase{"Up", rdUp, rdUp, "&Start: up"},
                      TDirectionCase{"ZeroIgnored", 0, rdUp, "&Start: up"},
                      TDirectionCase{"ThreeIgnored", 3, rdUp, "&Start: up"},
                      TDirectionCase{"HugeIgnored", 0xFFFFFFFFu, rdUp, "&Start: up"}),
    [](const ::testing::TestParamInfo<TDirectionCase> &row) { return row.param.Name; });

// The direction query has two sources: the count itself while it runs, and the selected mode once
// the timer is idle.
TEST_F(RemoteWiringTest, DirectionIsTheCountsWhileRunningAndTheSelectionWhileIdle)
{
    Cmd(rcStart); // counting up
    Cmd(rcSetDirection, rdDown);
    EXPECT_EQ(Ask(rqDirection), rdUp) << "the direction changes only while idle";
    EXPECT_EQ(Form->GetTimerMode(), tmCountUp);
    Cmd(rcStop);
    Cmd(rcSetDirection, rdDown);
    EXPECT_EQ(Ask(rqDirection), rdDown) << "idle: the direction of the next start";
    // Selecting a direction leaves the finished count untouched, so its own mode and the query's
    // answer may differ at this point.
    EXPECT_EQ(Form->GetCurStopWatch().GetMode(), tmCountUp) << "the last count was up";
}

TEST_F(RemoteWiringTest, UnknownCommandsDoNothingAndUnknownQueriesAnswerZero)
{
    // The argument 90 is sent along so that an unknown number mistaken for a start from a value
    // would show in the state and value below.
    for (const quint32 command : {0u, 9u, 1000u, 0xFFFFFFFFu})
        Cmd(command, 90);
    EXPECT_EQ(Ask(rqState), rsIdle);
    EXPECT_EQ(Ask(rqValue), 0u);
    for (const quint32 query : {0u, 4u, 0xFFFFFFFFu})
        EXPECT_EQ(Ask(query), AnswerNoQuery) << query;
    EXPECT_TRUE(ErrorMessages.isEmpty());
}

TEST_F(RemoteWiringTest, ExitClosesTheWindow)
{
    // Attached before the command, since a spy records only signals emitted after its creation.
    QSignalSpy closed(Form.get(), &TWatchMainForm::Closed);
    Cmd(rcStart);
    Cmd(rcExit);
    // Exactly one signal, even though a count is still running when the exit command arrives.
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(Form->isVisible());
}

TEST_F(RemoteWiringTest, TitleIdIsTheWordThatEndsTheTitle)
{
    EXPECT_EQ(Form->TitleID(), QStringLiteral("Mirrowen VaziVazor"));
    EXPECT_TRUE(Form->windowTitle().endsWith(Form->TitleID()));
}

// --- Suspended counts -------------------------------------------------------

struct TToggleCase
{
    const char *Name;
    bool ByHotkey; // else remote command 6
};

void PrintTo(const TToggleCase &row, std::ostream *out)
{
    *out << row.Name;
}

class SuspendedToggleTest : public RemoteWiringTest,
                            public ::testing::WithParamInterface<TToggleCase>
{
};

// Command 6 on a suspended count pauses it, as the pause/resume hot key
// does; the user's return then no longer resumes it.
TEST_P(SuspendedToggleTest, PausesASuspendedCount)
{
    // The window takes ownership through the unique_ptr; this plain pointer serves to press keys
    // and is valid as long as the window keeps the service.
    auto *hotkeys = new FakeGlobalHotkeys;
    Form->UseGlobalHotkeys(std::unique_ptr<IGlobalHotkeys>(hotkeys));
    Options.SetSuspendOnIdle(true);
    // Automatic resume is on deliberately: if the toggle left the count suspended, the user's
    // return would set it running and the last check would fail.
    Options.SetSuspendOnIdleAutoResume(true);
    Options.SetSuspendOnIdleTimeout(2);
    // Marks the user as present at the start, so that the idle time is measured from here.
    Clock.UserInput();
    Cmd(rcStart);
    // Unlike RunActiveFor, this lets time pass without user input: 3 seconds exceed the idle
    // timeout of 2 and the count is suspended.
    RunFor(3000);
    ASSERT_EQ(Ask(rqState), rsSuspended);

    // Id 2 is the pause/resume hot key; id 1 is the one that activates the window.
    if (GetParam().ByHotkey)
        hotkeys->Press(2);
    else
        Cmd(rcToggle);
    EXPECT_EQ(Ask(rqState), rsPaused);
    // User activity returns here, which would wake a suspended count but must not wake a paused
    // one.
    RunActiveFor(2000);
    EXPECT_EQ(Ask(rqState), rsPaused);
}

INSTANTIATE_TEST_SUITE_P(Cases, SuspendedToggleTest,
                         ::testing::Values(TToggleCase{"RemoteToggle", false},
                                           TToggleCase{"PauseResumeHotkey", true}),
                         [](const ::testing::TestParamInfo<TToggleCase> &row) {
                             return row.param.Name;
                         });

// --- Hot keys ---------------------------------------------------------------

struct THotkeyCase
{
    // One row of the registration test. The last two flags state which of the two hot keys should
    // end up registered.
    const char *Name;
    bool UseHotkeys;
    const char *ActivateKey;
    const char *PauseResumeKey;
    bool TakeActivate; // another program holds Super+F9
    bool ActivateRegistered;
    bool PauseResumeRegistered;
};

void PrintTo(const THotkeyCase &row, std::ostream *out)
{
    *out << row.Name;
}

class HotkeyRegistrationTest : public RemoteWiringTest,
                               public ::testing::WithParamInterface<THotkeyCase>
{
};

TEST_P(HotkeyRegistrationTest, RegistersFromTheOptionsAndIgnoresWhatIsMissing)
{
    const THotkeyCase &row = GetParam();
    // The options are set before the service is handed over, because the window registers its keys
    // from them at that moment.
    Options.SetUseHotkeys(row.UseHotkeys);
    Options.SetHotkeyActivateKey(QString::fromLatin1(row.ActivateKey));
    Options.SetHotkeyPauseResumeKey(QString::fromLatin1(row.PauseResumeKey));
    auto *hotkeys = new FakeGlobalHotkeys;
    const quint32 f9 = HotkeyKeySym(QStringLiteral("F9"));
    // The key has to be marked as taken before the window tries to register it.
    if (row.TakeActivate)
        hotkeys->MarkTaken(f9, hmWin);
    Form->UseGlobalHotkeys(std::unique_ptr<IGlobalHotkeys>(hotkeys));

    // The expected map goes from hot-key id to key and modifiers. Comparing whole maps also
    // catches a registration that should not be there.
    QMap<int, FakeGlobalHotkeys::TRegistration> expected;
    if (row.ActivateRegistered)
        expected.insert(1, {f9, hmWin}); // the defaults: Super+F9 ...
    if (row.PauseResumeRegistered)
        expected.insert(2, {f9, hmShift | hmWin}); // ... and Shift+Super+F9
    EXPECT_EQ(hotkeys->Registered(), expected);

    // A press reaching the window under an id it did not register (as a
    // stray message would) does nothing.
    Form->hide();
    // With a hidden window and a running count, both hot keys have a visible effect: id 1 shows
    // the window and id 2 pauses the count.
    Cmd(rcStart);
    Form->HotkeyPressed(1);
    EXPECT_EQ(Form->isVisible(), row.ActivateRegistered);
    Form->HotkeyPressed(2);
    EXPECT_EQ(Ask(rqState), row.PauseResumeRegistered ? rsPaused : rsRunning);
}

// The modifiers are fixed, so the option text must name a bare key: "Ctrl+F9" is not registered,
// while "f9" works as well as "F9". In the rows where one key is unusable, the other is still
// registered.
INSTANTIATE_TEST_SUITE_P(
    Cases, HotkeyRegistrationTest,
    ::testing::Values(THotkeyCase{"Defaults", true, "F9", "F9", false, true, true},
                      THotkeyCase{"UseHotkeysOff", false, "F9", "F9", false, false, false},
                      THotkeyCase{"LowerCaseKeyText", true, "f9", "f9", false, true, true},
                      THotkeyCase{"PrefixInKeyText", true, "Ctrl+F9", "F9", false, false, true},
                      THotkeyCase{"EmptyKeyText", true, "F9", "", false, true, false},
                      THotkeyCase{"UnknownKeyText", true, "NoSuchKey", "F9", false, false, true},
                      THotkeyCase{"TakenByAnotherProgram", true, "F9", "F9", true, false, true}),
    [](const ::testing::TestParamInfo<THotkeyCase> &row) { return row.param.Name; });

// Differs from the remote toggle command in the idle state: that one starts a count, the hot key
// leaves the timer idle.
TEST_F(RemoteWiringTest, PauseResumeHotkeyTogglesAndLeavesAnIdleTimer)
{
    auto *hotkeys = new FakeGlobalHotkeys;
    Form->UseGlobalHotkeys(std::unique_ptr<IGlobalHotkeys>(hotkeys));
    hotkeys->Press(2);
    EXPECT_EQ(Ask(rqState), rsIdle) << "the hot key does not start a count";
    Cmd(rcStart);
    hotkeys->Press(2);
    EXPECT_EQ(Ask(rqState), rsPaused);
    hotkeys->Press(2);
    EXPECT_EQ(Ask(rqState), rsRunning);
}

TEST_F(RemoteWiringTest, ReplacedHotkeysAreReleasedAndRegisteredAgain)
{
    auto *first = new FakeGlobalHotkeys;
    Form->UseGlobalHotkeys(std::unique_ptr<IGlobalHotkeys>(first));
    ASSERT_EQ(first->Registered().size(), 2);
    // Ownership passes back and forth: the window releases its keys before
    // it lets go of the service.
    auto *second = new FakeGlobalHotkeys;
    // Shift+Super+F9 is taken in the second service, so pause/resume, which the first service did
    // register, fails this time.
    second->MarkTaken(HotkeyKeySym(QStringLiteral("F9")), hmShift | hmWin);
    // The first service may be destroyed by this call, so its pointer is not used afterwards.
    Form->UseGlobalHotkeys(std::unique_ptr<IGlobalHotkeys>(second));
    EXPECT_EQ(second->Registered().keys(), QList<int>{1});
    Cmd(rcStart);
    // The window has to forget the ids of the old service; if id 2 were remembered, this press
    // would pause the count.
    Form->HotkeyPressed(2); // no longer registered
    EXPECT_EQ(Ask(rqState), rsRunning);
}

// --- Tray and minimising ----------------------------------------------------

class TrayTest : public RemoteWiringTest
{
public:
    void SetUp() override
    {
        RemoteWiringTest::SetUp();
        // A missing tray fails the test and does not skip it. The failure is fatal, so the test
        // body does not run without a tray.
        if (!TTrayIconController::Available())
            GTEST_FAIL() << "needs a tray host: run inside scripts/run-in-desktop.sh";
    }

    // True once the window is hidden (the tray is all that is left).
    bool WaitHidden()
    {
        // Hiding takes effect through the event loop, so this polls for up to 5 seconds instead of
        // checking once.
        return QTest::qWaitFor([this] { return !Form->isVisible(); }, 5000);
    }
    // Restored means more than visible: the window must not be minimised and must also have become
    // the active one.
    bool WaitRestored()
    {
        return QTest::qWaitFor([this] { return Form->isVisible() && !Form->isMinimized(); },
                               5000) &&
               QTest::qWaitForWindowActive(Form.get());
    }
    // Emits the icon's own signal in place of a click on the desktop's panel, so everything from
    // the signal handler onwards is exercised.
    void ClickTrayIcon() { emit Form->TrayIcon().Icon()->activated(QSystemTrayIcon::Trigger); }
    QMenu *TrayMenu() const { return Control<QMenu>("menuTray"); }
};

TEST_F(TrayTest, MinimizeHidesIntoTheTrayAndAClickOnTheIconRestores)
{
    Action("aMinimize")->trigger();
    ASSERT_TRUE(WaitHidden());
    ClickTrayIcon();
    EXPECT_TRUE(WaitRestored());
}

TEST_F(TrayTest, TheMinimizeBoxHidesIntoTheTrayAndRestoreBringsItBack)
{
    // Takes a different route from the menu action: the window state changes first and the form
    // has to react to it by hiding.
    Form->showMinimized(); // what the window manager reports for the box
    ASSERT_TRUE(WaitHidden());
    Action("aRestore")->trigger();
    EXPECT_TRUE(WaitRestored());
    EXPECT_FALSE(Form->isMinimized());
}

TEST_F(TrayTest, ActivateHotkeyRestoresFromTheTray)
{
    auto *hotkeys = new FakeGlobalHotkeys;
    Form->UseGlobalHotkeys(std::unique_ptr<IGlobalHotkeys>(hotkeys));
    Form->MinimizeApplication();
    ASSERT_TRUE(WaitHidden());
    hotkeys->Press(1);
    EXPECT_TRUE(WaitRestored());
}

TEST_F(TrayTest, TheShowWindowCommandBringsItBackFromTheTray)
{
    Form->MinimizeApplication();
    ASSERT_TRUE(WaitHidden());
    Cmd(rcShowWindow);
    EXPECT_TRUE(WaitRestored());
}

// Covers both outcomes of a remote start, because the window may go out of sight only after a
// count has really begun.
TEST_F(TrayTest, MinimizeOnStartHidesTheWindowWhenARemoteStartSucceeds)
{
    Options.SetMinimizeOnStart(true);
    Cmd(rcSetDirection, rdDown);
    EXPECT_THROW(Cmd(rcStartFrom, 0), EStopWatchError); // refused: stays in view
    // Waits for the delayed error box before checking visibility, so that a late hide would have
    // had time to happen.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !ErrorMessages.isEmpty(); }, 5000));
    EXPECT_TRUE(Form->isVisible());
    Cmd(rcStartFrom, 60);
    EXPECT_TRUE(WaitHidden());
}

TEST_F(TrayTest, WithMinimizeToTrayOffTheWindowIsMinimizedAsUsual)
{
    Options.SetMinimizeToTray(false);
    Action("aMinimize")->trigger();
    EXPECT_TRUE(QTest::qWaitFor([this] { return Form->isMinimized(); }, 5000));
    // Gives a pending hide the chance to run. Qt counts a minimised window as visible, so the next
    // check tells minimised apart from hidden in the tray.
    QApplication::processEvents();
    EXPECT_TRUE(Form->isVisible());
}

// While the tray menu is open a click on the icon restores nothing; the
// menu's own Restore item does.
TEST_F(TrayTest, TrayMenuOpenBlocksTheClickButItsRestoreItemWorks)
{
    Form->MinimizeApplication();
    ASSERT_TRUE(WaitHidden());
    QMenu *menu = TrayMenu();
    // Starts out as true so that the test fails if the menu never opens and the callback does not
    // run.
    bool restoredWhileOpen = true;
    // Installed before exec(), which blocks until the menu closes.
    WhenPopupShown([&](QMenu &shown) {
        ASSERT_EQ(&shown, menu);
        ClickTrayIcon();
        QApplication::processEvents();
        restoredWhileOpen = Form->isVisible();
        QAction *restore = Action("aRestore");
        // A real mouse click in the middle of the item triggers it and closes the menu, which lets
        // exec() return.
        QTest::mouseClick(&shown, Qt::LeftButton, {}, shown.actionGeometry(restore).center());
    });
    menu->exec(QPoint(100, 100));
    EXPECT_FALSE(restoredWhileOpen);
    EXPECT_TRUE(WaitRestored());
}

// --- Time added and taken -----------------------------------------------------

TEST_F(RemoteWiringTest, AdjustAddsAndTakesSignedSecondsAndRefusesThePastTheDayLimit)
{
    Cmd(rcAdjust, 60); // idle: nothing
    EXPECT_EQ(Ask(rqValue), 0u);
    Cmd(rcSetDirection, rdDown);
    Cmd(rcStartFrom, 300);
    Cmd(rcAdjust, 60);
    EXPECT_EQ(Ask(rqValue), 360u);
    EXPECT_EQ(Main()->Text(), QStringLiteral("0.00:06:00"));
    // The cast wraps to 4294967206, which is read back as -90: 360 - 90 = 270.
    Cmd(rcAdjust, static_cast<quint32>(-90)); // the 32 bits of -90
    EXPECT_EQ(Ask(rqValue), 270u);
    // Read as signed, this is +2147483647; added to 270 it passes the longest duration, so the
    // value stays at 270.
    EXPECT_THROW(Cmd(rcAdjust, 0x7FFFFFFFu), EStopWatchError) << "an error for the caller";
    EXPECT_EQ(Ask(rqValue), 270u);
    EXPECT_TRUE(ErrorMessages.isEmpty()) << "no error box for a remote refusal";
    Cmd(rcLap); // count-downs have no laps
    EXPECT_TRUE(Form->LapPanel().Laps().IsEmpty());
    // Takes away exactly what is left, the boundary at which the count-down ends instead of
    // continuing.
    Cmd(rcAdjust, static_cast<quint32>(-270));
    EXPECT_EQ(Ask(rqState), rsIdle) << "a count-down taken to zero ends";
    EXPECT_EQ(Ask(rqValue), 0u);
}

// Sends three lap commands in three states, of which the one during the running count leaves an
// entry.
TEST_F(RemoteWiringTest, LapCommandRecordsALapOfTheRunningCountUp)
{
    Cmd(rcLap); // idle: nothing
    Cmd(rcStartFrom, 30);
    RunActiveFor(2000);
    Cmd(rcLap);
    Cmd(rcPause);
    Cmd(rcLap); // paused: nothing
    // Fatal, because the next line reads the first entry.
    ASSERT_EQ(Form->LapPanel().Laps().Count(), 1);
    // The split is the value shown at that moment, including the starting value: 30 + 2 = 32.
    EXPECT_EQ(Form->LapPanel().Laps().At(0).Split, 32u);
}
