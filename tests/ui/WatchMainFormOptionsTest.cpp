// The main window's options menu: what each item changes in the options
// and on screen.

#include "MainFormFixture.h"
#include "ui/ColorMapping.h"
#include "ui/FontMapping.h"

#include <QColorDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace {

// Flattens a menu into one string per action so that a whole menu can be compared in a single
// check. A separator gives "-", a submenu gives ">" plus its visible text with the ampersand, and
// an ordinary item gives its object name. Renaming an item's caption therefore leaves the result
// alone, while renaming a submenu changes it.
QStringList MenuItems(const QMenu &menu)
{
    QStringList items;
    for (const QAction *action : menu.actions()) {
        if (action->isSeparator())
            items << QStringLiteral("-");
        else if (action->menu())
            items << QStringLiteral(">") + action->text();
        else
            items << action->objectName();
    }
    return items;
}

} // namespace

// Compares complete lists, so an item that is added, dropped or moved fails the test just as a
// renamed one does.
TEST_F(MainFormTest, OptionsMenuHoldsEveryItemInOrder)
{
    auto *button = Control<QPushButton>("btOptions");
    EXPECT_EQ(button->text(), QStringLiteral("&Options"));
    QMenu *menu = button->menu();
    // A fatal check, because the next statement dereferences the menu.
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(MenuItems(*menu),
              (QStringList{"aOptStayOnTop", "aOptShowTimeInTitle", "aOptAutoTransparency",
                           ">Display when &Paused", "-", "aOptSuspendOnIdle", ">When I &Return",
                           "aOptMinimizeOnStart", "aOptOnStartupResumeLast", ">&Alarm",
                           "aOptEventCommands", "-", ">&Fonts and Colors", "-", "aRoutines",
                           "aHistory", "aAbout"}));
    // Submenus are fetched by object name here, since MenuItems lists them in the parent by their
    // text and does not descend into them.
    EXPECT_EQ(
        MenuItems(*Control<QMenu>("menuAlarm")),
        (QStringList{"aOptAlarmSound", "aOptAlarmRepeat", "aOptAlarmToFront", "aOptAlarmWarn",
                     "aOptWaitForNextStep", "aOptCountDownWhileAway", "-", "aOptAlarmSettings"}));
    EXPECT_EQ(MenuItems(*Control<QMenu>("menuDisplayWhenPaused")),
              (QStringList{"aOptBlinkWhenPaused", "aOptDimWhenPaused"}));
    EXPECT_EQ(MenuItems(*Control<QMenu>("menuFontsAndColors")),
              (QStringList{"aOptFont", "aOptFontColor", "aOptFontDimColor", "aOptBGColor", "-",
                           "aOptFontDefault"}));
}

TEST_F(MainFormTest, CheckItemsShowAndToggleTheirOptions)
{
    struct
    {
        const char *Action;
        // A pointer to a const getter lets one loop read eight different options through
        // (Options.*row.Get)().
        bool (TStopWatchOptions::*Get)() const;
    } const rows[] = {
        {"aOptStayOnTop", &TStopWatchOptions::GetAlwaysOnTop},
        {"aOptShowTimeInTitle", &TStopWatchOptions::GetShowTimeInTitle},
        {"aOptAutoTransparency", &TStopWatchOptions::GetAutoTransparency},
        {"aOptBlinkWhenPaused", &TStopWatchOptions::GetBlinkWhenPaused},
        {"aOptDimWhenPaused", &TStopWatchOptions::GetDimWhenPaused},
        {"aOptSuspendOnIdle", &TStopWatchOptions::GetSuspendOnIdle},
        {"aOptMinimizeOnStart", &TStopWatchOptions::GetMinimizeOnStart},
        {"aOptOnStartupResumeLast", &TStopWatchOptions::GetStartupResumeLast},
    };
    // Triggers every item twice, so an option is back at its starting value before the next row
    // runs.
    for (const auto &row : rows) {
        QAction *action = Action(row.Action);
        // The starting value is read when the row begins and not written into the table. The loop
        // thus needs no knowledge of the defaults, and it tolerates the blink and dim rows
        // influencing one another.
        const bool before = (Options.*row.Get)();
        EXPECT_EQ(action->isChecked(), before) << row.Action << ": the mark shows the option";
        action->trigger();
        EXPECT_EQ((Options.*row.Get)(), !before) << row.Action;
        EXPECT_EQ(action->isChecked(), !before) << row.Action;
        action->trigger();
        EXPECT_EQ((Options.*row.Get)(), before) << row.Action;
    }
}

