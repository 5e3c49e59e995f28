// The window-placement store on a real file and a real (virtual) screen.

#include "ui/FormStateStore.h"

#include "options/IniFile.h"
#include "options/IniFileError.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// The section in which the tests look up single keys; the texts compared byte for byte spell it
// out themselves.
const QString Section = QStringLiteral("MainFormState");

// Each test gets its own temporary folder and a store pointed at a file in it that does not exist
// until a save or WriteFile creates it.
class FormStateStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FStore.SetFileName(FileName());
        // With a fixed size only the position can differ between windows; a test that maximises
        // has to lift this limit first.
        FWindow.setFixedSize(368, 188);
    }

    QString FileName() const { return FDir.filePath(QStringLiteral("VaziVazor-formstate.ini")); }

    QByteArray FileBytes() const
    {
        // Opened without text mode, so CR LF reaches the comparison unchanged. A file that is
        // missing or cannot be opened reads as empty.
        QFile file(FileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void WriteFile(const QByteArray &text) const
    {
        QFile file(FileName());
        // A failed ASSERT leaves only this helper; the test that called it is marked as failed but
        // runs on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Shows the window where it was put and waits for the X server to map it.
    void ShowWindow()
    {
        FWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&FWindow));
    }

    QTemporaryDir FDir;
    TFormStateStore FStore;
    QWidget FWindow;
};

TEST_F(FormStateStoreTest, SaveWritesTheFourKeysInOrder)
{
    FWindow.move(150, 120);
    ShowWindow();
    FStore.SaveState(FWindow);
    EXPECT_EQ(FileBytes(), QByteArray("[MainFormState]\r\nMaximized=0\r\nLeft=150\r\nTop=120\r\n"
                                      "Saved=1\r\n"));

    // A second save changes the values in place and keeps other sections.
    TIniFile(FileName())
        .WriteString(QStringLiteral("Other"), QStringLiteral("Key"), QStringLiteral("kept"));
    FWindow.move(40, 30);
    // The window is on screen by now and a move may take effect only once the window system has
    // answered, so the position is polled before it is saved.
    QTRY_COMPARE(FWindow.pos(), QPoint(40, 30));
    FStore.SaveState(FWindow);
    // The section keeps its place ahead of [Other] and no key appears twice.
    EXPECT_EQ(FileBytes(), QByteArray("[MainFormState]\r\nMaximized=0\r\nLeft=40\r\nTop=30\r\n"
                                      "Saved=1\r\n\r\n[Other]\r\nKey=kept\r\n"));
}

TEST_F(FormStateStoreTest, SavedPlacementComesBackInANewWindow)
{
    FWindow.move(333, 222);
    ShowWindow();
    FStore.SaveState(FWindow);

    QWidget next;
    next.setFixedSize(368, 188);
    // Restoring comes before show(), so the new window is mapped at the stored place; its own
    // position was never set, so 333, 222 can only come from the file.
    FStore.RestoreState(next);
    next.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
    EXPECT_EQ(next.pos(), QPoint(333, 222));
    EXPECT_EQ(next.size(), QSize(368, 188));
    EXPECT_FALSE(next.isMaximized());
}

TEST_F(FormStateStoreTest, MaximisedWindowSavesItsNormalCorner)
{
    FWindow.setMinimumSize(100, 100);
    // SetUp fixed the size, which sets minimum and maximum alike; both are widened so that the
    // window can be maximised.
    FWindow.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    FWindow.move(120, 80);
    ShowWindow();
    FWindow.setWindowState(Qt::WindowMaximized);
    ASSERT_TRUE(FWindow.isMaximized());
    FStore.SaveState(FWindow);
    const TIniFile ini(FileName());
    EXPECT_EQ(ini.ReadString(Section, QStringLiteral("Maximized"), {}), QStringLiteral("1"));
    // The default of -1 differs from the expected corner, so a key that was not written fails
    // here. The corner is the one from before maximising, to which the window would return.
    EXPECT_EQ(ini.ReadInteger(Section, QStringLiteral("Left"), -1), 120);
    EXPECT_EQ(ini.ReadInteger(Section, QStringLiteral("Top"), -1), 80);
}

struct TRestoreCase
{
    const char *Name;
    QByteArray File; // the form-state file; empty: no file
    QPoint Expected; // where the window's corner ends up
    bool Maximized;
};

