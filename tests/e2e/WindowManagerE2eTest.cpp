// The real program under a real window manager (openbox, with the xcompmgr
// compositor where translucency must show on the screen): the window states
// the manager sees, the kept placement across restarts, and where the
// set-value dialog opens.

#include "ProgramFiles.h"
#include "RunningApp.h"
#include "TestHome.h"
#include "WindowManagerDesktop.h"
#include "X11Properties.h"

#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>
#include <memory>

using namespace ProgramFiles;

namespace {

// The two ICCCM WM_STATE values the tests compare with. X11::WmState returns an optional, so a
// window without the property equals neither of them.
constexpr quint32 WmStateNormal = 1;
constexpr quint32 WmStateIconic = 3;
const char *const Above = "_NET_WM_STATE_ABOVE";

// Gives each test its own home directory and desktop, and runs at most one program on them at a
// time. FHome outlasts the single runs, so a file written before Launch, or left by an earlier
// run, is there for the next one. Window() and the helpers built on it dereference FApp, so they
// may be called only between Launch and CloseNormally.
class WindowManagerE2eTest : public ::testing::Test
{
protected:
    // Called from SetUp and not from a constructor, so that a derived fixture's override takes
    // effect; during base construction the call would still reach this version.
    virtual TWindowManagerDesktop::TParts Parts() const { return {}; }

    void SetUp() override
    {
        // The cheap checks come first: without a binary or a home directory the test ends before
        // an X server is started.
        ASSERT_TRUE(QFileInfo::exists(TRunningApp::BinaryPath())) << "no program binary";
        ASSERT_TRUE(FHome.IsValid());
        FDesktop = std::make_unique<TWindowManagerDesktop>(Parts());
        ASSERT_TRUE(FDesktop->Ready()) << FDesktop->Problem().toStdString();
    }

    // Google Test runs this after a fatal failure in SetUp or in the test body too, when either
    // pointer may still be null; reset does nothing then.
    void TearDown() override
    {
        FApp.reset(); // before the desktop it runs on
        FDesktop.reset();
    }

    // Starts the program and waits until the window manager has framed
    // and mapped its window.
    ::testing::AssertionResult Launch(const QStringList &arguments = {})
    {
        // make_unique builds the new object before the assignment destroys the old one, so call
        // CloseNormally before launching again; otherwise two would exist at once on the same
        // home.
        FApp = std::make_unique<TRunningApp>(FHome, arguments);
        if (!FApp->Started())
            return ::testing::AssertionFailure() << "the program did not start";
        if (FApp->WaitForMainWindow(30000) == 0)
            return ::testing::AssertionFailure() << "the main window did not appear";
        // A window can exist before the manager has taken charge of it. Waiting for the normal
        // state keeps later frame measurements and state requests from coming too early. In the
        // message, 99 means that WM_STATE is not set, which 0 (withdrawn) would not tell apart.
        if (!FApp->WaitUntil([this] { return X11::WmState(Window()) == WmStateNormal; }, 20000))
            return ::testing::AssertionFailure()
                   << "the window manager did not map the window (WM_STATE "
                   << X11::WmState(Window()).value_or(99) << ")";
        return ::testing::AssertionSuccess();
    }

    // Closes through the window manager's close request and waits for the
    // orderly end.
    void CloseNormally()
    {
        // A failed ASSERT leaves only this helper, not the calling test, and FApp then stays set.
        // On success the program has ended before the caller goes on to read its form state file.
        ASSERT_TRUE(FApp->RequestClose(Window()));
        ASSERT_TRUE(FApp->WaitForExit()) << "the program did not end after the close request";
        EXPECT_EQ(FApp->ExitCode(), 0);
        FApp.reset();
    }

    quint32 Window() const { return FApp->MainWindow(); }

