// The window's building blocks: read-out pane, thin progress bar, status
// pane, action button, action updater, error box, tray icon, display check.

#include "ui/ActionButton.h"
#include "ui/ActionUpdater.h"
#include "ui/DisplayCheck.h"
#include "ui/ErrorBox.h"
#include "ui/ReadoutFontDialog.h"
#include "ui/ReadoutPane.h"
#include "ui/StatusPane.h"
#include "ui/ThinProgressBar.h"
#include "ui/TrayIconController.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QMessageBox>
#include <QPaintEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Counts the paint events a widget receives, and keeps their regions.
class TPaintCounter : public QObject
{
public:
    // The counter sees paints only from the moment it is made, so the tests create it after the
    // widget has settled.
    explicit TPaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int Count = 0;
    QList<QRegion> Regions;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++Count;
            // The cast is valid because the event type was checked just above.
            Regions.append(static_cast<QPaintEvent *>(event)->region());
        }
        // Returning false passes the event on, so the widget still paints as usual while it is
        // being counted.
        return false;
    }
};

// Shows a widget and lets it settle, so that later paints come from changes.
void ShowAndSettle(QWidget &widget)
{
    widget.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&widget));
    // Further paints can follow the first exposure; this pause lets them arrive before a test
    // starts counting.
    QTest::qWait(50);
}

// Sets an environment variable (or removes it) for the life of the object.
class TScopedEnv
{
public:
    // The old value is read in the initialiser list, before the body changes the variable. No
    // value means remove it, while an empty QByteArray sets it to an empty string; the display
    // check needs both cases.
    TScopedEnv(const char *name, std::optional<QByteArray> value)
        : FName(name), FHadValue(qEnvironmentVariableIsSet(name)), FOld(qgetenv(name))
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~TScopedEnv()
    {
        if (FHadValue)
            qputenv(FName, FOld);
        else
            qunsetenv(FName);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass string
    // literals.
    const char *FName;
    // Needed beside the old value because qgetenv returns an empty array both for an unset
    // variable and for an empty one.
    bool FHadValue;
    QByteArray FOld;
};

// Runs a real event loop that waits for events (QTest::qWait only polls,
// so the loop never goes idle there).
void RunEventLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Finds the timer by type among the pane's children, which works as long as the pane has a single
// QTimer. The result is null when there is none.
QTimer *BlinkTimerOf(TReadoutPane &pane)
{
    return pane.findChild<QTimer *>();
}

} // namespace

TEST(ReadoutPaneTest, RepaintsOnlyWhenWhatItShowsChanges)
{
    TReadoutPane pane;
    pane.resize(344, 64);
    pane.SetText(QStringLiteral("0.00:00:00"));
    ShowAndSettle(pane);
    TPaintCounter paints(&pane);

    pane.SetText(QStringLiteral("0.00:00:00"));
    pane.SetTextColor(pane.TextColor());
    pane.SetFillColor(pane.FillColor());
    // Repaints are queued, not done inside the setters, so the test has to give them time before
    // it can say that none came.
    QTest::qWait(50);
    EXPECT_EQ(paints.Count, 0) << "setting the same text and colours repaints nothing";

    pane.SetText(QStringLiteral("0.00:00:01"));
    QTRY_COMPARE(paints.Count, 1);
}

