// The real program in a private home: resuming a count after the program was
// killed, the resume question, the start and id options, what the close
// writes, the no-write switch and the window placement.

#include "ProgramFiles.h"
#include "RunningApp.h"
#include "TestHome.h"
#include "support/FullDisk.h"
#include "support/TestDesktop.h"

#include <QDateTime>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <memory>

using namespace ProgramFiles;

namespace {

const QString IdleTitle = QStringLiteral("(Idle) Mirrowen VaziVazor");
const QString RunningTitle = QStringLiteral("(Running) Mirrowen VaziVazor");
const QString PausedTitle = QStringLiteral("(Paused) Mirrowen VaziVazor");
const QString QuestionTitle = QStringLiteral("^Confirmation$");

QString CompactNow(qint64 secondsAgo)
{
    return QDateTime::currentDateTime()
        .addSecs(-secondsAgo)
        .toString(QStringLiteral("yyyyMMdd'T'HHmmss"));
}

class StartupE2eTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(InsideTestDesktop());
        ASSERT_TRUE(QFileInfo::exists(TRunningApp::BinaryPath())) << "no program binary";
        ASSERT_TRUE(FHome.IsValid());
    }

    // Starts the program and waits for its main window; nullptr when the
    // window did not come.
    std::unique_ptr<TRunningApp> Launch(const QStringList &arguments = {})
    {
        auto app = std::make_unique<TRunningApp>(FHome, arguments);
        EXPECT_TRUE(app->Started());
        if (!app->Started() || app->WaitForMainWindow() == 0) {
            ADD_FAILURE() << "the main window did not appear";
            return nullptr;
        }
        return app;
    }

    // Closes the main window as a window manager's close box does and
    // waits for the program to end normally.
    static void CloseNormally(TRunningApp &app)
    {
        ASSERT_TRUE(app.RequestClose(app.MainWindow()));
        ASSERT_TRUE(app.WaitForExit()) << "the program did not end after the close request";
        EXPECT_FALSE(app.CrashedOrKilled());
        EXPECT_EQ(app.ExitCode(), 0);
    }

    // A resume file as the program writes it, for a count begun a minute ago.
    bool WriteResumeFile(const QString &state, quint32 seconds)
    {
        return WriteLines(ResumeFile(FHome), {QStringLiteral("W:") + state, QStringLiteral("M:U"),
                                              QStringLiteral("T:") + CompactNow(60),
                                              QStringLiteral("O:18991230T000000"),
                                              QStringLiteral("S:") + QString::number(seconds),
                                              QStringLiteral("V:0.00:01:00")});
    }

    TTestHome FHome;
};

TEST_F(StartupE2eTest, KilledCountResumesFromTheLastPeriodicWrite)
{
    ASSERT_TRUE(WriteOptions(
        FHome, {{QStringLiteral("StartupResumeDataSaveFrequency"), QStringLiteral("1")},
                {QStringLiteral("StartupResumePrompt"), QStringLiteral("False")}}));
    QMap<QChar, QString> saved;
    {
        auto app = Launch({QStringLiteral("-start")});
        ASSERT_TRUE(app);
        ASSERT_TRUE(app->WaitForMainTitle(RunningTitle)) << app->MainWindowTitle().toStdString();
        ASSERT_TRUE(app->WaitUntil(
            [&] { return ReadResumeFile(ResumeFile(FHome)).value(u'S').toUInt() >= 2; }, 15000))
            << "no periodic write with a count of 2 s or more";
        app->Kill();
    }
    saved = ReadResumeFile(ResumeFile(FHome));
    ASSERT_EQ(saved.value(u'W'), QStringLiteral("R"));
    EXPECT_EQ(saved.value(u'M'), QStringLiteral("U"));
    const quint32 savedSeconds = saved.value(u'S').toUInt();
    ASSERT_GE(savedSeconds, 2u);

    auto app = Launch();
    ASSERT_TRUE(app);
    EXPECT_TRUE(app->WaitForMainTitle(RunningTitle)) << app->MainWindowTitle().toStdString();
    QMap<QChar, QString> resumed;
    EXPECT_TRUE(app->WaitUntil(
        [&] {
            resumed = ReadResumeFile(ResumeFile(FHome));
            return resumed.value(u'S').toUInt() > savedSeconds;
        },
        15000))
        << "the resumed count did not go on from " << savedSeconds << " s";
    EXPECT_EQ(resumed.value(u'T'), saved.value(u'T')) << "the start time was not kept";
    EXPECT_EQ(resumed.value(u'W'), QStringLiteral("R"));
    CloseNormally(*app);
}

// What start-up does with a resume file that holds a usable count.
struct TResumeCase
{
    const char *Name;
    QStringList Arguments;
    bool PromptOption;  // the option StartupResumePrompt
    QString SavedState; // the W letter in the file
    QString AnswerKey;  // the key that answers the question; empty: no question
    QString Title;      // the main window's title afterwards
    bool FileRemains;   // the resume file is still there after start-up
};