TEST_F(MainFormTest, BlinkAndDimExcludeEachOther)
{
    // Both flags are set on the options object directly, because the menu handlers would clear one
    // while setting the other.
    Options.SetBlinkWhenPaused(true);
    Options.SetDimWhenPaused(true); // as in an options file edited by hand
    Recreate();
    EXPECT_TRUE(Action("aOptBlinkWhenPaused")->isChecked());
    EXPECT_FALSE(Action("aOptDimWhenPaused")->isChecked()) << "both on: the dim item has no mark";
    // Blinking and dimming show on a paused count, so the count has to be started and then paused
    // before the read-out can be examined.
    Form->StopWatchStart();
    Form->StopWatchPause();
    EXPECT_TRUE(Main()->Blinking()) << "both on: blinking wins";
    Action("aOptBlinkWhenPaused")->trigger(); // off
    Action("aOptBlinkWhenPaused")->trigger(); // on again: dim goes off
    EXPECT_FALSE(Options.GetDimWhenPaused());
    EXPECT_FALSE(Action("aOptDimWhenPaused")->isChecked());

    // The count is still paused here, so switching to dim has to stop the blinking and recolour
    // the digits straight away, without another pause.
    Action("aOptDimWhenPaused")->trigger();
    EXPECT_TRUE(Options.GetDimWhenPaused());
    EXPECT_FALSE(Options.GetBlinkWhenPaused());
    EXPECT_FALSE(Action("aOptBlinkWhenPaused")->isChecked());
    EXPECT_FALSE(Main()->Blinking());
    EXPECT_EQ(Main()->TextColor(), Form->palette().color(QPalette::Midlight));

    // Turning an item off does not turn its counterpart on: with both off, the paused digits go
    // back to the normal font colour.
    Action("aOptDimWhenPaused")->trigger(); // off: blinking stays off
    EXPECT_FALSE(Options.GetDimWhenPaused());
    EXPECT_FALSE(Options.GetBlinkWhenPaused());
    EXPECT_EQ(Main()->TextColor(), QColor(0, 101, 149));
}

TEST_F(MainFormTest, FontDialogSetsBothReadoutFontsAndKeepsTheColours)
{
    // Takes whichever family the font database lists first, so the test does not rely on a
    // particular face being installed. With no families, value(0) gives an empty string and the
    // next check stops the test.
    const QString family = QFontDatabase::families().value(0);
    ASSERT_FALSE(family.isEmpty());
    // A paused, dimmed count shows a colour other than the font's own. If applying the new font
    // also reset the digits to the font colour, the later comparison with the dimmed colour would
    // fail.
    Options.SetDimWhenPaused(true);
    Options.SetBlinkWhenPaused(false);
    Form->StopWatchStart();
    Form->StopWatchPause();
    const QColor dimmed = Main()->TextColor();

    bool shown = false;
    // The callback has to be set up before the action is triggered, because the trigger does not
    // return until the modal dialog has been closed.
    WhenModalShown<QFontDialog>([&](QFontDialog &dialog) {
        shown = true;
        EXPECT_EQ(dialog.currentFont().pointSize(), 32) << "preset to the main read-out's font";
        EXPECT_TRUE(dialog.currentFont().bold());
        QFont chosen(family);
        chosen.setPointSize(48);
        dialog.setCurrentFont(chosen);
        dialog.accept();
    });
    Action("aOptFont")->trigger();
    // Without this check a menu item that opened no dialog would skip the expectations inside the
    // callback unnoticed.
    ASSERT_TRUE(shown);

    EXPECT_EQ(Options.GetLabelFont().GetName(), family);
    EXPECT_EQ(Options.GetLabelFont().GetSize(), 48);
    // The height is the size in pixels at 96 dpi with a negative sign: 48 * 96 / 72 = 64, hence
    // -64.
    EXPECT_EQ(Options.GetLabelFont().GetHeight(), -64);
    EXPECT_EQ(Options.GetSmallLabelFont().GetName(), family);
    // The small read-outs take over the family but keep their own size: 10 points are 10 * 96 / 72
    // = 13.3, drawn as 13 pixels below.
    EXPECT_EQ(Options.GetSmallLabelFont().GetSize(), 10);
    EXPECT_EQ(Options.GetLabelFont().GetColor(), RGBToColor(0, 101, 149));
    EXPECT_EQ(Options.GetSmallLabelFont().GetColor(), RGBToColor(0, 101, 149));
    EXPECT_EQ(Main()->font().pixelSize(), 64);
    EXPECT_EQ(Minutes()->font().pixelSize(), 13);
    EXPECT_EQ(Main()->TextColor(), dimmed) << "the digits keep their colours";
    // Resuming ends the dimming, which shows that the stored font colour survived the dialog as
    // well.
    Form->StopWatchResume();
    EXPECT_EQ(Main()->TextColor(), QColor(0, 101, 149));

    WhenModalShown<QFontDialog>([](QFontDialog &dialog) { dialog.reject(); });
    Action("aOptFont")->trigger();
    EXPECT_EQ(Options.GetLabelFont().GetSize(), 48) << "cancel changes nothing";
}