// A new second draws only the digits that changed, not the pane and its
// frame; what the X server shows is what a whole repaint shows, also when
// the text grows, shrinks or moves.
TEST(ReadoutPaneTest, ANewTextIsDrawnOnlyWhereItDiffersAndLooksAsIfDrawnWhole)
{
    // The slanted bold serif is the hard case: its letters can reach beyond their own advance,
    // where a partial redraw could leave traces or cut a neighbour.
    const QFont fonts[] = {QFont(QStringLiteral("DejaVu Sans"), 24),
                           QFont(QStringLiteral("DejaVu Serif"), 30, QFont::Bold, true),
                           QFont(QStringLiteral("DejaVu Sans Mono"), 9)};
    for (const QFont &font : fonts) {
        SCOPED_TRACE(font.toString().toStdString());
        TReadoutPane pane;
        pane.resize(344, 64);
        pane.setFont(font);
        pane.SetText(QStringLiteral("0.00:04:56"));
        ShowAndSettle(pane);
        TPaintCounter paints(&pane);
        // Grabs the window from the screen and does not ask the widget to render itself, which
        // would draw everything afresh and hide a faulty partial redraw.
        const auto onScreen = [&pane] {
            QApplication::processEvents();
            return pane.screen()->grabWindow(pane.winId()).toImage();
        };
        // The steps change one digit, then several, then the length: "0.00:10:00" to "10.00:00:00"
        // adds a character, and the text after it drops one again.
        const char *const texts[] = {"0.00:04:57",  "0.00:04:59",  "0.00:05:00",
                                     "0.00:10:00",  "10.00:00:00", "9.23:59:59",
                                     "-0.00:00:01", "1.11:11:11",  "0.00:00:00"};
        for (const char *text : texts) {
            // Emptied first, so that the wait below ends on a paint caused by this text and not by
            // an earlier one.
            paints.Regions.clear();
            pane.SetText(QString::fromLatin1(text));
            QTRY_VERIFY(!paints.Regions.isEmpty());
            const QImage drawn = onScreen();
            // The partly drawn picture was taken above; only now is the whole pane painted, at
            // once, to give the picture to compare with.
            pane.repaint();
            EXPECT_TRUE(drawn == onScreen()) << text << ": differs from the pane drawn whole";
        }
        paints.Regions.clear();
        pane.SetText(QStringLiteral("0.00:00:01"));
        QTRY_VERIFY(!paints.Regions.isEmpty());
        // The text went from "0.00:00:00" to "0.00:00:01", so one digit differs. The painted area
        // must stay inside the frame and below 344 / 3, or 114 pixels.
        const QRect painted = paints.Regions.front().boundingRect();
        EXPECT_TRUE(pane.contentsRect().contains(painted)) << "the frame was drawn again";
        EXPECT_LT(painted.width(), pane.width() / 3) << "more than the last digit was drawn";
    }
}

TEST(ReadoutPaneTest, BlinksThousandMsNormalAndFourHundredMsDimmed)
{
    TReadoutPane pane;
    pane.resize(344, 64);
    pane.SetTextColor(Qt::blue);
    pane.SetBlinkColor(Qt::lightGray);
    ShowAndSettle(pane);
    QTimer *timer = BlinkTimerOf(pane);
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive()) << "a pane that does not blink has no timer running";

    // Blinking begins with the normal phase, so the colour does not change at the moment it is
    // switched on.
    pane.SetBlinking(true);
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), TReadoutPane::BlinkNormalMs);
    EXPECT_EQ(pane.ShownTextColor(), QColor(Qt::blue));

    // The test waits for the phase to change and then reads the timer's interval; it does not
    // measure the time itself, so a slow machine does not upset it.
    QTRY_VERIFY_WITH_TIMEOUT(pane.InBlinkPhase(), 3000);
    EXPECT_EQ(pane.ShownTextColor(), QColor(Qt::lightGray));
    EXPECT_EQ(timer->interval(), TReadoutPane::BlinkDimMs);

    QTRY_VERIFY_WITH_TIMEOUT(!pane.InBlinkPhase(), 3000);
    EXPECT_EQ(pane.ShownTextColor(), QColor(Qt::blue));
    EXPECT_EQ(timer->interval(), TReadoutPane::BlinkNormalMs);

    // Waits for the dimmed phase on purpose: only from there can switching off show that the
    // normal colour comes back.
    QTRY_VERIFY_WITH_TIMEOUT(pane.InBlinkPhase(), 3000);
    pane.SetBlinking(false);
    EXPECT_EQ(pane.ShownTextColor(), QColor(Qt::blue)) << "switching off returns to normal at once";
    EXPECT_FALSE(timer->isActive());

    // What cannot be seen does not blink, and starts over in its normal
    // colour once shown.
    pane.SetBlinking(true);
    QTRY_VERIFY_WITH_TIMEOUT(pane.InBlinkPhase(), 3000);
    pane.hide();
    EXPECT_FALSE(timer->isActive()) << "a hidden pane wakes nobody";
    EXPECT_EQ(pane.ShownTextColor(), QColor(Qt::blue));
    pane.SetBlinking(false);
    // Switching on while hidden only records the wish; the timer must not start until the pane is
    // shown.
    pane.SetBlinking(true);
    EXPECT_FALSE(timer->isActive());
    pane.show();
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), TReadoutPane::BlinkNormalMs);
}