void PrintTo(const TResumeCase &row, std::ostream *out)
{
    *out << row.Name;
}

class ResumeAtStartupE2eTest : public StartupE2eTest,
                               public ::testing::WithParamInterface<TResumeCase>
{
};

TEST_P(ResumeAtStartupE2eTest, ResumesAsAskedAndErasesWhatItRead)
{
    const TResumeCase &row = GetParam();
    ASSERT_TRUE(WriteOptions(
        FHome, {{QStringLiteral("StartupResumePrompt"),
                 row.PromptOption ? QStringLiteral("True") : QStringLiteral("False")}}));
    ASSERT_TRUE(WriteResumeFile(row.SavedState, 75));
    auto app = Launch(row.Arguments);
    ASSERT_TRUE(app);
    if (!row.AnswerKey.isEmpty()) {
        const quint32 question = app->WaitForWindowTitled(QuestionTitle);
        ASSERT_NE(question, 0u) << "no resume question";
        // The file is gone while the question is still open.
        EXPECT_FALSE(QFileInfo::exists(ResumeFile(FHome)));
        ASSERT_TRUE(app->SendKeys(question, {row.AnswerKey}));
    }
    EXPECT_TRUE(app->WaitForMainTitle(row.Title)) << app->MainWindowTitle().toStdString();
    if (row.FileRemains) {
        EXPECT_TRUE(QFileInfo::exists(ResumeFile(FHome)));
    } else if (row.Title == IdleTitle) {
        EXPECT_FALSE(QFileInfo::exists(ResumeFile(FHome)));
    }
    CloseNormally(*app);
    if (row.Title == IdleTitle && !row.FileRemains) {
        EXPECT_FALSE(QFileInfo::exists(ResumeFile(FHome))) << "declined count came back";
    } else if (row.Title != IdleTitle) {
        // Closing while not idle writes the count back, from the same value on.
        const QMap<QChar, QString> written = ReadResumeFile(ResumeFile(FHome));
        EXPECT_EQ(written.value(u'W'), row.SavedState == QStringLiteral("P") ? QStringLiteral("P")
                                                                             : QStringLiteral("R"));
        EXPECT_GE(written.value(u'S').toUInt(), 75u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResumeAtStartupE2eTest,
    ::testing::Values(
        TResumeCase{
            "PausedCountWithoutQuestion", {}, false, QStringLiteral("P"), {}, PausedTitle, false},
        TResumeCase{"QuestionAnsweredYes",
                    {},
                    true,
                    QStringLiteral("R"),
                    QStringLiteral("Return"),
                    RunningTitle,
                    false},
        TResumeCase{"QuestionAnsweredNo",
                    {},
                    true,
                    QStringLiteral("R"),
                    QStringLiteral("Escape"),
                    IdleTitle,
                    false},
        TResumeCase{"StartOptionResumesWithoutQuestion",
                    {QStringLiteral("-start")},
                    true,
                    QStringLiteral("P"),
                    {},
                    PausedTitle,
                    false},
        TResumeCase{"NoResumeOptionLeavesTheFile",
                    {QStringLiteral("-noresume")},
                    true,
                    QStringLiteral("R"),
                    {},
                    IdleTitle,
                    true}),
    [](const ::testing::TestParamInfo<TResumeCase> &row) { return row.param.Name; });

TEST_F(StartupE2eTest, StartOptionStartsACountAtOnce)
{
    auto app = Launch({QStringLiteral("-start")});
    ASSERT_TRUE(app);
    EXPECT_TRUE(app->WaitForMainTitle(RunningTitle)) << app->MainWindowTitle().toStdString();
    // The first tick of a running count writes the resume file.
    EXPECT_TRUE(app->WaitUntil(
        [&] { return ReadResumeFile(ResumeFile(FHome)).value(u'W') == QStringLiteral("R"); },
        5000));
    CloseNormally(*app);
}

TEST_F(StartupE2eTest, InstanceIdTakesThePlaceOfTheTitleWord)
{
    auto app = Launch({QStringLiteral("-id:Kitchen")});
    ASSERT_TRUE(app);
    EXPECT_TRUE(app->WaitForMainTitle(QStringLiteral("(Idle) Kitchen")))
        << app->MainWindowTitle().toStdString();
    CloseNormally(*app);
}

TEST_F(StartupE2eTest, ClosingWhilePausedWritesThePausedCountAndIdleWritesNone)
{
    {
        auto app = Launch({QStringLiteral("-start")});
        ASSERT_TRUE(app);
        ASSERT_TRUE(app->WaitForMainTitle(RunningTitle));
        app->WaitUntil([] { return false; }, 1500); // a count of at least one second
        ASSERT_TRUE(app->SendKeys(app->MainWindow(), {QStringLiteral("F9")}));
        ASSERT_TRUE(app->WaitForMainTitle(PausedTitle)) << app->MainWindowTitle().toStdString();
        CloseNormally(*app);
    }
    const QMap<QChar, QString> written = ReadResumeFile(ResumeFile(FHome));
    EXPECT_EQ(written.value(u'W'), QStringLiteral("P"));
    EXPECT_EQ(written.value(u'M'), QStringLiteral("U"));
    EXPECT_TRUE(QFileInfo::exists(OptionsFile(FHome)));

    // The paused count comes back (no question: answer it through the
    // option), is stopped with Shift+F9, and an idle close writes nothing.
    ASSERT_TRUE(
        WriteOptions(FHome, {{QStringLiteral("StartupResumePrompt"), QStringLiteral("False")}}));
    auto app = Launch();
    ASSERT_TRUE(app);
    ASSERT_TRUE(app->WaitForMainTitle(PausedTitle)) << app->MainWindowTitle().toStdString();
    ASSERT_TRUE(app->SendKeys(app->MainWindow(), {QStringLiteral("shift+F9")}));
    ASSERT_TRUE(app->WaitForMainTitle(IdleTitle)) << app->MainWindowTitle().toStdString();
    CloseNormally(*app);
    EXPECT_FALSE(QFileInfo::exists(ResumeFile(FHome)));
}

// The configuration folder on a full disk when the session ends: the close
// saves nothing over the user's files (they used to be left empty, without
// a word) and says so in one box.
TEST_F(StartupE2eTest, AFullDiskAtTheCloseKeepsTheFilesAndSaysSoOnce)
{
    const TFullDisk disk(ConfigDir(FHome));
    ASSERT_TRUE(
        WriteOptions(FHome, {{QStringLiteral("ShowTimeInTitle"), QStringLiteral("False")}}));
    auto app = Launch({QStringLiteral("-countdown:10m")});
    ASSERT_TRUE(app);
    // The first tick of a count writes the resume file.
    ASSERT_TRUE(
        app->WaitUntil([&] { return ReadResumeFile(ResumeFile(FHome)).contains(u'S'); }, 10000));
    const QStringList options = ReadLines(OptionsFile(FHome));
    const QStringList resume = ReadLines(ResumeFile(FHome));
    ASSERT_FALSE(options.isEmpty());
    disk.Fill();

    app->Terminate();
    const quint32 box = app->WaitForWindowTitled(QStringLiteral("^Mirrowen VaziVazor$"));
    ASSERT_NE(box, 0u) << "the failed saves were not reported";
    ASSERT_TRUE(app->SendKeys(box, {QStringLiteral("Return")}));
    ASSERT_TRUE(app->WaitForExit()) << "a second box, or no end";
    EXPECT_FALSE(app->CrashedOrKilled());
    EXPECT_EQ(ReadLines(OptionsFile(FHome)), options);
    EXPECT_EQ(ReadLines(ResumeFile(FHome)), resume);
    EXPECT_FALSE(QFileInfo::exists(FormStateFile(FHome))) << "an empty window-state file";
}

TEST_F(StartupE2eTest, NoWriteConfigWritesNothingAtAll)
{
    auto app = Launch({QStringLiteral("-nwc"), QStringLiteral("-start")});
    ASSERT_TRUE(app);
    ASSERT_TRUE(app->WaitForMainTitle(RunningTitle)) << app->MainWindowTitle().toStdString();
    // Long enough for several ticks, the first of which would write.
    app->WaitUntil([] { return false; }, 1500);
    ASSERT_TRUE(app->MoveWindow(app->MainWindow(), 120, 90));
    CloseNormally(*app);
    EXPECT_EQ(FHome.AllFiles(), QStringList()) << FHome.AllFiles().join(u' ').toStdString();
}

TEST_F(StartupE2eTest, WindowPlacementSurvivesARestart)
{
    {
        auto app = Launch();
        ASSERT_TRUE(app);
        ASSERT_TRUE(app->MoveWindow(app->MainWindow(), 210, 160));
        CloseNormally(*app);
    }
    EXPECT_EQ(ReadLines(FormStateFile(FHome)),
              (QStringList{QStringLiteral("[MainFormState]"), QStringLiteral("Maximized=0"),
                           QStringLiteral("Left=210"), QStringLiteral("Top=160"),
                           QStringLiteral("Saved=1")}));
    {
        auto app = Launch();
        ASSERT_TRUE(app);
        int x = -1, y = -1;
        ASSERT_TRUE(app->WindowPosition(app->MainWindow(), x, y));
        EXPECT_EQ(x, 210);
        EXPECT_EQ(y, 160);
        CloseNormally(*app);
    }
    // A place that lies on no monitor any more brings the window to 0,0.
    ASSERT_TRUE(WriteLines(FormStateFile(FHome),
                           {QStringLiteral("[MainFormState]"), QStringLiteral("Maximized=0"),
                            QStringLiteral("Left=9000"), QStringLiteral("Top=-5000"),
                            QStringLiteral("Saved=1")}));
    auto app = Launch();
    ASSERT_TRUE(app);
    int x = -1, y = -1;
    ASSERT_TRUE(app->WindowPosition(app->MainWindow(), x, y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    CloseNormally(*app);
}

} // namespace