// The default face, Verdana, is seldom installed: the dialog shows the face
// drawn in its place, and OK without a change keeps the option as it was.
TEST_F(MainFormTest, FontDialogConfirmedUnchangedKeepsTheFontAndShowsASample)
{
    // Copies of both fonts are taken before the dialog runs, as the yardstick for "unchanged"
    // afterwards.
    const TFont labelFont = Options.GetLabelFont();
    const TFont smallFont = Options.GetSmallLabelFont();
    ASSERT_EQ(labelFont.GetName(), QStringLiteral("Verdana"));
    bool shown = false;
    WhenModalShown<QFontDialog>([&](QFontDialog &dialog) {
        shown = true;
        // Lets pending layout and show events run first; the sample's visibility and height mean
        // little before the dialog has been laid out.
        QApplication::processEvents();
        const QList<QLineEdit *> edits = dialog.findChildren<QLineEdit *>();
        // Recognises the sample box by its structure: an editable line edit whose direct parent is
        // a group box. Both conditions are needed, as a font dialog has other line edits too.
        const auto sample = std::find_if(edits.begin(), edits.end(), [](QLineEdit *edit) {
            return !edit->isReadOnly() && qobject_cast<QGroupBox *>(edit->parentWidget());
        });
        ASSERT_NE(sample, edits.end()) << "no sample box";
        EXPECT_TRUE((*sample)->isVisibleTo(&dialog));
        EXPECT_FALSE((*sample)->text().isEmpty());
        // Half the height of the font is the lower bound, so a box squeezed to a sliver fails
        // while normal differences between styles pass.
        EXPECT_GT((*sample)->height(), QFontMetrics((*sample)->font()).height() / 2)
            << "the sample text fits its box";
        dialog.accept();
    });
    Action("aOptFont")->trigger();
    ASSERT_TRUE(shown);
    // If OK simply copied the dialog's font, the name of the substitute face would replace Verdana
    // here.
    EXPECT_EQ(Options.GetLabelFont().GetName(), labelFont.GetName());
    EXPECT_EQ(Options.GetLabelFont().GetSize(), labelFont.GetSize());
    EXPECT_EQ(Options.GetLabelFont().GetStyle(), labelFont.GetStyle());
    EXPECT_EQ(Options.GetSmallLabelFont().GetName(), smallFont.GetName());
}

// Runs each colour item twice, once confirmed and once cancelled, and follows the colour from the
// dialog into the option and on to a read-out.
TEST_F(MainFormTest, ColourDialogsSetTheirColour)
{
    struct
    {
        const char *Action;
        QColor Chosen;
        std::function<TColor(const TStopWatchOptions &)> Option;
        // The rows look at different read-outs and different colours: the text of the minutes, the
        // blink colour of the main display and the fill of the seconds.
        std::function<QColor(MainFormTest &)> Shown;
    } const rows[] = {
        {"aOptFontColor", QColor(200, 10, 20),
         [](const TStopWatchOptions &o) { return o.GetLabelFont().GetColor(); },
         [](MainFormTest &t) { return t.Minutes()->TextColor(); }},
        {"aOptFontDimColor", QColor(120, 130, 140),
         [](const TStopWatchOptions &o) { return o.GetLabelDimColor(); },
         [](MainFormTest &t) { return t.Main()->BlinkColor(); }},
        {"aOptBGColor", QColor(250, 240, 200),
         [](const TStopWatchOptions &o) { return o.GetLabelBGColor(); },
         [](MainFormTest &t) { return t.Seconds()->FillColor(); }},
    };
    for (const auto &row : rows) {
        WhenModalShown<QColorDialog>([&row](QColorDialog &dialog) {
            dialog.setCurrentColor(row.Chosen);
            dialog.accept();
        });
        Action(row.Action)->trigger();
        EXPECT_EQ(row.Option(Options), QColorToColor(row.Chosen)) << row.Action;
        EXPECT_EQ(row.Shown(*this), row.Chosen) << row.Action;

        // Black differs from the three chosen colours, so a dialog that applied its current colour
        // in spite of the cancel would be noticed.
        WhenModalShown<QColorDialog>([](QColorDialog &dialog) {
            dialog.setCurrentColor(Qt::black);
            dialog.reject();
        });
        Action(row.Action)->trigger();
        EXPECT_EQ(row.Option(Options), QColorToColor(row.Chosen)) << row.Action << ": cancelled";
    }
    // The font colour row read back the large font alone; the same choice must have reached the
    // small font too.
    EXPECT_EQ(Options.GetSmallLabelFont().GetColor(), QColorToColor(QColor(200, 10, 20)));
    EXPECT_EQ(Main()->FillColor(), QColor(250, 240, 200)) << "all three read-outs share the fill";
    EXPECT_EQ(Minutes()->FillColor(), QColor(250, 240, 200));
}