// The font dialog's sample is shown from its first letter, also when a
// large font makes it wider than its box.
TEST(ReadoutFontDialogTest, SampleShowsItsFirstLetter)
{
    TReadoutFontDialog dialog(QFont(QStringLiteral("DejaVu Sans"), 12), nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto *sample = dialog.findChild<QLineEdit *>(QStringLiteral("FontSample"));
    ASSERT_NE(sample, nullptr);
    // The order goes from large to small and back to large, so the sample is checked both when it
    // shrinks and when it outgrows its box again.
    for (const int size : {72, 12, 96}) {
        QFont font = dialog.currentFont();
        font.setPointSize(size);
        dialog.setCurrentFont(font);
        QApplication::processEvents();
        EXPECT_EQ(sample->cursorPosition(), 0) << size << " pt";
        // The cursor position alone does not tell how far the text is scrolled. A point 2 pixels
        // inside the left edge must also map to position 0, which fails if the text has moved
        // left.
        EXPECT_EQ(sample->cursorPositionAt(
                      QPoint(sample->contentsRect().left() + 2, sample->height() / 2)),
                  0)
            << size << " pt: the first letter is scrolled out of the box";
    }
}

TEST(ReadoutPaneTest, DoubleClickWithTheLeftButtonIsReported)
{
    TReadoutPane pane;
    pane.resize(200, 50);
    ShowAndSettle(pane);
    QSignalSpy doubleClicks(&pane, &TReadoutPane::DoubleClicked);

    // The right button comes first, while the count is still 0, so a wrong report cannot be
    // mistaken for that of the left button.
    QTest::mouseDClick(&pane, Qt::RightButton);
    EXPECT_EQ(doubleClicks.count(), 0);
    QTest::mouseDClick(&pane, Qt::LeftButton);
    EXPECT_EQ(doubleClicks.count(), 1);
}

TEST(ThinProgressBarTest, FillsWithThePartsCompleteAndRepaintsOnlyOnVisibleChange)
{
    TThinProgressBar bar;
    bar.setFixedSize(344, 4);
    ShowAndSettle(bar);
    TPaintCounter paints(&bar);

    bar.SetPartsComplete(0);
    QTest::qWait(50);
    EXPECT_EQ(paints.Count, 0) << "an empty bar that stays empty is not repainted";

    bar.SetTotalParts(120); // a count-down begins: the track appears
    QTRY_COMPARE(paints.Count, 1);
    paints.Count = 0;
    // The value is the one already set, so nothing may be repainted although the bar now has a
    // total.
    bar.SetPartsComplete(0);
    QTest::qWait(50);
    EXPECT_EQ(paints.Count, 0);
    EXPECT_DOUBLE_EQ(bar.Fraction(), 0.0);

    // 30 of 120 parts are a quarter, or 86 of the bar's 344 pixels.
    bar.SetPartsComplete(30);
    EXPECT_DOUBLE_EQ(bar.Fraction(), 0.25);
    QTRY_COMPARE(paints.Count, 1);

    // 250000 of 1000000 is the same quarter as before, so the filled length stays at 86 pixels.
    bar.SetTotalParts(1000000);
    bar.SetPartsComplete(250000);
    QTest::qWait(50);
    // Remembers how many paints the two calls above caused, whatever their number, so that only
    // the next step is judged.
    const int settled = paints.Count;
    // One part in a million is about 0.0003 of a pixel at this width, far too little to see.
    bar.SetPartsComplete(250001); // less than a pixel
    QTest::qWait(50);
    EXPECT_EQ(paints.Count, settled);

    struct
    {
        const char *Case;
        quint32 Total;
        // Unsigned 32-bit, so the last row can use 4000000000, which a signed int could not hold.
        quint32 Complete;
        double Fraction;
    } const rows[] = {
        {"no total: empty", 0, 10, 0.0},
        {"complete", 60, 60, 1.0},
        {"more than the total counts as full", 60, 4000000000u, 1.0},
    };
    for (const auto &row : rows) {
        // The total is set first in each row. A total of 0 must give a fraction of 0 and not a
        // division by zero, and a value above the total is held at 1.
        bar.SetTotalParts(row.Total);
        bar.SetPartsComplete(row.Complete);
        EXPECT_DOUBLE_EQ(bar.Fraction(), row.Fraction) << row.Case;
    }
}

TEST(StatusPaneTest, ShowsLabelAndCaptionAndReportsTheRightButton)
{
    // This label brings its own two spaces, which are kept as they are; "Mode:" below has none and
    // gets one before the caption.
    TStatusPane state(QStringLiteral("State:  "));
    state.SetCaption(QStringLiteral("Idle"));
    EXPECT_EQ(state.text(), QStringLiteral("State:  Idle"));
    EXPECT_EQ(state.Caption(), QStringLiteral("Idle"));

    TStatusPane mode(QStringLiteral("Mode:"));
    mode.SetCaption(QStringLiteral("Down"));
    EXPECT_EQ(mode.text(), QStringLiteral("Mode: Down"));

    TStatusPane empty;
    empty.SetCaption(QString());
    // With neither label nor caption the text stays empty, without a stray space.
    EXPECT_EQ(empty.text(), QString());

    QSignalSpy menus(&mode, &TStatusPane::ContextMenuRequested);
    // The first point is local to the pane, the second is the global one. The signal has to carry
    // the global point, which is what a popup menu needs.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), QPoint(100, 200));
    QApplication::sendEvent(&mode, &event);
    // Fatal, because the next line reads the first recorded signal and needs it to exist.
    ASSERT_EQ(menus.count(), 1);
    EXPECT_EQ(menus.at(0).at(0).toPoint(), QPoint(100, 200));
}

TEST(ActionButtonTest, FollowsItsActionAndTriggersIt)
{
    QAction start(QStringLiteral("&Start: up"));
    QAction pause(QStringLiteral("Pau&se"));
    QSignalSpy startTriggers(&start, &QAction::triggered);
    QSignalSpy pauseTriggers(&pause, &QAction::triggered);

    TActionButton button;
    button.SetAction(&start);
    EXPECT_EQ(button.text(), QStringLiteral("&Start: up"));
    start.setText(QStringLiteral("&Start: down"));
    EXPECT_EQ(button.text(), QStringLiteral("&Start: down"));
    start.setEnabled(false);
    EXPECT_FALSE(button.isEnabled());
    // Enabled again before the click, since a disabled button ignores clicks.
    start.setEnabled(true);
    button.click();
    EXPECT_EQ(startTriggers.count(), 1);

    // Changing the action must also cut the tie to the old one: a later text change there may not
    // reach the button, and a click may not trigger it.
    button.SetAction(&pause);
    EXPECT_EQ(button.text(), QStringLiteral("Pau&se"));
    start.setText(QStringLiteral("changed"));
    EXPECT_EQ(button.text(), QStringLiteral("Pau&se")) << "the old action no longer shows";
    button.click();
    EXPECT_EQ(pauseTriggers.count(), 1);
    EXPECT_EQ(startTriggers.count(), 1);
}

TEST(ActionUpdaterTest, RunsWhenTheLoopGoesIdleAndSettles)
{
    QAction action(QStringLiteral("x"));
    bool wanted = false;
    // The rule reads the flag by reference, so the test can change what the rule decides without
    // telling the updater.
    TActionUpdater updater([&] { action.setEnabled(wanted); });

    RunEventLoopFor(20);
    const quint64 afterFirstIdle = updater.RunCount();
    EXPECT_GE(afterFirstIdle, 1u) << "the rules ran when the loop went idle";
    EXPECT_FALSE(action.isEnabled());

    wanted = true;
    QTimer::singleShot(0, [] {}); // something happens, then the loop idles again
    RunEventLoopFor(20);
    EXPECT_TRUE(action.isEnabled());

    const quint64 before = updater.RunCount();
    RunEventLoopFor(200);
    // Setting an action to the state it already has emits no change, so the rules do not wake the
    // loop again. The limit of 50 leaves room for a few stray events in the 200 ms.
    EXPECT_LT(updater.RunCount() - before, 50u)
        << "an idle loop with unchanged actions does not keep running the rules";

    const quint64 beforeRequest = updater.RunCount();
    // The direct call runs the rules before it returns, exactly once, with no event loop in
    // between.
    updater.Update();
    EXPECT_EQ(updater.RunCount(), beforeRequest + 1) << "and on request";
}

TEST(ErrorBoxTest, ShowsTheMessageInACriticalBoxAndReturnsOnceClosed)
{
    QString seenText;
    QString seenTitle;
    QMessageBox::Icon seenIcon = QMessageBox::NoIcon;
    bool seenVisible = false;
    // The hook copies what it needs while the box is open and then accepts it; without that the
    // modal loop would wait for a user and Show would not return.
    TErrorBox::SetTestHook([&](QMessageBox &box) {
        seenText = box.text();
        seenTitle = box.windowTitle();
        seenIcon = box.icon();
        seenVisible = box.isVisible();
        box.accept();
    });
    TErrorBox::Show(nullptr, QStringLiteral("Mirrowen VaziVazor"),
                    QStringLiteral("Stopwatch cannot count <b>beyond</b> 24854 days."));
    // The hook refers to local variables of this test, so it must be removed before they go out of
    // scope.
    TErrorBox::SetTestHook({});

    EXPECT_TRUE(seenVisible) << "the hook works on the open box, inside its modal loop";
    // The tags must still be there as typed: the message is passed on without being changed or
    // escaped.
    EXPECT_EQ(seenText, QStringLiteral("Stopwatch cannot count <b>beyond</b> 24854 days."));
    EXPECT_EQ(seenTitle, QStringLiteral("Mirrowen VaziVazor"));
    EXPECT_EQ(seenIcon, QMessageBox::Critical);
}

TEST(TrayIconControllerTest, BalloonAppearsAndIsRemovedOnRequest)
{
    TTrayIconController tray;
    tray.SetImage(0, miIdle);
    tray.SetHint(QStringLiteral("Idle - 0.00:00:00"));
    EXPECT_EQ(tray.Hint(), QStringLiteral("Idle - 0.00:00:00"));
    EXPECT_EQ(tray.ImageIndex(), 0);

    // 100 characters are more than a title may have, so the stored title must come out at exactly
    // the maximum length.
    const QString longTitle(100, QLatin1Char('x'));
    tray.ShowBalloon(longTitle, QStringLiteral("VaziVazor state: Running"));
    EXPECT_TRUE(tray.BalloonShown());
    EXPECT_EQ(tray.BalloonTitle().size(), TTrayIconController::MaxBalloonTitleLength);

    // The balloon's class is private to Qt, so it is looked up by class name among the top-level
    // windows.
    const auto balloonVisible = [] {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (widget->inherits("QBalloonTip") && widget->isVisible())
                return true;
        return false;
    };
    // Without a notification area no balloon window can be expected, but the controller's own
    // record of the balloon is checked either way.
    if (TTrayIconController::Available())
        QTRY_VERIFY(balloonVisible());
    else
        std::printf("no notification area: the balloon itself is not checked\n");

    tray.HideBalloon();
    EXPECT_FALSE(tray.BalloonShown());
    EXPECT_TRUE(tray.BalloonTitle().isEmpty());
    QTRY_VERIFY(!balloonVisible());
}

TEST(DisplayCheckTest, NamesTheMissingDisplayOnlyWhenThereIsNone)
{
    struct
    {
        const char *Case;
        // Each variable has three cases: std::nullopt is unset, an empty QByteArray is set but
        // empty, anything else is a value. Set but empty must count as no display.
        std::optional<QByteArray> Display;
        std::optional<QByteArray> Wayland;
        std::optional<QByteArray> Platform;
        bool Missing;
    } const rows[] = {
        {"X display set", QByteArray(":0"), std::nullopt, std::nullopt, false},
        {"Wayland display set", std::nullopt, QByteArray("wayland-0"), std::nullopt, false},
        {"neither", std::nullopt, std::nullopt, std::nullopt, true},
        {"both empty", QByteArray(), QByteArray(), std::nullopt, true},
        {"neither, xcb asked for", std::nullopt, std::nullopt, QByteArray("xcb"), true},
        {"neither, offscreen needs none", std::nullopt, std::nullopt, QByteArray("offscreen"),
         false},
        {"neither, wayland;xcb", std::nullopt, std::nullopt, QByteArray("wayland;xcb"), true},
    };
    for (const auto &row : rows) {
        // The three objects live for one round of the loop and put the variables back at its end,
        // so no row sees the settings of another.
        const TScopedEnv display("DISPLAY", row.Display);
        const TScopedEnv wayland("WAYLAND_DISPLAY", row.Wayland);
        const TScopedEnv platform("QT_QPA_PLATFORM", row.Platform);
        // An empty reason means that a display was found or, as with offscreen, that none is
        // needed.
        EXPECT_EQ(!MissingDisplayReason().isEmpty(), row.Missing) << row.Case;
    }
}
