// The main window in German, with the catalogue the build compiles: the
// texts are German, and every caption fits the fixed window in every state
// (screenshots beside the English ones).

#include "MainFormFixture.h"
#include "config/TranslationLoader.h"
#include "ui/TimerSetForm.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>

namespace {

// Points at the catalogues in the build tree, and each loader in these tests gets it as its only
// search folder, so a result never depends on an installed copy.
const QString BuiltTranslations = QStringLiteral(VV_BINARY_DIR "/src/app/translations");

// Every button shows its whole caption and every status pane its whole
// text: nothing is cut at the window's fixed size.
void ExpectCaptionsFit(TWatchMainForm &form, const char *situation)
{
    MainFormTest::Idle();
    for (QPushButton *button : form.findChildren<QPushButton *>()) {
        // A hidden button may not have been laid out for its present caption, so its width would
        // say nothing about what the user sees.
        if (!button->isVisible())
            continue;
        // The size hint grows with the caption: a hint of 96 pixels in a button 90 pixels wide
        // fails here. EXPECT lets the loop go on, so one run names every caption that is cut.
        EXPECT_LE(button->sizeHint().width(), button->width())
            << situation << ": " << button->text().toStdString();
    }
    for (TStatusPane *pane : form.statusBar()->findChildren<TStatusPane *>()) {
        if (!pane->isVisible() || pane->text().isEmpty())
            continue;
        EXPECT_LE(pane->sizeHint().width(), pane->width())
            << situation << ": " << pane->text().toStdString();
    }
    // The read-outs are measured by the advance of their text in the pane's own font, which must
    // not exceed the pane's width.
    for (const char *name : {"dispTimerMin", "dispTimerSec"}) {
        auto *readout = form.findChild<TReadoutPane *>(QString::fromLatin1(name));
        EXPECT_LE(readout->fontMetrics().horizontalAdvance(readout->Text()), readout->width())
            << situation << ": " << readout->Text().toStdString();
    }
}

// The set-value dialog shows its buttons and labels whole.
void ExpectDialogFits(TTimerSetForm &dialog, const std::string &situation)
{
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->isVisible()) {
            EXPECT_LE(button->sizeHint().width(), button->width())
                << situation << ": " << button->text().toStdString();
        }
    }
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        // A label that wraps can carry on in a second line, so only labels without wrapping must
        // fit their width in one piece.
        if (label->isVisible() && !label->wordWrap()) {
            EXPECT_LE(label->sizeHint().width(), label->width())
                << situation << ": " << label->text().toStdString();
        }
    }
}

// Keeps a German loader alive around the whole life of the main form. The loader comes before the
// base class's set-up, so texts fetched while the form is built are already German, and it goes
// only after the base class has torn down.
class GermanMainFormTest : public MainFormTest
{
public:
    void SetUp() override
    {
        // The locale is given outright, so the language of the machine running the tests plays no
        // part.
        Translations = std::make_unique<TTranslationLoader>(
            QLocale(QLocale::German, QLocale::Germany), QStringList{BuiltTranslations});
        // A fatal failure in SetUp makes GoogleTest skip the test body, so a missing catalogue is
        // reported once and not as a row of wrong captions.
        ASSERT_FALSE(Translations->LoadedFile().isEmpty()) << "no German catalogue built";
        MainFormTest::SetUp();
    }

    void TearDown() override
    {
        // The reverse of SetUp: the base class finishes while the translation is still there.
        MainFormTest::TearDown();
        Translations.reset();
    }

    void ExpectEverythingFits(const char *situation) { ExpectCaptionsFit(*Form, situation); }

    std::unique_ptr<TTranslationLoader> Translations;
};

} // namespace