// Adding the parameter interface to the plain fixture lets the TEST_F tests and the table below
// share one SetUp and the same helpers.
class FormStateRestoreTest : public FormStateStoreTest,
                             public ::testing::WithParamInterface<TRestoreCase>
{
};

TEST_P(FormStateRestoreTest, PlacesTheWindowAsStored)
{
    const TRestoreCase &row = GetParam();
    if (!row.File.isEmpty())
        WriteFile(row.File);
    FWindow.move(70, 60); // where it would be without a stored place
    FStore.RestoreState(FWindow);
    // Checked before the window is shown, so it is RestoreState itself that has moved it; the same
    // check after showing proves that mapping did not shift it.
    EXPECT_EQ(FWindow.pos(), row.Expected);
    EXPECT_EQ(FWindow.windowState().testFlag(Qt::WindowMaximized), row.Maximized);
    ShowWindow();
    // Once mapped, a maximised window sits where the window system puts it, so its corner is
    // compared only before that.
    if (!row.Maximized) {
        EXPECT_EQ(FWindow.pos(), row.Expected);
    }
    EXPECT_EQ(QFile::exists(FileName()), !row.File.isEmpty()) << "restoring wrote a file";
}

// Each coordinate falls back on its own: with only Left=40 stored, Top stays at the window's 60,
// and Left=abc keeps 70 while Top=50 is used. A corner off every screen is given up as a whole:
// Left=5000 with Top=100 ends at 0, 0 and not at 0, 100. Both hexadecimal forms are read: $20 is 2
// * 16 = 32 and 0x10 is 16.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormStateRestoreTest,
    ::testing::Values(
        TRestoreCase{"NoFileLeavesTheWindow", {}, {70, 60}, false},
        TRestoreCase{"OnScreen",
                     "[MainFormState]\nMaximized=0\nLeft=300\nTop=200\nSaved=1\n",
                     {300, 200},
                     false},
        TRestoreCase{
            "KeysMatchWithoutCase", "[mainformstate]\nleft=310\nTOP=210\n", {310, 210}, false},
        TRestoreCase{"RightOfEveryScreen", "[MainFormState]\nLeft=5000\nTop=100\n", {0, 0}, false},
        TRestoreCase{
            "AboveAndLeftOfEveryScreen", "[MainFormState]\nLeft=-400\nTop=-300\n", {0, 0}, false},
        TRestoreCase{"OnlyLeftStored", "[MainFormState]\nLeft=40\n", {40, 60}, false},
        TRestoreCase{
            "MalformedLeftKeepsCurrent", "[MainFormState]\nLeft=abc\nTop=50\n", {70, 50}, false},
        TRestoreCase{"HexadecimalValues", "[MainFormState]\nLeft=$20\nTop=0x10\n", {32, 16}, false},
        TRestoreCase{
            "Maximized", "[MainFormState]\nMaximized=1\nLeft=100\nTop=90\n", {100, 90}, true},
        TRestoreCase{"OtherSectionOnly", "[Elsewhere]\nLeft=500\nTop=500\n", {70, 60}, false}),
    [](const ::testing::TestParamInfo<TRestoreCase> &row) { return row.param.Name; });

TEST_F(FormStateStoreTest, DisabledOrNamelessStoreTouchesNoFile)
{
    WriteFile("[MainFormState]\nLeft=300\nTop=200\n");
    FStore.SetEnabled(false);
    FWindow.move(70, 60);
    FStore.RestoreState(FWindow);
    EXPECT_EQ(FWindow.pos(), QPoint(70, 60));
    FStore.SaveState(FWindow);
    // The bare LF line ends are still there too; a save by this store writes CR LF.
    EXPECT_EQ(FileBytes(), QByteArray("[MainFormState]\nLeft=300\nTop=200\n"));

    // Without a file name both calls have to return quietly: an exception would fail the test, and
    // the window must stay at 70, 60.
    TFormStateStore nameless;
    nameless.SaveState(FWindow);
    nameless.RestoreState(FWindow);
    EXPECT_EQ(FWindow.pos(), QPoint(70, 60));
}

TEST_F(FormStateStoreTest, UnwritableFileRaisesTheStoreError)
{
    // The folder of the file is a plain file, so nothing can be created there.
    WriteFile("not a folder");
    FStore.SetFileName(FileName() + QStringLiteral("/VaziVazor-formstate.ini"));
    ShowWindow();
    // The store hands the error on to its caller instead of dropping the placement silently.
    EXPECT_THROW(FStore.SaveState(FWindow), EIniFileError);
}

} // namespace
