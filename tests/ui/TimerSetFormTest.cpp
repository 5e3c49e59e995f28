/*
 * Drives the set-value dialog through its real widgets and checks the value, the presets, the
 * enabled actions and the files left on disk. Tests reach the dialog by two routes: OpenForm shows
 * it without a modal loop so that it can be worked step by step, while WhenFormShown queues work
 * to run inside the modal loop of ExecuteTimerSetForm and so has to be called first. Both routes
 * wait for an active window, which simulated shortcuts and focus depend on. The fixture gives each
 * test its own temporary folder for the user's and the default preset file.
 */
#include "ui/TimerSetForm.h"

#include "core/DateTime.h"
#include "core/DurationText.h"
#include "core/Exceptions.h"
#include "core/TimeValue.h"
#include "fakes/FakeClock.h"
#include "ui/TaskDialog.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QByteArray TeaAndEgg = "Tea;180\r\nEgg;420\r\n";

// A missing file and an empty one both read as empty bytes, so tests that care about the
// difference ask QFile::exists.
QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Creates the parent folder as needed and writes without text mode, so the CR LF pairs reach the
// disk unchanged. A failed ASSERT leaves only this function; the calling test carries on.
void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Runs work on the set-value dialog once it is shown modally, from inside
// its own event loop, with the dialog active so that its shortcuts work.
// A dialog that work leaves open is cancelled so that no test can hang.
void WhenFormShown(std::function<void(TTimerSetForm &)> work, int triesLeft = 200)
{
    // The first look comes as soon as an event loop runs, which is normally the dialog's own.
    // Later looks come 10 ms apart, so 200 retries give the dialog about two seconds to appear
    // before the test fails.
    QTimer::singleShot(
        triesLeft == 200 ? 0 : 10, qApp, [work = std::move(work), triesLeft]() mutable {
            // The cast gives null for any other modal window, such as a message box, and that
            // counts as not shown yet.
            auto *form = qobject_cast<TTimerSetForm *>(QApplication::activeModalWidget());
            if (form == nullptr || !form->isVisible()) {
                if (triesLeft > 0)
                    WhenFormShown(std::move(work), triesLeft - 1);
                else
                    ADD_FAILURE() << "the set-value dialog was not shown";
                return;
            }
            form->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(form));
            work(*form);
            if (form->isVisible())
                form->reject();
        });
}

// The search covers all descendants and needs both the object name and the type to match. A miss
// fails the test with the name in the message and returns null.
template <typename T> T *Control(const QWidget &form, const char *name)
{
    T *control = form.findChild<T *>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

QAction *Action(const QWidget &form, const char *name)
{
    // Actions are not widgets, but as QObject children of the form they are found by name in the
    // same way.
    return Control<QAction>(form, name);
}

// Captions come in the order of the box, which is sorted and can differ from the index order of
// Presets().
QStringList BoxCaptions(const QWidget &form)
{
    QStringList captions;
    const auto *box = Control<QComboBox>(form, "cmPresets");
    for (int i = 0; i < box->count(); ++i)
        captions << box->itemText(i);
    return captions;
}

// Types a new name into the preset box the way a user does.
void TypePresetName(TTimerSetForm &form, const QString &name)
{
    auto *box = Control<QComboBox>(form, "cmPresets");
    // The old text is deleted first because it holds the selected entry's whole caption, such as
    // "Egg (0.00:07:00)", and the name would otherwise be added to it. Real key events matter
    // here: they make the box leave its selected entry.
    box->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
    QTest::keyClicks(box->lineEdit(), name);
}

// Enters text by key, so it passes the spin edit's input check as a user's typing would, which
// setValue skips. An empty text leaves just the deletion and so an empty field.
void TypeInto(QSpinBox *spin, const QString &text)
{
    spin->setFocus();
    spin->selectAll();
    QTest::keyClick(spin, Qt::Key_Delete);
    QTest::keyClicks(spin, text);
}

class TimerSetFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FTemp.isValid());
        // Only the config folder is created, and neither file. A test that writes no presets
        // therefore starts with an empty list, and a user file found later was written by the
        // dialog.
        FUserFile = FTemp.filePath(QStringLiteral("config/VaziVazor.presets"));
        FDefaultFile = FTemp.filePath(QStringLiteral("program/VaziVazor.presets"));
        QDir().mkpath(FTemp.filePath(QStringLiteral("config")));
        // Prepared answers belong to the TTaskDialog class and outlive a test. They are cleared
        // before and after, so that a leftover from one test cannot answer a message in the next.
        TTaskDialog::ClearNextAnswers();
    }

    void TearDown() override { TTaskDialog::ClearNextAnswers(); }

    // A dialog set up as ExecuteTimerSetForm does, shown but not modal, so
    // that a test can work it step by step.
    std::unique_ptr<TTimerSetForm> OpenForm(TStopWatchMode mode, quint32 seconds = 0,
                                            bool savingAllowed = true)
    {
        auto form = std::make_unique<TTimerSetForm>();
        TTimeValue value;
        value.SetValueInSeconds(seconds);
        form->SetTimeValue(value);
        form->SetMode(mode);
        form->SetSavingPresetsAllowed(savingAllowed);
        // Both names have to be set before LoadPresets, which picks the file to read from them.
        form->SetUserPresetFilename(FUserFile);
        form->SetDefaultPresetFilename(FDefaultFile);
        form->LoadPresets();
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        return form;
    }

    // Deletes the folder with all its files when the fixture is destroyed.
    QTemporaryDir FTemp;
    QString FUserFile;
    QString FDefaultFile;
};

