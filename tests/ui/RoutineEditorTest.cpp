// The routines editor driven with the mouse and keys as a user would, and
// the routines file it writes read back; a routines file with errors makes
// one message, however often the routines are asked for.

#include "ui/RoutineEditor.h"

#include "core/RoutineFile.h"
#include "core/ShippedRoutines.h"
#include "ui/RoutineLibrary.h"

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Finds a widget by its type and object name, so renaming a widget in the editor breaks the tests
// here. The ASSERT macros need a function that returns void, so a missing widget is recorded with
// its name and null is returned.
template <typename T> T *Child(QWidget &parent, const char *name)
{
    T *child = parent.findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

// A cell as the user leaves it after editing it.
void TypeInto(QTableWidget *table, int row, int column, const QString &text)
{
    // The cell must already hold an item, because item answers null for an empty one. setText
    // makes the table emit its change signals, so the editor learns of the text without a cell
    // editor being opened.
    table->setCurrentCell(row, column);
    table->item(row, column)->setText(text);
}

// Covers Steps alone; the optional last step is kept apart in LastStep and has to be checked
// separately.
QStringList StepNames(const TRoutine &routine)
{
    QStringList names;
    for (const TRoutineStep &step : routine.Steps)
        names << step.Name;
    return names;
}

} // namespace

TEST(RoutineEditorTest, AddsReordersAndDeletesStepsAndTheFileHoldsThem)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("VaziVazor.routines"));
    TRoutineLibrary library(file, true);
    TRoutineEditor editor(library);
    editor.show();
    editor.activateWindow();
    // Simulated typing depends on focus, so the window must be active before any keys are sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));

    auto *routines = Child<QListWidget>(editor, "lstRoutines");
    auto *steps = Child<QTableWidget>(editor, "tblSteps");
    // The folder is new and holds no routines file, so the list shows the shipped routines.
    ASSERT_EQ(routines->count(), int(ShippedRoutines().size()));
    EXPECT_EQ(routines->currentItem()->text(), QStringLiteral("Pomodoro"));
    ASSERT_EQ(steps->rowCount(), 3); // Work, Break and the last step

    // A new routine: renamed, a second step added and set, moved first.
    QTest::mouseClick(Child<QPushButton>(editor, "btAddRoutine"), Qt::LeftButton);
    auto *name = Child<QLineEdit>(editor, "edRoutineName");
    // The keys are typed straight after the click on Add, with no click into the field. The exact
    // name checked next shows that typing replaces whatever name the new routine had.
    QTest::keyClicks(name, QStringLiteral("Tea time"));
    EXPECT_EQ(routines->currentItem()->text(), QStringLiteral("Tea time"));
    ASSERT_EQ(steps->rowCount(), 1);
    QTest::mouseClick(Child<QPushButton>(editor, "btAddStep"), Qt::LeftButton);
    ASSERT_EQ(steps->rowCount(), 2);
    TypeInto(steps, 1, 0, QStringLiteral("Steep"));
    // Column 0 is the name and column 1 the time. "3:30" is 3 * 60 + 30 = 210 seconds, the number
    // expected from the file at the end.
    TypeInto(steps, 1, 1, QStringLiteral("3:30"));
    steps->setCurrentCell(1, 0);
    QTest::mouseClick(Child<QPushButton>(editor, "btStepUp"), Qt::LeftButton);
    EXPECT_EQ(steps->item(0, 0)->text(), QStringLiteral("Steep"));

    // Pomodoro loses its Break step.
    routines->setCurrentRow(0);
    // Three rows again show that the table has changed from the new routine back to Pomodoro. The
    // edits to Tea time must survive this switch, which the file proves below.
    ASSERT_EQ(steps->rowCount(), 3);
    // Rows are Work 0, Break 1 and the last step 2, so row 1 is the one to delete.
    steps->setCurrentCell(1, 0);
    QTest::mouseClick(Child<QPushButton>(editor, "btDeleteStep"), Qt::LeftButton);
    ASSERT_EQ(steps->rowCount(), 2);

    QTest::mouseClick(Child<QPushButton>(editor, "btOK"), Qt::LeftButton);
    EXPECT_EQ(editor.result(), QDialog::Accepted);

    // Read back with the file loader and not from the library, so the checks concern what was
    // really written.
    const RoutineFile::TLoaded loaded = RoutineFile::Load(file);
    ASSERT_TRUE(loaded.FromFile);
    EXPECT_TRUE(loaded.Problem.isEmpty()) << loaded.Problem.toStdString();
    ASSERT_EQ(loaded.Routines.size(), ShippedRoutines().size() + 1);
    const TRoutine &pomodoro = loaded.Routines.front();
    EXPECT_EQ(StepNames(pomodoro), QStringList{QStringLiteral("Work")});
    // The last step shares the table with the others but is stored apart, so deleting Break must
    // leave it alone.
    ASSERT_TRUE(pomodoro.LastStep.has_value());
    EXPECT_EQ(pomodoro.LastStep->Name, QStringLiteral("Long break"));
    const TRoutine &tea = loaded.Routines.back();
    EXPECT_EQ(tea.Name, QStringLiteral("Tea time"));
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(StepNames(tea), (QStringList{QStringLiteral("Steep"), QStringLiteral("Work")}));
    EXPECT_EQ(tea.Steps.front().Seconds, 210u);
}

TEST(RoutineEditorTest, AStepThatCannotBeReadKeepsTheDialogOpenAndTheFileUnwritten)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("VaziVazor.routines"));
    TRoutineLibrary library(file, true);
    TRoutineEditor editor(library);
    editor.show();
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
    // Row 0 is the Work step of the routine shown first. Its time becomes a text that a step does
    // not accept.
    TypeInto(Child<QTableWidget>(editor, "tblSteps"), 0, 1, QStringLiteral("until 14:30"));
    std::vector<TRoutine> routines;
    QString error;
    // Collect reports failure through its result and names the step at fault in error, so the user
    // can find the row.
    EXPECT_FALSE(editor.Collect(routines, error));
    EXPECT_TRUE(error.contains(QStringLiteral("Work"))) << error.toStdString();
    EXPECT_FALSE(QFile::exists(file));
}

TEST(RoutineLibraryTest, ABrokenFileIsToldOnceAndItsGoodRoutinesKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VaziVazor.routines"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Two sections, each with one step: the first time can be read, the second has an unknown
    // unit. The fault must cost only the routine it stands in.
    file.write("[Good]\nstep = Work; 5m\n[Bad]\nstep = Work; 5 parsecs\n");
    file.close();
    TRoutineLibrary library(path, true);
    // Attached before the first request for routines, so a message sent while the file is being
    // read is counted.
    QSignalSpy problems(&library, &TRoutineLibrary::Problem);
    // Three rounds with one Routines and two Find calls make nine requests, for which a single
    // message is allowed.
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(library.Routines().size(), 1u);
        // The lookup ignores case and surrounding spaces: " good " finds "Good".
        EXPECT_NE(library.Find(QStringLiteral(" good ")), nullptr);
        EXPECT_EQ(library.Find(QStringLiteral("Bad")), nullptr);
    }
    ASSERT_EQ(problems.count(), 1);
    EXPECT_TRUE(problems.at(0).at(0).toString().contains(QStringLiteral("\"Bad\"")));
}