    // Compares whole atom names. A property that is absent or cannot be read gives an empty list,
    // which counts as the state not being set.
    bool HasState(const char *state) const
    {
        return X11::NetWmState(Window()).contains(QLatin1String(state));
    }
    // Polls until the presence of the state equals the flag, so one helper serves both setting and
    // clearing; it gives up after 10 seconds.
    bool WaitForState(const char *state, bool present)
    {
        return FApp->WaitUntil([&] { return HasState(state) == present; }, 10000);
    }

    // Options button (Alt+O), then "Stay on T&op" (O), until the live
    // window has the state asked for. On a loaded machine a key can be lost
    // while the menu opens; Escape then closes whatever is open and the
    // choice is made again (never while the state is already there).
    bool ChooseStayOnTop(bool on)
    {
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (attempt > 0 && !Keys({QStringLiteral("Escape")}))
                return false;
            // The menu item toggles, so choosing it twice would undo the first choice. If attempt
            // 0 runs out its 10 seconds and the state changes just afterwards, attempt 1 returns
            // here without pressing alt+o again.
            if (attempt > 0 && HasState(Above) == on)
                return true;
            if (!Keys({QStringLiteral("alt+o"), QStringLiteral("o")}))
                return false;
            if (WaitForState(Above, on))
                return true;
        }
        return false;
    }

    // The frame's rectangle on the screen, as the user sees the window.
    QRect Frame() const { return X11::ScreenGeometry(X11::TopLevelOf(Window())).value_or(QRect()); }
    // Without the frame, for probes that must hit the window's own pixels. Like Frame(), it
    // becomes an empty rectangle with its corner at (0, 0) when the window cannot be queried, so
    // expected places should lie away from the screen's origin.
    QRect Client() const { return X11::ScreenGeometry(Window()).value_or(QRect()); }