TEST_F(TimerSetFormTest, OpensWithItsControlsCaptionAndSize)
{
    // The presets and the non-zero value keep every button enabled. A disabled one would be passed
    // over by Tab and break the walk at the end of this test. 93784 s is 86400 + 2 * 3600 + 3 * 60
    // + 4, so each spin edit shows a different number.
    WriteBytes(FDefaultFile, TeaAndEgg);
    auto form = OpenForm(tmCountUp, 93784);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Set timer value"));
    for (const char *name : {"spinDays", "spinHours", "spinMinutes", "spinSeconds", "cmPresets",
                             "btLoadPreset", "btSavePreset", "btDeletePreset", "btOK", "btCancel"})
        EXPECT_NE(form->findChild<QWidget *>(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(form->GetDays(), 1u);
    EXPECT_EQ(form->GetHours(), 2u);
    EXPECT_EQ(form->GetMinutes(), 3u);
    EXPECT_EQ(form->GetSeconds(), 4u);

    EXPECT_EQ(Action(*form, "aPresetLoad")->text(), QStringLiteral("&Load preset"));
    EXPECT_EQ(Action(*form, "aPresetLoad")->shortcut(), QKeySequence(Qt::Key_F4));
    EXPECT_EQ(Action(*form, "aPresetSave")->text(), QStringLiteral("S&ave preset"));
    EXPECT_EQ(Action(*form, "aPresetSave")->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_EQ(Action(*form, "aPresetDelete")->text(), QStringLiteral("D&elete preset"));
    EXPECT_TRUE(Action(*form, "aPresetDelete")->shortcut().isEmpty());
    EXPECT_EQ(Control<QPushButton>(*form, "btLoadPreset")->text(), QStringLiteral("&Load preset"));
    EXPECT_EQ(Control<QPushButton>(*form, "btCancel")->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(Control<QComboBox>(*form, "cmPresets")->lineEdit()->placeholderText(),
              QStringLiteral("Select preset or enter a new name"));
    EXPECT_EQ(Control<QComboBox>(*form, "cmPresets")->maxVisibleItems(), 12);

    // Fixed size, at least the 544 x 232 client area at 96 dpi.
    const qreal scale = form->logicalDpiX() / 96.0;
    // The size follows the screen's resolution: at 144 dpi the scale is 1.5 and the minimum is 816
    // x 348.
    EXPECT_GE(form->width(), qRound(544 * scale));
    EXPECT_GE(form->height(), qRound(232 * scale));
    // Equal minimum and maximum sizes are how Qt holds a window at a fixed size.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());

    // Tab walks the controls in order.
    const QStringList order = {QStringLiteral("edDuration"),     QStringLiteral("spinDays"),
                               QStringLiteral("spinHours"),      QStringLiteral("spinMinutes"),
                               QStringLiteral("spinSeconds"),    QStringLiteral("cmPresets"),
                               QStringLiteral("btLoadPreset"),   QStringLiteral("btSavePreset"),
                               QStringLiteral("btDeletePreset"), QStringLiteral("btOK"),
                               QStringLiteral("btCancel")};
    // Focus may rest on a widget inside a control, such as the line edit of a box. Walking up the
    // parents finds the first one named in the list; an empty name means the focus is elsewhere.
    const auto focusOwner = [&order]() {
        for (QWidget *w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget()) {
            if (order.contains(w->objectName()))
                return w->objectName();
        }
        return QString();
    };
    // The first check comes before any Tab, so it also proves that the dialog opens on edDuration.
    // Each later check sees the effect of the Tab before it.
    for (qsizetype i = 0; i < order.size(); ++i) {
        EXPECT_EQ(focusOwner(), order[i]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

TEST_F(TimerSetFormTest, ModeLabelsTheOkButton)
{
    auto form = OpenForm(tmCountUp);
    auto *ok = Control<QPushButton>(*form, "btOK");
    EXPECT_EQ(ok->text(), QStringLiteral("Count &UP"));
    EXPECT_FALSE(ok->icon().isNull());
    // The key is taken before the mode changes, since the button then holds another icon.
    // Different keys show that the picture was swapped along with the text.
    const qint64 upIcon = ok->icon().cacheKey();
    form->SetMode(tmCountDown);
    EXPECT_EQ(ok->text(), QStringLiteral("Count D&OWN"));
    EXPECT_NE(ok->icon().cacheKey(), upIcon);
    EXPECT_EQ(form->GetMode(), tmCountDown);
    EXPECT_TRUE(ok->isDefault());
}

TEST_F(TimerSetFormTest, BoxListsPresetsByCaptionAndF4LoadsTheSelectedOne)
{
    WriteBytes(FDefaultFile, TeaAndEgg);
    auto form = OpenForm(tmCountDown, 5);
    // The file lists Tea before Egg, so this order shows that the box sorts. Captions add the time
    // as d.hh:mm:ss: 420 s becomes 0.00:07:00.
    EXPECT_EQ(BoxCaptions(*form), (QStringList{QStringLiteral("Egg (0.00:07:00)"),
                                               QStringLiteral("Tea (0.00:03:00)")}));
    auto *box = Control<QComboBox>(*form, "cmPresets");
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_EQ(form->GetCurPresetName(), QStringLiteral("Egg"));
    EXPECT_EQ(form->GetValueInSeconds(), 5u) << "selecting does not load";
    // Each entry carries the index of its preset.
    for (int i = 0; i < box->count(); ++i) {
        // Rebuilding the caption from the list proves the link between row and preset. Sorting
        // moves the rows, so a row number must not be used as an index into Presets().
        const int index = box->itemData(i).toInt();
        EXPECT_EQ(TTimerSetForm::FormatPresetCaption(form->Presets().GetItemName(index),
                                                     form->Presets().GetItemSeconds(index)),
                  box->itemText(i));
    }

    // The selected entry is still Egg, so its 420 s replace the 5 s the dialog opened with.
    QTest::keyClick(form.get(), Qt::Key_F4);
    EXPECT_EQ(form->GetDays(), 0u);
    EXPECT_EQ(form->GetHours(), 0u);
    EXPECT_EQ(form->GetMinutes(), 7u);
    EXPECT_EQ(form->GetSeconds(), 0u);

    box->setCurrentIndex(1);
    QTest::mouseClick(Control<QPushButton>(*form, "btLoadPreset"), Qt::LeftButton);
    EXPECT_EQ(form->GetValueInSeconds(), 180u);
    // Loading only reads the list, so it leaves nothing to be written when the dialog closes.
    EXPECT_FALSE(form->GetPresetListChanged());
}

TEST_F(TimerSetFormTest, F5OverTheSelectedPresetChangesItsCountOnly)
{
    WriteBytes(FDefaultFile, TeaAndEgg);
    auto form = OpenForm(tmCountDown, 600);
    // With an entry selected, F5 overwrites that preset instead of adding one: Egg goes from 420 s
    // to the dialog's 600 s and keeps its name.
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_EQ(form->Presets().GetCount(), 2);
    EXPECT_EQ(BoxCaptions(*form), (QStringList{QStringLiteral("Egg (0.00:10:00)"),
                                               QStringLiteral("Tea (0.00:03:00)")}));
    EXPECT_EQ(form->GetCurPresetName(), QStringLiteral("Egg"));
    EXPECT_TRUE(form->GetPresetListChanged());
    // The button changes its text once the list has changed, because closing no longer undoes
    // everything: changed presets are written even on cancel.
    EXPECT_EQ(Control<QPushButton>(*form, "btCancel")->text(), QStringLiteral("Close"));
}

TEST_F(TimerSetFormTest, TypedNameSavesANewPresetEvenWhenTheNameExists)
{
    WriteBytes(FDefaultFile, TeaAndEgg);
    auto form = OpenForm(tmCountDown, 1500);
    auto *box = Control<QComboBox>(*form, "cmPresets");

    // The surrounding blanks are trimmed from the name, both when it is read back and in the saved
    // preset.
    TypePresetName(*form, QStringLiteral("  Pomodoro "));
    EXPECT_EQ(box->currentIndex(), -1) << "typing leaves the selected entry";
    EXPECT_EQ(form->GetCurPresetName(), QStringLiteral("Pomodoro"));
    // Load needs a selected entry, and a typed name selects none, even one that matches a preset.
    EXPECT_FALSE(Action(*form, "aPresetLoad")->isEnabled());
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_EQ(form->Presets().GetCount(), 3);
    // Saving selects the new entry. The box then shows the full caption, while GetCurPresetName
    // still answers the bare name.
    EXPECT_EQ(box->currentText(), QStringLiteral("Pomodoro (0.00:25:00)"));
    EXPECT_EQ(form->GetCurPresetName(), QStringLiteral("Pomodoro"));
    EXPECT_EQ(Control<QPushButton>(*form, "btCancel")->text(), QStringLiteral("Close"));

    form->SetValueInSeconds(120);
    // The name differs from the stored "Tea" only in case. As it was typed, it adds a fourth
    // preset and leaves the 180 s of "Tea" alone; only a selected entry is overwritten.
    TypePresetName(*form, QStringLiteral("tea"));
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_EQ(form->Presets().GetCount(), 4);
    // Case does not separate the names: "tea" stands next to "Tea" and before it, where plain byte
    // order would put the capital first.
    EXPECT_EQ(
        BoxCaptions(*form),
        (QStringList{QStringLiteral("Egg (0.00:07:00)"), QStringLiteral("Pomodoro (0.00:25:00)"),
                     QStringLiteral("tea (0.00:02:00)"), QStringLiteral("Tea (0.00:03:00)")}));
    EXPECT_EQ(box->currentText(), QStringLiteral("tea (0.00:02:00)"));
}

TEST_F(TimerSetFormTest, DeleteRemovesTheSelectedPresetAndSelectsTheFirst)
{
    // The file order is Tea, Egg, Break, but the box shows Break, Egg, Tea. Egg is in the middle
    // of both, so its removal shifts the indexes of presets as well as the rows.
    WriteBytes(FDefaultFile, "Tea;180\r\nEgg;420\r\nBreak;300\r\n");
    auto form = OpenForm(tmCountUp);
    auto *box = Control<QComboBox>(*form, "cmPresets");
    box->setCurrentIndex(1); // Egg
    QTest::mouseClick(Control<QPushButton>(*form, "btDeletePreset"), Qt::LeftButton);
    EXPECT_EQ(BoxCaptions(*form), (QStringList{QStringLiteral("Break (0.00:05:00)"),
                                               QStringLiteral("Tea (0.00:03:00)")}));
    EXPECT_EQ(box->currentIndex(), 0);
    EXPECT_FALSE(form->Presets().HasName(QStringLiteral("Egg")));
    EXPECT_TRUE(form->GetPresetListChanged());
    // The box still leads to the right presets after the indexes moved.
    box->setCurrentIndex(1);
    // Row 1 is now Tea. An index kept from before the deletion would load another preset or none.
    form->LoadSelectedPreset();
    EXPECT_EQ(form->GetValueInSeconds(), 180u);

    // Two presets are left. Each deletion selects the first remaining entry, which gives the
    // second trigger something to delete, and the last one leaves the box empty.
    Action(*form, "aPresetDelete")->trigger();
    Action(*form, "aPresetDelete")->trigger();
    EXPECT_EQ(box->count(), 0);
    EXPECT_FALSE(Action(*form, "aPresetDelete")->isEnabled());
    EXPECT_FALSE(Action(*form, "aPresetLoad")->isEnabled());
}

TEST_F(TimerSetFormTest, NameThatCannotBeStoredIsRefusedWithAMessage)
{
    WriteBytes(FDefaultFile, TeaAndEgg);
    auto form = OpenForm(tmCountDown, 240);
    // A semicolon separates name and seconds in the file, as in "Tea;180", so a name holding one
    // could not be read back.
    TypePresetName(*form, QStringLiteral("Tea; strong"));
    // Save stays enabled for such a name: the check comes when saving, with a message, and is not
    // part of the enabling rule.
    ASSERT_TRUE(Action(*form, "aPresetSave")->isEnabled());

    bool messageShown = false;
    // Has to be queued before F5, because the key press does not return until the message is
    // closed. The lambda runs inside the message's own event loop and its Return key ends that
    // loop.
    QTimer::singleShot(0, qApp, [&messageShown] {
        auto *message = qobject_cast<TTaskDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(message, nullptr);
        messageShown = true;
        EXPECT_EQ(message->Icon(), tdiWarning);
        EXPECT_TRUE(message->Content().contains(QStringLiteral(";")));
        QTest::keyClick(message, Qt::Key_Return);
    });
    QTest::keyClick(form.get(), Qt::Key_F5);
    EXPECT_TRUE(messageShown);
    // A refused save changes neither the list nor its changed flag, so nothing would be written on
    // closing.
    EXPECT_EQ(form->Presets().GetCount(), 2);
    EXPECT_EQ(BoxCaptions(*form).size(), 2);
    EXPECT_FALSE(form->GetPresetListChanged());
    EXPECT_EQ(Control<QPushButton>(*form, "btCancel")->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(form->GetCurPresetName(), QStringLiteral("Tea; strong")) << "the typed name stays";

    // The same through the test hook, and for a name with a line break.
    for (const QString &name : {QStringLiteral("a;b"), QStringLiteral("two\nlines")}) {
        // A prepared answer takes the place of the modal message, so no timer is needed here. The
        // save uses it up, and its absence afterwards proves that the message was due.
        TTaskDialog::SetNextAnswer(QDialogButtonBox::Ok);
        form->SetCurPresetName(name);
        form->SaveCurrentPreset();
        EXPECT_FALSE(TTaskDialog::HasNextAnswer()) << "the message was asked for";
        EXPECT_EQ(form->Presets().GetCount(), 2);
        EXPECT_FALSE(form->GetPresetListChanged());
    }
}

TEST_F(TimerSetFormTest, StorableNames)
{
    struct TRow
    {
        const char *Name;
        bool Storable;
    };
    // Only the semicolon, the line feed and the carriage return are refused, since these divide
    // the file into fields and lines. Commas, brackets, tabs and characters beyond ASCII are fine.
    const TRow rows[] = {
        {"Tea", true}, {"Tea, green (2 min)", true}, {"Tee 🍵 grün", true}, {"a;b", false},
        {";", false},  {"two\nlines", false},        {"cr\rhere", false},  {"tab\tinside", true}};
    // The row names hold UTF-8 bytes, so they must be decoded as such for the emoji and the
    // umlaut.
    for (const TRow &row : rows)
        EXPECT_EQ(TTimerSetForm::IsStorablePresetName(QString::fromUtf8(row.Name)), row.Storable)
            << row.Name;
}

// The enabling rule, one row per situation.
struct TEnablingCase
{
    const char *Name;
    TStopWatchMode Mode;
    quint32 Seconds;
    bool SavingAllowed;
    bool WithPresets;
    const char *TypedName; // nullptr: keep the selected entry
    // The enabled states expected once the dialog is set up and the name, if there is one, has
    // been typed.
    bool Ok, Load, Save, Delete;
};

// GoogleTest finds this by argument type and prints the row's name in its messages instead of the
// raw bytes of the struct.
void PrintTo(const TEnablingCase &row, std::ostream *out)
{
    *out << row.Name;
}

// Adds the parameter to the plain fixture, so the rows can use OpenForm and the temporary files.
class TimerSetFormEnablingTest : public TimerSetFormTest,
                                 public ::testing::WithParamInterface<TEnablingCase>
{
};

TEST_P(TimerSetFormEnablingTest, ActionsAndOkFollowTheRule)
{
    const TEnablingCase &row = GetParam();
    if (row.WithPresets)
        WriteBytes(FDefaultFile, TeaAndEgg);
    auto form = OpenForm(row.Mode, row.Seconds, row.SavingAllowed);
    // Typed only after the presets are loaded and the first entry is selected, so the actions have
    // to follow the change.
    if (row.TypedName != nullptr)
        TypePresetName(*form, QString::fromUtf8(row.TypedName));
    EXPECT_EQ(Control<QPushButton>(*form, "btOK")->isEnabled(), row.Ok);
    EXPECT_EQ(Action(*form, "aPresetLoad")->isEnabled(), row.Load);
    EXPECT_EQ(Action(*form, "aPresetSave")->isEnabled(), row.Save);
    EXPECT_EQ(Action(*form, "aPresetDelete")->isEnabled(), row.Delete);
    // The buttons are checked beside their actions, to show that each pair is enabled together.
    EXPECT_EQ(Control<QPushButton>(*form, "btSavePreset")->isEnabled(), row.Save);
    EXPECT_EQ(Control<QPushButton>(*form, "btDeletePreset")->isEnabled(), row.Delete);
}

// OK needs a non-zero value only when counting down. Load needs a selected entry, and Delete needs
// that and permission to save. Save needs permission, a non-zero value and either a selected entry
// or a name that is not blank. "TypedName" shows the split: "Nap" can be saved, but there is no
// entry to load or delete.
INSTANTIATE_TEST_SUITE_P(
    Situations, TimerSetFormEnablingTest,
    ::testing::Values(
        TEnablingCase{"DownZero", tmCountDown, 0, true, true, nullptr, false, true, false, true},
        TEnablingCase{"DownValue", tmCountDown, 60, true, true, nullptr, true, true, true, true},
        TEnablingCase{"UpZero", tmCountUp, 0, true, true, nullptr, true, true, false, true},
        TEnablingCase{"NoPresetFile", tmCountUp, 60, true, false, nullptr, true, false, false,
                      false},
        TEnablingCase{"NoPresetFileNamed", tmCountUp, 60, true, false, "Nap", true, false, true,
                      false},
        TEnablingCase{"TypedName", tmCountDown, 60, true, true, "Nap", true, false, true, false},
        TEnablingCase{"BlankName", tmCountDown, 60, true, true, "   ", true, false, false, false},
        TEnablingCase{"SavingNotAllowed", tmCountDown, 60, false, true, nullptr, true, true, false,
                      false},
        TEnablingCase{"SavingNotAllowedNamed", tmCountDown, 60, false, true, "Nap", true, false,
                      false, false}),
    [](const ::testing::TestParamInfo<TEnablingCase> &testCase) {
        // GoogleTest accepts only letters, digits and underscores here, and each name must occur
        // once in the suite. A new row has to keep to that.
        return std::string(testCase.param.Name);
    });

TEST_F(TimerSetFormTest, OkFollowsTheValueBothWaysWhenCountingDown)
{
    auto form = OpenForm(tmCountDown, 0);
    auto *ok = Control<QPushButton>(*form, "btOK");
    auto *seconds = Control<QSpinBox>(*form, "spinSeconds");
    EXPECT_FALSE(ok->isEnabled());
    seconds->setFocus();
    // One step each way crosses zero, and OK has to follow at once, without the field being left.
    QTest::keyClick(seconds, Qt::Key_Up);
    EXPECT_EQ(form->GetSeconds(), 1u);
    EXPECT_TRUE(ok->isEnabled());
    QTest::keyClick(seconds, Qt::Key_Down);
    EXPECT_FALSE(ok->isEnabled());
    // Any non-zero field is enough, since the total decides: two days with zero seconds enable OK.
    TypeInto(Control<QSpinBox>(*form, "spinDays"), QStringLiteral("2"));
    EXPECT_TRUE(ok->isEnabled());
    TypeInto(Control<QSpinBox>(*form, "spinDays"), QString());
    EXPECT_EQ(form->GetDays(), 0u) << "an empty spin edit reads as 0";
    EXPECT_FALSE(ok->isEnabled());
}

// The limits on stepping are apart from what the field accepts. Typed values beyond them are kept,
// and it is ExecuteTimerSetForm that judges them after the dialog has closed.
TEST_F(TimerSetFormTest, ArrowsStayInRangeButTypingDoesNot)
{
    auto form = OpenForm(tmCountUp);
    struct TRow
    {
        const char *Spin;
        int Maximum;
    };
    const TRow rows[] = {
        {"spinDays", 24853}, {"spinHours", 23}, {"spinMinutes", 59}, {"spinSeconds", 59}};
    for (const TRow &row : rows) {
        SCOPED_TRACE(row.Spin);
        auto *spin = Control<QSpinBox>(*form, row.Spin);
        spin->setFocus();
        // Starting exactly at the limit, one step up must change nothing; the same is done at zero
        // for the step down.
        spin->setValue(row.Maximum);
        QTest::keyClick(spin, Qt::Key_Up);
        EXPECT_EQ(spin->value(), row.Maximum);
        spin->setValue(0);
        QTest::keyClick(spin, Qt::Key_Down);
        EXPECT_EQ(spin->value(), 0);
        // For hours this types 39. The value must neither be cut to 23 while typing nor corrected
        // when Tab leaves the field.
        TypeInto(spin, QString::number(row.Maximum + 16));
        EXPECT_EQ(spin->value(), row.Maximum + 16) << "typed value stays as typed";
        QTest::keyClick(spin, Qt::Key_Tab);
        EXPECT_EQ(spin->value(), row.Maximum + 16) << "also after leaving the edit";
        // TypeInto empties the field first, so an empty text afterwards means that the letter was
        // refused.
        TypeInto(spin, QStringLiteral("x"));
        EXPECT_EQ(spin->text(), QString()) << "only digits can be typed";
    }
}

TEST_F(TimerSetFormTest, CurPresetNameAndValueInSeconds)
{
    auto form = OpenForm(tmCountUp);
    form->SetCurPresetName(QStringLiteral("  Nap  "));
    EXPECT_EQ(Control<QComboBox>(*form, "cmPresets")->currentText(), QStringLiteral("Nap"));
    EXPECT_EQ(form->GetCurPresetName(), QStringLiteral("Nap"));
    // 90061 s is 86400 + 3600 + 60 + 1, which puts a 1 in every field.
    form->SetValueInSeconds(90061);
    EXPECT_EQ(form->GetDays(), 1u);
    EXPECT_EQ(form->GetHours(), 1u);
    EXPECT_EQ(form->GetMinutes(), 1u);
    EXPECT_EQ(form->GetSeconds(), 1u);
    // The setter takes hours past 23 and does not carry them into days: the total is 86400 +
    // 108000 + 61 = 194461 s.
    form->SetHours(30);
    EXPECT_EQ(form->GetValueInSeconds(), 86400u + 30u * 3600u + 61u);
}

// ExecuteTimerSetForm as the main window calls it.
TEST_F(TimerSetFormTest, OkCountingUpFromZeroAnswersZeroAndKeepsTheName)
{
    TTimeValue value;
    value.SetName(QStringLiteral("kept"));
    // Queued before the call below, which blocks until the dialog is closed.
    WhenFormShown([](TTimerSetForm &form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Set timer value"));
        auto *ok = Control<QPushButton>(form, "btOK");
        EXPECT_TRUE(ok->isEnabled());
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    // Counting up may start from zero, so OK answers true here. The answer replaces the time in
    // value but not its name.
    EXPECT_TRUE(ExecuteTimerSetForm(value, tmCountUp, QString(), FUserFile, FDefaultFile, true));
    EXPECT_EQ(value.GetValueAsText(), QStringLiteral("0.00:00:00"));
    EXPECT_EQ(value.GetName(), QStringLiteral("kept"));
    EXPECT_FALSE(QFile::exists(FUserFile)) << "nothing changed, nothing written";
}

TEST_F(TimerSetFormTest, OkAnswersTheValueAndTheCallersCaptionIsShown)
{
    TTimeValue value;
    // The arguments are days, hours, minutes and seconds, so this is one minute, or 60 s.
    value.SetValues(0, 0, 1, 0);
    WhenFormShown([](TTimerSetForm &form) {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Set initial timer value"));
        EXPECT_EQ(form.GetValueInSeconds(), 60u);
        TypeInto(Control<QSpinBox>(form, "spinHours"), QStringLiteral("2"));
        // Return presses the default button, OK. Only the hours were typed, so the minute set by
        // the caller stays: 0.02:01:00.
        QTest::keyClick(&form, Qt::Key_Return);
    });
    EXPECT_TRUE(ExecuteTimerSetForm(value, tmCountDown, QStringLiteral("Set initial timer value"),
                                    FUserFile, FDefaultFile, true));
    EXPECT_EQ(value.GetValueAsText(), QStringLiteral("0.02:01:00"));
}

TEST_F(TimerSetFormTest, CancelLeavesTheValueButWritesTheChangedPresets)
{
    WriteBytes(FDefaultFile, TeaAndEgg);
    TTimeValue value;
    value.SetValues(0, 0, 5, 0);
    WhenFormShown([](TTimerSetForm &form) {
        TypePresetName(form, QStringLiteral("Break"));
        // Saves Break with the dialog's current 5 minutes, which is the 300 in the expected file.
        QTest::keyClick(&form, Qt::Key_F5);
        auto *cancel = Control<QPushButton>(form, "btCancel");
        EXPECT_EQ(cancel->text(), QStringLiteral("Close"));
        // Makes the dialog's value differ from the caller's, otherwise the check after Cancel
        // would prove nothing.
        form.SetValueInSeconds(1);
        QTest::mouseClick(cancel, Qt::LeftButton);
    });
    EXPECT_FALSE(ExecuteTimerSetForm(value, tmCountDown, QString(), FUserFile, FDefaultFile, true));
    EXPECT_EQ(value.GetValueAsText(), QStringLiteral("0.00:05:00"));
    // The whole list is written, not just the new preset, and in sorted order: Tea came first in
    // the default file and is last here.
    EXPECT_EQ(ReadBytes(FUserFile), QByteArray("Break;300\r\nEgg;420\r\nTea;180\r\n"));
    EXPECT_EQ(ReadBytes(FDefaultFile), TeaAndEgg) << "the default file is never written";
}

TEST_F(TimerSetFormTest, EscapeAndOkWriteTheChangedPresetsToo)
{
    for (const bool pressOk : {false, true}) {
        SCOPED_TRACE(pressOk ? "OK" : "Escape");
        // The first pass writes the user's file. Left in place, it would win over the default
        // file, and the second pass would delete Tea, the one preset in it.
        QFile::remove(FUserFile);
        WriteBytes(FDefaultFile, TeaAndEgg);
        TTimeValue value;
        value.SetValues(0, 0, 2, 0);
        WhenFormShown([pressOk](TTimerSetForm &form) {
            Action(form, "aPresetDelete")->trigger(); // Egg
            // Both keys close the dialog and write the list. Only the answer of
            // ExecuteTimerSetForm tells them apart.
            QTest::keyClick(&form, pressOk ? Qt::Key_Return : Qt::Key_Escape);
        });
        EXPECT_EQ(ExecuteTimerSetForm(value, tmCountDown, QString(), FUserFile, FDefaultFile, true),
                  pressOk);
        EXPECT_EQ(ReadBytes(FUserFile), QByteArray("Tea;180\r\n"));
        EXPECT_EQ(ReadBytes(FDefaultFile), TeaAndEgg);
    }
}

TEST_F(TimerSetFormTest, UserFileWinsOverTheDefaultOneAndOnlyItIsWritten)
{
    WriteBytes(FDefaultFile, TeaAndEgg);
    WriteBytes(FUserFile, "Nap;1200\r\n");
    TTimeValue value;
    WhenFormShown([](TTimerSetForm &form) {
        // The two files are not merged: while the user's file exists, Tea and Egg do not appear.
        EXPECT_EQ(BoxCaptions(form), QStringList{QStringLiteral("Nap (0.00:20:00)")});
        // Nap is the selected entry, so F5 changes its 1200 s to 900 s in place.
        form.SetValueInSeconds(900);
        QTest::keyClick(&form, Qt::Key_F5);
        QTest::keyClick(&form, Qt::Key_Return);
    });
    EXPECT_TRUE(ExecuteTimerSetForm(value, tmCountUp, QString(), FUserFile, FDefaultFile, true));
    EXPECT_EQ(value.GetValueInSeconds(), 900u);
    EXPECT_EQ(ReadBytes(FUserFile), QByteArray("Nap;900\r\n"));
    EXPECT_EQ(ReadBytes(FDefaultFile), TeaAndEgg);
}

TEST_F(TimerSetFormTest, NothingIsWrittenWhenSavingIsNotAllowed)
{
    WriteBytes(FDefaultFile, TeaAndEgg);
    TTimeValue value;
    WhenFormShown([](TTimerSetForm &form) {
        EXPECT_FALSE(Action(form, "aPresetSave")->isEnabled());
        EXPECT_FALSE(Action(form, "aPresetDelete")->isEnabled());
        // A non-zero value and a typed name meet the other conditions for saving, so the missing
        // permission alone keeps F5 from adding a preset.
        form.SetValueInSeconds(42);
        TypePresetName(form, QStringLiteral("Nap"));
        QTest::keyClick(&form, Qt::Key_F5);
        EXPECT_EQ(form.Presets().GetCount(), 2);
        // Loading still works.
        Control<QComboBox>(form, "cmPresets")->setCurrentIndex(1);
        // Row 1 is Tea, and its 180 s replace the 42 s. Selecting a row also drops the typed name,
        // which had disabled Load.
        QTest::keyClick(&form, Qt::Key_F4);
        EXPECT_EQ(form.GetValueInSeconds(), 180u);
        QTest::keyClick(&form, Qt::Key_Return);
    });
    EXPECT_TRUE(ExecuteTimerSetForm(value, tmCountDown, QString(), FUserFile, FDefaultFile, false));
    EXPECT_EQ(value.GetValueInSeconds(), 180u);
    EXPECT_FALSE(QFile::exists(FUserFile));
    EXPECT_EQ(ReadBytes(FDefaultFile), TeaAndEgg);
}

// Typing a duration fills the spin edits key by key; text that is no
// duration says why under the field, puts the spin edits back to their value
// from before the typing (not to a part read on the way) and disables OK.
TEST_F(TimerSetFormTest, TypedDurationFillsTheSpinEditsAsYouType)
{
    // Declared before the form, which is given its address, so it is destroyed after the form.
    FakeClock clock;
    // "until" texts are measured from the current time. With the clock fixed at 14:00, "until
    // 14:30" is 30 minutes.
    clock.SetNow(DateTimeFromDateAndTime(QDate(2023, 7, 12), QTime(14, 0)));
    auto form = OpenForm(tmCountDown, 0);
    form->SetClock(&clock);
    auto *field = Control<QLineEdit>(*form, "edDuration");
    auto *message = Control<QLabel>(*form, "lbDurationError");
    auto *ok = Control<QPushButton>(*form, "btOK");
    struct TRow
    {
        const char *Typed;
        const char *Spins; // the spin edits afterwards, as d.hh:mm:ss
        bool Message;
    };
    // A bare number counts as minutes. Clearing the field between rows brings back the 0 the
    // dialog opened with, so a bad row shows 0 and not the row before it: "25:" follows the 25
    // minutes of "25".
    const TRow rows[] = {
        {"2", "0.00:02:00", false},
        {"25", "0.00:25:00", false},
        {"25:", "0.00:00:00", true},
        {"25:9", "0.00:00:00", true},
        {"25:99", "0.00:00:00", true}, // not the "25" read on the way
        {"1h 5m", "0.01:05:00", false},
        {"1h 1h", "0.00:00:00", true}, // not the "1h 1" read on the way
        {"until 14:30", "0.00:30:00", false},
        {"until 25:00", "0.00:00:00", true},
        {"1.02:03:04", "1.02:03:04", false},
        {"-5", "0.00:00:00", true},
        {"", "0.00:00:00", false},
        {"0", "0.00:00:00", false},
        {"24853.23:59:59", "24853.23:59:59", false},
        {"99999999999999", "0.00:00:00", true}, // not the 6,944 days of "9999999"
    };
    for (const TRow &row : rows) {
        SCOPED_TRACE(row.Typed);
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        // The keys arrive one by one and each prefix is read on its own. "25:99" passes through
        // the valid "2" and "25", and neither may remain in the spin edits.
        QTest::keyClicks(field, QString::fromUtf8(row.Typed));
        TTimeValue shown;
        shown.SetValues(form->GetDays(), form->GetHours(), form->GetMinutes(), form->GetSeconds());
        EXPECT_EQ(shown.GetValueAsText(), QString::fromUtf8(row.Spins));
        // The property marks the label as showing an error. It is checked apart from the text,
        // since the label is never blank: it shows the syntax help when there is no error.
        EXPECT_EQ(message->property("durationError").toBool(), row.Message)
            << message->text().toStdString();
        if (row.Message) {
            EXPECT_NE(message->text(), DurationSyntaxHelp());
            EXPECT_TRUE(message->text().contains(QStringLiteral("until 14:30")));
        } else {
            EXPECT_EQ(message->text(), DurationSyntaxHelp()) << "the band shows what to type";
        }
        // The text "0" is a valid duration and brings no message, yet OK stays disabled because a
        // count down needs a value above zero.
        EXPECT_EQ(ok->isEnabled(), !row.Message && form->GetValueInSeconds() > 0);
    }

    // A value set by hand replaces the typed text and is what bad text
    // falls back to.
    form->SetValueInSeconds(300);
    EXPECT_TRUE(field->text().isEmpty());
    // The field still has the focus and is empty, so the keys need no clearing first. Bad text now
    // falls back to 300 s instead of 0.
    QTest::keyClicks(field, QStringLiteral("25:99"));
    EXPECT_EQ(form->GetValueInSeconds(), 300u);
    EXPECT_FALSE(ok->isEnabled());
    form->SetMode(tmCountUp);
    EXPECT_FALSE(ok->isEnabled()) << "bad text starts no count up either";
}

// The dialog opens on the field; Enter after text that is no duration
// starts nothing and leaves the dialog open.
TEST_F(TimerSetFormTest, BadTypedTextAndReturnStartNothing)
{
    for (const char *typed : {"25:99", "until 25:00", "1h 1h", "99999999999999"}) {
        SCOPED_TRACE(typed);
        TTimeValue value;
        value.SetValueInSeconds(120);
        // Noted inside the modal loop, because the dialog is closed by the time
        // ExecuteTimerSetForm returns. The false answer alone would not do, as the reject below
        // gives it too.
        bool stillOpen = false;
        WhenFormShown([typed, &stillOpen](TTimerSetForm &form) {
            QWidget *focus = QApplication::focusWidget();
            // A failed ASSERT leaves only this lambda. WhenFormShown then cancels the dialog, so
            // the loop still ends.
            ASSERT_NE(focus, nullptr);
            EXPECT_EQ(focus->objectName(), QStringLiteral("edDuration"));
            QTest::keyClicks(focus, QString::fromUtf8(typed));
            QTest::keyClick(focus, Qt::Key_Return);
            stillOpen = form.isVisible();
            // The 120 s given by the caller are back in the spin edits, although parts of the
            // text, such as "25", are durations by themselves.
            EXPECT_EQ(form.GetValueInSeconds(), 120u);
            form.reject();
        });
        EXPECT_FALSE(
            ExecuteTimerSetForm(value, tmCountDown, QString(), FUserFile, FDefaultFile, true));
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(value.GetValueInSeconds(), 120u);
    }
}

TEST_F(TimerSetFormTest, TypedDurationAndReturnStartTheCount)
{
    TTimeValue value;
    WhenFormShown([](TTimerSetForm &form) {
        auto *field = Control<QLineEdit>(form, "edDuration");
        QTest::keyClick(&form, Qt::Key_T, Qt::AltModifier);
        EXPECT_EQ(QApplication::focusWidget(), field) << "Alt+T reaches the field";
        // The blanks and the longer unit are accepted: 1 h 30 min is 3600 + 1800 = 5400 s.
        QTest::keyClicks(field, QStringLiteral("1 h 30 min"));
        QTest::keyClick(field, Qt::Key_Return);
    });
    EXPECT_TRUE(ExecuteTimerSetForm(value, tmCountDown, QString(), FUserFile, FDefaultFile, true));
    EXPECT_EQ(value.GetValueInSeconds(), 5400u);
}

// A typed value beyond a field's range reaches the caller as the value's
// error once the dialog has closed.
struct TTypedCase
{
    const char *Name;
    const char *Spin;
    const char *Typed;
    // The message of the EStopWatchError that is expected.
    const char *Error; // nullptr: accepted
    // The caller's value afterwards, as d.hh:mm:ss.
    const char *Result;
};

void PrintTo(const TTypedCase &row, std::ostream *out)
{
    *out << row.Name;
}

class TimerSetFormTypedTest : public TimerSetFormTest,
                              public ::testing::WithParamInterface<TTypedCase>
{
};

TEST_P(TimerSetFormTypedTest, OutOfRangeValueRaisesAfterTheDialogClosed)
{
    const TTypedCase &row = GetParam();
    TTimeValue value;
    // Four different fields, 3.04:05:06, so that any field changed by mistake shows in the result.
    value.SetValues(3, 4, 5, 6);
    WhenFormShown([&row](TTimerSetForm &form) {
        TypeInto(Control<QSpinBox>(form, row.Spin), QString::fromLatin1(row.Typed));
        QTest::keyClick(&form, Qt::Key_Return);
    });
    if (row.Error == nullptr) {
        EXPECT_TRUE(
            ExecuteTimerSetForm(value, tmCountDown, QString(), FUserFile, FDefaultFile, true));
    } else {
        // Caught by hand because the message is compared too, not just the type. Reaching the line
        // after the call means that nothing was thrown.
        try {
            ExecuteTimerSetForm(value, tmCountDown, QString(), FUserFile, FDefaultFile, true);
            ADD_FAILURE() << "no error";
        } catch (const EStopWatchError &error) {
            EXPECT_EQ(error.Message(), QString::fromLatin1(row.Error));
        }
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the dialog is gone";
    EXPECT_TRUE(
        qApp->topLevelWidgets().isEmpty() ||
        std::none_of(qApp->topLevelWidgets().begin(), qApp->topLevelWidgets().end(),
                     [](QWidget *w) { return qobject_cast<TTimerSetForm *>(w) != nullptr; }));
    // On an error the caller's value is untouched, even in the fields that were in range.
    EXPECT_EQ(value.GetValueAsText(), QString::fromLatin1(row.Result));
}

// Hours, minutes and seconds past their range raise an error, but days do not: 24854 is dropped
// silently and the old value stays, while 24853 is taken and only replaces the 3 days.
INSTANTIATE_TEST_SUITE_P(
    Fields, TimerSetFormTypedTest,
    ::testing::Values(TTypedCase{"Hours24", "spinHours", "24", "Cannot set hours value to 24",
                                 "3.04:05:06"},
                      TTypedCase{"Minutes75", "spinMinutes", "75", "Cannot set minutes value to 75",
                                 "3.04:05:06"},
                      TTypedCase{"Seconds60", "spinSeconds", "60", "Cannot set seconds value to 60",
                                 "3.04:05:06"},
                      TTypedCase{"DaysAtLimitIgnored", "spinDays", "24854", nullptr, "3.04:05:06"},
                      TTypedCase{"DaysBelowLimit", "spinDays", "24853", nullptr, "24853.04:05:06"}),
    [](const ::testing::TestParamInfo<TTypedCase> &testCase) {
        return std::string(testCase.param.Name);
    });

TEST_F(TimerSetFormTest, PresetFileErrorsReachTheCaller)
{
    // Writing: the user's folder is a file, so the preset file cannot be
    // created. The dialog closes and the caller gets the error.
    WriteBytes(FDefaultFile, TeaAndEgg);
    // A plain file in place of the folder makes creation fail whatever rights the test runs with,
    // which a read-only folder would not do for an administrator.
    WriteBytes(FTemp.filePath(QStringLiteral("blocked")), "x");
    const QString unwritable = FTemp.filePath(QStringLiteral("blocked/VaziVazor.presets"));
    TTimeValue value;
    value.SetValues(0, 0, 1, 0);
    WhenFormShown([](TTimerSetForm &form) {
        // Without a change to the list nothing would be written, and the error would not arise.
        Action(form, "aPresetDelete")->trigger();
        QTest::keyClick(&form, Qt::Key_Return);
    });
    EXPECT_THROW(ExecuteTimerSetForm(value, tmCountDown, QString(), unwritable, FDefaultFile, true),
                 EInOutError);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(value.GetValueAsText(), QStringLiteral("0.00:01:00"));

    // Reading: a file whose contents cannot be read fails before the dialog
    // shows. /proc/self/mem opens but cannot be read from its start.
    const QString unreadable = QStringLiteral("/proc/self/mem");
    {
        // Checks the ground for the test below: the file has to open and then fail while being
        // read. The probe is gone again before the dialog is run.
        TTimerSetForm probe;
        probe.SetUserPresetFilename(unreadable);
        ASSERT_THROW(probe.LoadPresets(), EInOutError) << "needs a file that fails on reading";
    }
    // No work is queued for a dialog here, since loading must fail before one is shown.
    EXPECT_THROW(ExecuteTimerSetForm(value, tmCountDown, QString(), unreadable, FDefaultFile, true),
                 EInOutError);
}

// The preset file shipped with the program: sorted, CR LF line ends, and
// every preset reads back as written.
TEST_F(TimerSetFormTest, ShippedPresetFileIsTidyAndOffersItsPresets)
{
    // The macro has to expand to a string literal, which is joined with the path at compile time.
    const QString shipped = QStringLiteral(VV_SOURCE_DIR "/data/VaziVazor.presets");
    const QByteArray bytes = ReadBytes(shipped);
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    // Equal counts mean that every line feed has a carriage return before it.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));

    TTimeValueList presets;
    presets.LoadFromFile(shipped);
    EXPECT_GE(presets.GetCount(), 4);
    const QString copy = FTemp.filePath(QStringLiteral("copy.presets"));
    // Loading and saving again must give the same bytes, so an entry added by hand out of order or
    // in another form fails here.
    presets.SaveToFile(copy);
    EXPECT_EQ(ReadBytes(copy), bytes) << "already in the order and form the program writes";
    // A preset of zero seconds would leave OK disabled for a count down, and a name with a
    // separator would not survive saving.
    for (int i = 0; i < presets.GetCount(); ++i) {
        EXPECT_TRUE(TTimerSetForm::IsStorablePresetName(presets.GetItemName(i)));
        EXPECT_GT(presets.GetItemSeconds(i), 0u);
    }

    // Offered when the user has no file of their own.
    TTimeValue value;
    // The list is captured by reference, as it outlives the modal call below.
    WhenFormShown([&presets](TTimerSetForm &form) {
        EXPECT_EQ(BoxCaptions(form).size(), presets.GetCount());
        QTest::keyClick(&form, Qt::Key_F4);
        QTest::keyClick(&form, Qt::Key_Return);
    });
    EXPECT_TRUE(ExecuteTimerSetForm(value, tmCountDown, QString(), FUserFile, shipped, true));
    // F4 loads the first entry of the box. The shipped file is sorted, so that is also index 0 of
    // the list.
    EXPECT_EQ(value.GetValueInSeconds(), presets.GetItemSeconds(0));
    EXPECT_FALSE(QFile::exists(FUserFile));
}

// Writes a picture of the dialog to <build>/ui-previews for a look by eye.
TEST_F(TimerSetFormTest, RendersPreview)
{
    WriteBytes(FDefaultFile, TeaAndEgg);
    auto form = OpenForm(tmCountDown, 180);
    // Succeeds when the folder already exists, so repeated runs simply replace the picture.
    ASSERT_TRUE(QDir().mkpath(QStringLiteral(VV_BINARY_DIR "/ui-previews")));
    EXPECT_TRUE(form->grab().save(QStringLiteral(VV_BINARY_DIR "/ui-previews/timer-set-form.png")));
}

} // namespace