TEST_F(MainFormTest, ResetFontAndColorRestoresTheDefaults)
{
    // Moves every font and colour setting away from its default first, since a reset that did
    // nothing would otherwise pass.
    TFont big = Options.GetLabelFont();
    big.SetName(QStringLiteral("DejaVu Serif"));
    big.SetSize(20);
    big.SetColor(clRed);
    Options.SetLabelFont(big);
    Options.SetSmallLabelFont(big);
    Options.SetLabelDimColor(clBlue);
    Options.SetLabelBGColor(clYellow);
    // Serves as a control: it lies outside fonts and colours and has to survive the reset.
    Options.SetShowTimeInTitle(true);

    Action("aOptFontDefault")->trigger();
    // A freshly built options object supplies the expected fonts, so the test follows the defaults
    // if they change.
    const TStopWatchOptions defaults;
    EXPECT_TRUE(Options.GetLabelFont().SameAttributes(defaults.GetLabelFont()));
    EXPECT_TRUE(Options.GetSmallLabelFont().SameAttributes(defaults.GetSmallLabelFont()));
    EXPECT_EQ(Options.GetLabelDimColor(), cl3DLight);
    EXPECT_EQ(Options.GetLabelBGColor(), clWindow);
    EXPECT_TRUE(Options.GetShowTimeInTitle()) << "other options stay";
    EXPECT_EQ(Main()->FillColor(), Form->palette().color(QPalette::Base));
    // The default size of 32 points gives 32 * 96 / 72 = 42.7, rounded to 43 pixels.
    EXPECT_EQ(Main()->font().pixelSize(), 43);
    EXPECT_EQ(Main()->font().family(), QStringLiteral("Verdana"))
        << "the face keeps its name; fontconfig draws a similar one";
}

// The blend value works as an alpha out of 255, so 100 gives an opacity of about 0.39. For 356 the
// low byte counts: 356 - 256 = 100, the same opacity.
TEST_F(MainFormTest, TranslucentOnlyWhileAnotherProgramIsActive)
{
    struct
    {
        const char *Case;
        bool Transparency;
        qint32 Blend;
        double Opacity;
    } const rows[] = {
        {"default blend 100", true, 100, 100 / 255.0},
        {"only the low 8 bits count", true, 356, 100 / 255.0},
        {"option off", false, 100, 1.0},
    };
    for (const auto &row : rows) {
        Options.SetAutoTransparencyBlendValue(row.Blend);
        // The item is a toggle, so it is triggered just when the option differs from what the row
        // wants.
        if (Options.GetAutoTransparency() != row.Transparency)
            Action("aOptAutoTransparency")->trigger();
        EXPECT_DOUBLE_EQ(Form->windowOpacity(), 1.0) << row.Case << ": nothing until deactivated";
        Form->ApplicationActivationChanged(false);
        // The tolerance leaves room for rounding on the way to the window's opacity.
        EXPECT_NEAR(Form->windowOpacity(), row.Opacity, 0.01) << row.Case;
        Form->ApplicationActivationChanged(true);
        EXPECT_DOUBLE_EQ(Form->windowOpacity(), 1.0) << row.Case;
    }
}