    // Waits until the frame's top-left corner is at the point.
    ::testing::AssertionResult FrameComesTo(const QPoint &corner)
    {
        if (FApp->WaitUntil([&] { return Frame().topLeft() == corner; }, 10000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "frame at " << Frame().x() << "," << Frame().y()
                                             << ", not " << corner.x() << "," << corner.y();
    }

    // Types keys into the program's window: xdotool key names.
    bool Keys(const QStringList &keys) { return FApp->SendKeys(Window(), keys); }

    // Takes the first line that starts with the key and "=", whatever section it is in. The "="
    // keeps "Left" from matching a longer key; for "Left=200" the text from position 5 on is
    // "200". A missing key and an empty value both give an empty string.
    QString FormStateValue(const QString &key) const
    {
        for (const QString &line : ReadLines(FormStateFile(FHome)))
            if (line.startsWith(key + QLatin1Char('=')))
                return line.mid(key.size() + 1);
        return {};
    }

    // Members are destroyed in reverse order, the program first, then the desktop, then the home,
    // which matches TearDown. Keep FHome first so that the directory outlasts its users.
    TTestHome FHome;
    std::unique_ptr<TWindowManagerDesktop> FDesktop;
    std::unique_ptr<TRunningApp> FApp;
};

} // namespace

// The option file covers the state at start, the two menu choices cover changing it on a running
// program.
TEST_F(WindowManagerE2eTest, StayOnTopSetsAndClearsTheAboveStateOfTheLiveWindow)
{
    ASSERT_TRUE(WriteOptions(FHome, {{QStringLiteral("AlwaysOnTop"), QStringLiteral("True")}}));
    ASSERT_TRUE(Launch());
    EXPECT_TRUE(WaitForState(Above, true)) << X11::NetWmState(Window()).join(u' ').toStdString();
    const QRect before = Frame();
    const quint32 window = Window();

    // Options button (Alt+O), then "Stay on T&op" (O): off, and on again,
    // on the same live window, which stays where it was.
    EXPECT_TRUE(ChooseStayOnTop(false)) << X11::NetWmState(Window()).join(u' ').toStdString();
    // Asks for the id saved earlier, not for Window(): if the window had been destroyed and
    // created anew, the old id would have no WM_STATE and the comparison would fail.
    EXPECT_EQ(X11::WmState(window), WmStateNormal) << "the window was replaced";
    EXPECT_TRUE(ChooseStayOnTop(true)) << X11::NetWmState(Window()).join(u' ').toStdString();
    EXPECT_EQ(FApp->WaitForMainWindow(), window);
    EXPECT_EQ(X11::WmState(window), WmStateNormal);
    EXPECT_EQ(Frame(), before);
    CloseNormally();
}

// Writes no options and has no tray, so it runs on the program's defaults, the same ones that hide
// the window in the composed desktop's test.
TEST_F(WindowManagerE2eTest, MinimiseWithoutATrayIconifiesTheWindow)
{
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(Keys({QStringLiteral("shift+Escape")})); // aMinimize
    EXPECT_TRUE(FApp->WaitUntil([this] { return X11::WmState(Window()) == WmStateIconic; }, 10000))
        << "WM_STATE " << X11::WmState(Window()).value_or(0);
    EXPECT_TRUE(HasState("_NET_WM_STATE_HIDDEN"));

    // The window manager's own minimise of a restored window does the same.
    ASSERT_TRUE(RunXdotool(
        {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(Window())}));
    // Without this wait the iconic state left by the first minimise could satisfy the last check
    // before the second minimise had done anything.
    ASSERT_TRUE(FApp->WaitUntil([this] { return X11::WmState(Window()) == WmStateNormal; }, 10000));
    ASSERT_TRUE(RunXdotool({QStringLiteral("windowminimize"), QString::number(Window())}));
    EXPECT_TRUE(FApp->WaitUntil([this] { return X11::WmState(Window()) == WmStateIconic; }, 10000));
}

TEST_F(WindowManagerE2eTest, TranslucentWhileAnotherWindowIsActive)
{
    ASSERT_TRUE(
        WriteOptions(FHome, {{QStringLiteral("AutoTransparency"), QStringLiteral("True")}}));
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(RunXdotool(
        {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(Window())}));
    // Absence can only be watched for a while: this wait is expected to run out its full second,
    // and an opacity seen at any poll fails the test.
    EXPECT_FALSE(FApp->WaitUntil(
        [this] { return X11::Cardinal(Window(), "_NET_WM_WINDOW_OPACITY").has_value(); }, 1000));

    // Another program's window takes the focus: 100 of 255 opaque.
    QProcess other;
    other.start(QStringLiteral("xmessage"),
                {QStringLiteral("-geometry"), QStringLiteral("300x100+600+600"),
                 QStringLiteral("another program")});
    // This shows only that the process runs. Its window comes later, hence the search below,
    // repeated until it prints an id.
    ASSERT_TRUE(other.waitForStarted());
    QString otherWindow;
    ASSERT_TRUE(FApp->WaitUntil(
        [&] {
            return RunXdotool({QStringLiteral("search"), QStringLiteral("--sync"),
                               QStringLiteral("--onlyvisible"), QStringLiteral("--class"),
                               QStringLiteral("Xmessage")},
                              &otherWindow) &&
                   !otherWindow.isEmpty();
        },
        10000));
    // The search prints one window id per line; windowactivate gets the first.
    otherWindow = otherWindow.section(QLatin1Char('\n'), 0, 0);
    ASSERT_TRUE(
        RunXdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), otherWindow}));
    // About 0x64646464, since one step of 255 is 0x01010101. The tolerance of 0x01000000 is just
    // below one step, so rounding passes while 99 or 101 of 255 would not. The difference is taken
    // in qint64 because an unsigned one would wrap when the opacity is the smaller.
    const quint32 expected = static_cast<quint32>(100.0 / 255.0 * 0xffffffffu);
    EXPECT_TRUE(FApp->WaitUntil(
        [&] {
            const auto opacity = X11::Cardinal(Window(), "_NET_WM_WINDOW_OPACITY");
            return opacity && qAbs(qint64(*opacity) - qint64(expected)) < 0x01000000;
        },
        10000))
        << std::hex << X11::Cardinal(Window(), "_NET_WM_WINDOW_OPACITY").value_or(0);

    // Back to the timer: opaque again.
    ASSERT_TRUE(RunXdotool(
        {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(Window())}));
    // A removed property and the full value both mean opaque, so either is accepted.
    EXPECT_TRUE(FApp->WaitUntil(
        [this] {
            const auto opacity = X11::Cardinal(Window(), "_NET_WM_WINDOW_OPACITY");
            return !opacity || *opacity == 0xffffffffu;
        },
        10000));
    // Ended and reaped here, as QProcess warns when it is destroyed with its process still
    // running. After an early ASSERT its destructor does the killing.
    other.kill();
    other.waitForFinished();
}