// One form passes through all the states in turn, so each step starts from what the one before it
// left behind and the order cannot be changed freely.
TEST_F(GermanMainFormTest, ShowsGermanTextsThatFitTheWindowInEveryState)
{
    EXPECT_EQ(Pane("spState")->Caption(), QStringLiteral("Bereit"));
    EXPECT_EQ(Pane("spMode")->Caption(), QStringLiteral("Aufwärts"));
    // The ampersand marks the keyboard shortcut and is part of what text() returns, so it belongs
    // in the expected string.
    EXPECT_EQ(StartButton()->text(), QStringLiteral("&Start ↑"));
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("(Bereit) Mirrowen VaziVazor"));
    ExpectEverythingFits("idle, counting up");
    SaveScreenshot(QStringLiteral("idle-de"));

    Form->SetTimerMode(tmCountDown);
    ExpectEverythingFits("idle, counting down");
    Form->StopWatchStartFrom(120);
    // Of the 120 seconds 30 pass, which leaves 90, or 1 minute 30 seconds; the minutes read-out
    // therefore shows 1.
    RunActiveFor(30000);
    EXPECT_EQ(Minutes()->Text(), QStringLiteral("1 min übrig"));
    EXPECT_EQ(Pane("spState")->Caption(), QStringLiteral("Läuft"));
    ExpectEverythingFits("counting down");
    SaveScreenshot(QStringLiteral("countdown-de"));

    // The longest state name and the largest totals.
    Form->StopWatchStop(false);
    Form->SetTimerMode(tmCountUp);
    // 24853 days are 2147299200 seconds, about two days short of the signed 32-bit limit of
    // 2147483647, so the panes have to hold a five-digit number of days.
    Form->StopWatchStartFrom(24853u * 86400u);
    Press(Qt::Key_F9);
    EXPECT_EQ(Pane("spState")->Caption(), QStringLiteral("Pausiert"));
    EXPECT_EQ(StartButton()->text(), QStringLiteral("&Weiter"));
    ExpectEverythingFits("paused after many days");
    SaveScreenshot(QStringLiteral("paused-de"));

    // The same key that paused the count resumes it; the wait below needs a running count.
    Press(Qt::Key_F9);
    RunFor(61000); // nobody at the keyboard: the count suspends itself
    // Fatal, because the remaining checks mean something only in the suspended state.
    ASSERT_EQ(State(), wsSuspended);
    EXPECT_EQ(Pane("spState")->Caption(), QStringLiteral("Ausgesetzt"));
    ExpectEverythingFits("suspended");
}

TEST_F(GermanMainFormTest, TheSetValueDialogFitsItsGermanTexts)
{
    // Proves that the callback ran. Without it a dialog that never opened would pass, as none of
    // the checks inside would be reached.
    bool shown = false;
    // Registered before the key press, since a modal dialog holds on to control once it is open
    // and the checks have to run inside that time.
    WhenModalShown<TTimerSetForm>([&](TTimerSetForm &dialog) {
        shown = true;
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Startwert setzen"));
        ExpectDialogFits(dialog, "de");
        const QString folder = QStringLiteral(VV_BINARY_DIR "/screenshots");
        const qreal ratio = dialog.devicePixelRatioF();
        EXPECT_TRUE(
            dialog.grab().save(folder + QStringLiteral("/set-value-de") +
                               (ratio > 1.0 ? QStringLiteral("@%1x").arg(ratio) : QString()) +
                               QStringLiteral(".png")));
    });
    Press(Qt::Key_F8);
    EXPECT_TRUE(shown);
}