TEST_F(MainFormTest, StayOnTopAppliesAtOnce)
{
    Action("aOptStayOnTop")->trigger();
    EXPECT_TRUE(Options.GetAlwaysOnTop());
    EXPECT_TRUE(Form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Qt hides a visible window when its flags are changed, so the form must be shown again after
    // each toggle.
    EXPECT_TRUE(Form->isVisible());
    Action("aOptStayOnTop")->trigger();
    EXPECT_FALSE(Form->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(Form->isVisible());
}

// The default colours are stored as system colours and not as fixed RGB values, which is why a new
// palette has to reach the read-outs without any option changing.
TEST_F(MainFormTest, SystemColoursFollowTheDesktopPalette)
{
    const QPalette original = QApplication::palette();
    QPalette dark = original;
    dark.setColor(QPalette::Base, QColor(30, 30, 34));
    dark.setColor(QPalette::Midlight, QColor(70, 70, 80));
    QApplication::setPalette(dark);
    // Delivers the palette change to the widgets before their colours are read.
    QApplication::processEvents();
    EXPECT_EQ(Main()->FillColor(), QColor(30, 30, 34)) << "clWindow is the palette's base";
    EXPECT_EQ(Main()->BlinkColor(), QColor(70, 70, 80)) << "cl3DLight is the palette's midlight";
    // The palette belongs to the whole application, so leaving the dark one in place would leak
    // into the tests that run afterwards.
    QApplication::setPalette(original);
    QApplication::processEvents();
    EXPECT_EQ(Main()->FillColor(), original.color(QPalette::Base));
}

TEST(ColorMappingTest, TurnsTColorIntoScreenColours)
{
    QPalette palette;
    palette.setColor(QPalette::Base, QColor(1, 2, 3));
    palette.setColor(QPalette::Text, QColor(4, 5, 6));
    // Differs from both palette entries, so a result shows whether it came from the palette or
    // from the fallback.
    const QColor fallback(9, 9, 9);
    struct
    {
        const char *Case;
        TColor Color;
        QColor Expected;
    } const rows[] = {
        {"RGB, red in the low byte", 0x00956500u, QColor(0, 101, 149)},
        {"clWindow", clWindow, QColor(1, 2, 3)},
        {"clWindowText", clWindowText, QColor(4, 5, 6)},
        {"clDefault", clDefault, fallback},
        {"clNone", clNone, QColor(Qt::transparent)},
        {"unknown system colour", SystemColorBase + 200, fallback},
        {"unused system index 25", SystemColorBase + 25, fallback},
    };
    // In the RGB row, 0x00956500 is read from the low byte up: red 0x00 = 0, green 0x65 = 101,
    // blue 0x95 = 149. System colours without a mapping and clDefault end in the caller's
    // fallback, whereas clNone is transparent.
    for (const auto &row : rows)
        EXPECT_EQ(ColorToQColor(row.Color, palette, fallback), row.Expected) << row.Case;
    EXPECT_EQ(QColorToColor(QColor(0, 101, 149)), 0x00956500u);
}

TEST(FontMappingTest, KeepsPixelHeightStyleAndName)
{
    TFont font;
    font.SetName(QStringLiteral("Verdana"));
    font.SetSize(32);
    font.SetStyle(TFontStyles{fsBold, fsItalic});
    const QFont screen = FontToQFont(font);
    EXPECT_EQ(screen.family(), QStringLiteral("Verdana"));
    EXPECT_EQ(screen.pixelSize(), 43);
    EXPECT_TRUE(screen.bold());
    EXPECT_TRUE(screen.italic());
    EXPECT_FALSE(screen.underline());
    // The dialog works in points, so it gets the 32 points back and not the 43 pixels used on
    // screen.
    EXPECT_EQ(FontToDialogFont(font).pointSize(), 32);

    QFont chosen(QStringLiteral("DejaVu Sans Mono"));
    chosen.setPointSize(18);
    chosen.setBold(false);
    TFont copy = font;
    copy.SetColor(clRed);
    // The second argument is the face the dialog displayed at first. The chosen family differs
    // from it, so it counts as a real choice and its name is taken over.
    AssignDialogFont(chosen, QStringLiteral("DejaVu Sans"), copy);
    EXPECT_EQ(copy.GetName(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(copy.GetSize(), 18);
    EXPECT_FALSE(copy.GetStyle().Contains(fsBold));
    EXPECT_EQ(copy.GetColor(), clRed) << "the dialog never changes colours";

    // Now the chosen family equals the displayed face. That means the user left the face alone, so
    // the name stays while the new size is still applied.
    chosen.setFamily(QStringLiteral("DejaVu Sans"));
    chosen.setPointSize(20);
    AssignDialogFont(chosen, QStringLiteral("DejaVu Sans"), copy);
    EXPECT_EQ(copy.GetName(), QStringLiteral("DejaVu Sans Mono"))
        << "the face the dialog showed stands for the font's own name";
    EXPECT_EQ(copy.GetSize(), 20);
}