// Creeping would come from saving the client's corner and restoring it as the frame's. With a
// title bar of 20 pixels, Top would go 150, 170, 190, so repeated runs make even a small shift add
// up.
TEST_F(WindowManagerE2eTest, PlacementComesBackExactlyAfterRestartsWithoutCreeping)
{
    ASSERT_TRUE(
        WriteLines(FormStateFile(FHome), {QStringLiteral("[MainFormState]"),
                                          QStringLiteral("Maximized=0"), QStringLiteral("Left=200"),
                                          QStringLiteral("Top=150"), QStringLiteral("Saved=1")}));
    for (int run = 0; run < 3; ++run) {
        ASSERT_TRUE(Launch()) << "run " << run;
        // The frame's corner is where the file says, every time.
        EXPECT_TRUE(FrameComesTo(QPoint(200, 150))) << "run " << run;
        CloseNormally();
        EXPECT_EQ(FormStateValue(QStringLiteral("Left")), QStringLiteral("200")) << "run " << run;
        EXPECT_EQ(FormStateValue(QStringLiteral("Top")), QStringLiteral("150")) << "run " << run;
    }

    // Moved by the user (the window manager), the new place is kept.
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(FApp->MoveWindow(Window(), 420, 300));
    QRect moved;
    // Whether the manager puts the frame or the client at (420, 300) is left open. The corner seen
    // by the poll that ends the wait is kept in moved, and the next run has to reproduce that one.
    ASSERT_TRUE(FApp->WaitUntil(
        [&] {
            moved = Frame();
            return moved.topLeft() != QPoint(200, 150);
        },
        10000));
    CloseNormally();
    ASSERT_TRUE(Launch());
    EXPECT_TRUE(FrameComesTo(moved.topLeft()));
    CloseNormally();
}

// Left and Top have to hold the normal place even when the program is closed while maximised;
// saving the maximised corner would lose it.
TEST_F(WindowManagerE2eTest, PlacementOfAMaximisedWindowKeepsItsNormalPlace)
{
    ASSERT_TRUE(
        WriteLines(FormStateFile(FHome), {QStringLiteral("[MainFormState]"),
                                          QStringLiteral("Maximized=0"), QStringLiteral("Left=240"),
                                          QStringLiteral("Top=180"), QStringLiteral("Saved=1")}));
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(FrameComesTo(QPoint(240, 180)));
    ASSERT_TRUE(X11::RequestNetWmState(Window(), true, "_NET_WM_STATE_MAXIMIZED_VERT"));
    ASSERT_TRUE(X11::RequestNetWmState(Window(), true, "_NET_WM_STATE_MAXIMIZED_HORZ"));
    // A manager may decline to maximise a window, so the outcome is recorded and not asserted. The
    // saved Maximized flag must agree with it, and the place must survive in both cases.
    const bool maximised = WaitForState("_NET_WM_STATE_MAXIMIZED_VERT", true);
    CloseNormally();
    EXPECT_EQ(FormStateValue(QStringLiteral("Maximized")),
              maximised ? QStringLiteral("1") : QStringLiteral("0"));
    EXPECT_EQ(FormStateValue(QStringLiteral("Left")), QStringLiteral("240"));
    EXPECT_EQ(FormStateValue(QStringLiteral("Top")), QStringLiteral("180"));

    // Restarted and restored to its normal size, it is back in its place.
    ASSERT_TRUE(Launch());
    if (maximised) {
        EXPECT_TRUE(WaitForState("_NET_WM_STATE_MAXIMIZED_VERT", true));
        ASSERT_TRUE(X11::RequestNetWmState(Window(), false, "_NET_WM_STATE_MAXIMIZED_VERT"));
        ASSERT_TRUE(X11::RequestNetWmState(Window(), false, "_NET_WM_STATE_MAXIMIZED_HORZ"));
        // Waits for the restore before the frame is measured, and before the close that saves the
        // placement again.
        EXPECT_TRUE(WaitForState("_NET_WM_STATE_MAXIMIZED_VERT", false));
    }
    EXPECT_TRUE(FrameComesTo(QPoint(240, 180)));
    CloseNormally();
    EXPECT_EQ(FormStateValue(QStringLiteral("Left")), QStringLiteral("240"));
    EXPECT_EQ(FormStateValue(QStringLiteral("Top")), QStringLiteral("180"));
}