// The presets that come with the program are shown in German; a preset the
// user named otherwise keeps its name, and the file keeps the English names.
TEST(GermanPresetNamesTest, ShippedPresetsAreShownInGermanAndStoredAsTheyWere)
{
    // Declared before the form, so it is destroyed after it.
    const TTranslationLoader translations(QLocale(QLocale::German, QLocale::Germany),
                                          QStringList{BuiltTranslations});
    ASSERT_FALSE(translations.LoadedFile().isEmpty()) << "no German catalogue built";
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("VaziVazor.presets"));
    {
        // The inner block ends the life of this QFile, which flushes and closes it before the form
        // reads the same file.
        QFile presets(file);
        ASSERT_TRUE(presets.open(QIODevice::WriteOnly));
        // Only the first name is exactly a shipped one. The second differs in case and the third
        // merely begins with it, so both must stay untranslated.
        presets.write("Black tea;240\r\nblack tea;60\r\nBlack tea, strong;300\r\n");
    }
    TTimerSetForm form;
    form.SetUserPresetFilename(file);
    form.SetSavingPresetsAllowed(true);
    form.LoadPresets();
    auto *box = form.findChild<QComboBox *>(QStringLiteral("cmPresets"));
    ASSERT_NE(box, nullptr);
    QStringList names;
    for (int i = 0; i < box->count(); ++i)
        names << box->itemText(i).section(QStringLiteral(" ("), 0, 0);
    // Sorting makes the check independent of the order in the box. Capitals sort before small
    // letters, which puts "black tea" last.
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("Black tea, strong"),
                                  QStringLiteral("Schwarzer Tee"), QStringLiteral("black tea")}));

    // A new count for the shipped preset: its name in the file stays English.
    box->setCurrentIndex(box->findText(QStringLiteral("Schwarzer Tee"), Qt::MatchStartsWith));
    // 200 differs from the 240 written above, so the line found later cannot be the old one.
    form.SetValueInSeconds(200);
    form.SaveCurrentPreset();
    form.SavePresets();
    QFile presets(file);
    ASSERT_TRUE(presets.open(QIODevice::ReadOnly));
    const QByteArray written = presets.readAll();
    // The name is tied to the start of a line, either after a line break or at the start of the
    // file, so a longer name with the same ending cannot match.
    EXPECT_TRUE(written.contains("\nBlack tea;200\r\n") || written.startsWith("Black tea;200\r\n"))
        << written.toStdString();
    EXPECT_FALSE(written.contains("Schwarzer")) << written.toStdString();
}

TEST_F(GermanMainFormTest, QtsOwnButtonsAreGermanToo)
{
    // Qt's own translation of its standard buttons (Yes, No, OK) comes with
    // the program's.
    QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::No);
    EXPECT_EQ(buttons.button(QDialogButtonBox::Yes)->text(), QStringLiteral("&Ja"));
    EXPECT_EQ(buttons.button(QDialogButtonBox::No)->text(), QStringLiteral("&Nein"));
}

// Every shipped language fits the fixed window in every state, and the
// screenshots show it.
TEST_F(MainFormTest, EveryShippedLanguageFitsTheWindow)
{
    const QDir folder(BuiltTranslations);
    const QStringList files =
        folder.entryList({QStringLiteral("vazivazor_*.qm")}, QDir::Files, QDir::Name);
    // Also keeps the test from passing on an empty folder, where the loop would check nothing.
    ASSERT_GE(files.size(), 4) << "German, French, Spanish, Brazilian Portuguese";
    for (const QString &file : files) {
        // The prefix "vazivazor_" has 10 characters and ".qm" has 3, so vazivazor_pt_BR.qm would
        // give pt_BR.
        const QString language = file.mid(10).chopped(3); // vazivazor_xx.qm
        const TTranslationLoader translations(QLocale(language), {BuiltTranslations});
        ASSERT_FALSE(translations.LoadedFile().isEmpty()) << file.toStdString();
        // The previous round left the form counting down; the new form has to start by counting up
        // again.
        Options.SetTimerMode(tmCountUp);
        Recreate();
        const std::string name = language.toStdString();
        ExpectCaptionsFit(*Form, (name + ", idle counting up").c_str());
        Form->SetTimerMode(tmCountDown);
        ExpectCaptionsFit(*Form, (name + ", idle counting down").c_str());
        bool dialogShown = false;
        WhenModalShown<TTimerSetForm>([&](TTimerSetForm &dialog) {
            dialogShown = true;
            ExpectDialogFits(dialog, name + ", set-value dialog");
        });
        Press(Qt::Key_F8);
        EXPECT_TRUE(dialogShown) << name;
        Form->StopWatchStartFrom(120);
        RunActiveFor(30000);
        ExpectCaptionsFit(*Form, (name + ", counting down").c_str());
        SaveScreenshot(QStringLiteral("countdown-") + language);
        Press(Qt::Key_F9);
        ExpectCaptionsFit(*Form, (name + ", paused").c_str());
        Press(Qt::Key_F9);
        // The count still has 90 seconds left, so 61 more cannot bring it to its end before it
        // suspends.
        RunFor(61000);
        ASSERT_EQ(State(), wsSuspended) << name;
        ExpectCaptionsFit(*Form, (name + ", suspended").c_str());
        Form.reset(); // before its translation goes
    }
}