TEST_F(WindowManagerE2eTest, SetValueDialogOpensCentredOverTheMainWindow)
{
    ASSERT_TRUE(
        WriteLines(FormStateFile(FHome), {QStringLiteral("[MainFormState]"),
                                          QStringLiteral("Maximized=0"), QStringLiteral("Left=600"),
                                          QStringLiteral("Top=500"), QStringLiteral("Saved=1")}));
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(FrameComesTo(QPoint(600, 500)));
    ASSERT_TRUE(Keys({QStringLiteral("F8")})); // Set Initial Value and Start...
    // The anchors make the title match as a whole; 0 means that no such window came up.
    const quint32 dialog = FApp->WaitForWindowTitled(QStringLiteral("^Set initial timer value$"));
    ASSERT_NE(dialog, 0u);
    QRect dialogFrame;
    EXPECT_TRUE(FApp->WaitUntil(
        [&] {
            // Frame is compared with frame, so both centres include the decoration. QRect::center
            // rounds to whole pixels (49 for a width of 100 at 0, 50 for 101), hence the small
            // allowance: an offset of (1, 1) passes, (2, 1) does not. dialogFrame lives outside
            // the lambda for the failure message.
            dialogFrame = X11::ScreenGeometry(X11::TopLevelOf(dialog)).value_or(QRect());
            const QPoint offset = dialogFrame.center() - Frame().center();
            return X11::WmState(dialog) == WmStateNormal && offset.manhattanLength() <= 2;
        },
        10000))
        << "dialog centre " << dialogFrame.center().x() << "," << dialogFrame.center().y()
        << ", main window centre " << Frame().center().x() << "," << Frame().center().y();
    // The dialog goes first, so that the close request meets the main window alone.
    ASSERT_TRUE(FApp->SendKeys(dialog, {QStringLiteral("Escape")}));
    CloseNormally();
}

// --- With a tray and a compositor -------------------------------------------

namespace {

// Inherits the whole fixture; the inherited SetUp picks up the richer desktop through Parts().
class ComposedDesktopE2eTest : public WindowManagerE2eTest
{
protected:
    TWindowManagerDesktop::TParts Parts() const override
    {
        // Designated initialisers must follow the order in which TParts declares its fields.
        return {.Compositor = true, .Tray = true};
    }
};

} // namespace

TEST_F(ComposedDesktopE2eTest, MinimiseHidesIntoTheTrayOrIconifiesAsTheOptionSays)
{
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(Keys({QStringLiteral("shift+Escape")}));
    // Into the tray: withdrawn, not iconic.
    EXPECT_TRUE(FApp->WaitUntil([this] { return X11::WmState(Window()).value_or(0) == 0; }, 10000))
        << "WM_STATE " << X11::WmState(Window()).value_or(99);
    CloseNormally();

    // Written between the runs, when the first program has ended and the second has yet to start.
    ASSERT_TRUE(WriteOptions(FHome, {{QStringLiteral("MinimizeToTray"), QStringLiteral("False")}}));
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(Keys({QStringLiteral("shift+Escape")}));
    EXPECT_TRUE(FApp->WaitUntil([this] { return X11::WmState(Window()) == WmStateIconic; }, 10000))
        << "WM_STATE " << X11::WmState(Window()).value_or(99);
}

// Checks the colour that reaches the screen, where the other translucency test checks only the
// property. It measures the background while opaque, computes the blend with the red beneath, then
// gives the red window the focus and compares.
TEST_F(ComposedDesktopE2eTest, TranslucentWindowShowsWhatLiesBeneathOnTheScreen)
{
    // Kept on top, the timer stays above the other program's window when
    // that one takes the focus.
    ASSERT_TRUE(WriteOptions(FHome, {{QStringLiteral("AutoTransparency"), QStringLiteral("True")},
                                     {QStringLiteral("AlwaysOnTop"), QStringLiteral("True")}}));
    ASSERT_TRUE(
        WriteLines(FormStateFile(FHome), {QStringLiteral("[MainFormState]"),
                                          QStringLiteral("Maximized=0"), QStringLiteral("Left=300"),
                                          QStringLiteral("Top=300"), QStringLiteral("Saved=1")}));
    // A pure red window under the timer, from another program.
    QProcess other;
    // Red text on red keeps letters from changing the colour beneath the probe. At 900x700 from
    // (100, 100) the window reaches well past the timer's corner at (300, 300).
    other.start(QStringLiteral("xmessage"),
                {QStringLiteral("-bg"), QStringLiteral("#ff0000"), QStringLiteral("-fg"),
                 QStringLiteral("#ff0000"), QStringLiteral("-geometry"),
                 QStringLiteral("900x700+100+100"), QStringLiteral("red")});
    ASSERT_TRUE(other.waitForStarted());
    QString otherWindow;
    ASSERT_TRUE(Launch());
    ASSERT_TRUE(RunXdotool({QStringLiteral("search"), QStringLiteral("--sync"),
                            QStringLiteral("--onlyvisible"), QStringLiteral("--class"),
                            QStringLiteral("Xmessage")},
                           &otherWindow));
    otherWindow = otherWindow.section(QLatin1Char('\n'), 0, 0);
    // Makes the timer the active window, so that the reference colour is taken while it is opaque.
    ASSERT_TRUE(RunXdotool(
        {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(Window())}));

    // A point of the window's plain background: the margin above the read-outs.
    const QPoint probe = Client().topLeft() + QPoint(Client().width() / 2, 3);
    std::optional<QColor> opaque;
    ASSERT_TRUE(FApp->WaitUntil(
        [&] {
            opaque = X11::ScreenPixel(probe.x(), probe.y());
            return opaque && opaque->red() < 250; // drawn, not the red beneath
        },
        10000));

    ASSERT_TRUE(
        RunXdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), otherWindow}));
    const double alpha = 100.0 / 255.0;
    // The red beneath is (255, 0, 0), so only the red channel gets a share of it. An opaque
    // background of (240, 240, 240) gives 94 + 155 = 249 for red and 94 for green and blue.
    const QColor expected(qRound(alpha * opaque->red() + (1 - alpha) * 255),
                          qRound(alpha * opaque->green()), qRound(alpha * opaque->blue()));
    std::optional<QColor> blended;
    EXPECT_TRUE(FApp->WaitUntil(
        [&] {
            blended = X11::ScreenPixel(probe.x(), probe.y());
            // All three channels must fit. In that example the unblended red of 240 would pass
            // alone, but green at 240 unblended, or at 0 for bare red, is far from 94.
            return blended && qAbs(blended->red() - expected.red()) <= 12 &&
                   qAbs(blended->green() - expected.green()) <= 12 &&
                   qAbs(blended->blue() - expected.blue()) <= 12;
        },
        10000))
        << "opaque " << opaque->name().toStdString() << ", expected "
        << expected.name().toStdString() << ", got "
        << (blended ? blended->name().toStdString() : std::string("nothing"));
    other.kill();
    other.waitForFinished();
}
