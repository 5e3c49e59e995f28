// The journal as the real program writes it, read back with the sqlite3
// tool as another program would: a count event by event, the time away,
// a kill and the resumed count, the endings, two instances writing at
// once, and damaged journals.

#include "ProgramFiles.h"
#include "RemoteTools.h"
#include "RunningApp.h"
#include "TestHome.h"
#include "journal/JournalTestFile.h"
#include "support/TestDesktop.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <memory>

using namespace ProgramFiles;
using namespace RemoteTools;

namespace {

const QString RunningTitle = QStringLiteral("(Running) Mirrowen VaziVazor");
// The anchors matter: the main window's title holds the same words after its state, as in
// "(Running) Mirrowen VaziVazor", and must not be taken for a message box.
const QString ErrorBoxTitle = QStringLiteral("^Mirrowen VaziVazor$");

// Each test gets its own fixture object and so its own home folder; instances launched within one
// test share that home and therefore one journal.
class JournalE2eTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes googletest skip the test body, so the tests rely on these
        // three conditions without checking them again.
        ASSERT_TRUE(InsideTestDesktop());
        ASSERT_TRUE(QFileInfo::exists(TRunningApp::BinaryPath())) << "no program binary";
        ASSERT_TRUE(FHome.IsValid());
    }

    QString Journal() const
    {
        return FHome.Path() + QStringLiteral("/.local/share/Mirrowen/vazivazor/journal.sqlite");
    }
    QString Query(const QString &sql) const { return SqliteQuery(Journal(), sql); }

    // Waits until the query answers the text.
    bool WaitForJournal(TRunningApp &app, const QString &sql, const QString &expected,
                        int timeoutMs = 15000)
    {
        // The comparison is on the exact text: columns are joined by '|' and rows by a newline, so
        // "Work|up" also proves that there is just one row.
        return app.WaitUntil([&] { return Query(sql) == expected; }, timeoutMs);
    }

    // Returns null after recording the failure, since a function with a return value cannot use
    // the ASSERT macros. Callers have to assert the pointer before they use it.
    std::unique_ptr<TRunningApp> Launch(const QStringList &arguments)
    {
        auto app = std::make_unique<TRunningApp>(FHome, arguments);
        if (!app->Started() || app->WaitForMainWindow() == 0) {
            ADD_FAILURE() << "the main window did not appear";
            return nullptr;
        }
        return app;
    }

    // Hides RemoteTools::Ctl inside the fixture, so that one needs its full name here and in the
    // derived tests. The result is returned as well as checked, so that a caller can stop its test
    // with ASSERT_TRUE.
    static bool Ctl(const QString &id, const QStringList &arguments)
    {
        const TToolRun run = RemoteTools::Ctl(QStringList{QStringLiteral("--id"), id} + arguments);
        EXPECT_EQ(run.ExitCode, 0)
            << arguments.join(u' ').toStdString() << ": " << run.Errors.toStdString();
        return run.ExitCode == 0;
    }

    // busctl prints the D-Bus type before the value: "x 1" is the 64-bit integer 1. The tests
    // expect the entry's id during a count and 0 after the stop.
    static QString EntryIdProperty()
    {
        const TToolRun run = RunTool(
            QStringLiteral("busctl"),
            {QStringLiteral("--user"), QStringLiteral("get-property"),
             QStringLiteral("com.mirrowen.VaziVazor"), QStringLiteral("/com/mirrowen/VaziVazor"),
             QStringLiteral("com.mirrowen.VaziVazor"), QStringLiteral("EntryId")});
        return run.Output;
    }

    // A failed ASSERT leaves only this helper, not the test that called it. The search for a
    // message box runs only when the exit was not seen, because googletest evaluates the streamed
    // text on failure alone.
    static void CloseNormally(TRunningApp &app)
    {
        ASSERT_TRUE(app.RequestClose(app.MainWindow()));
        ASSERT_TRUE(app.WaitForExit())
            << "the program did not end after the close request"
            << (app.WaitForWindowTitled(ErrorBoxTitle, 1) != 0 ? " (a message box is open)" : "");
        EXPECT_FALSE(app.CrashedOrKilled());
    }

    // Outlives the programs launched in a test body, as locals there are destroyed before the
    // fixture.
    TTestHome FHome;
};

TEST_F(JournalE2eTest, CountIsRecordedAsItHappensAndAKilledCountGoesOnInItsEntry)
{
    // Written before the first launch and used by both. The short idle timeout brings on the
    // absence within the test, and with the prompt off the second launch can resume with nobody
    // there to answer.
    ASSERT_TRUE(WriteOptions(
        FHome, {{QStringLiteral("StartupResumeDataSaveFrequency"), QStringLiteral("1")},
                {QStringLiteral("StartupResumePrompt"), QStringLiteral("False")},
                {QStringLiteral("SuspendOnIdle"), QStringLiteral("True")},
                {QStringLiteral("SuspendOnIdleTimeout"), QStringLiteral("2")},
                {QStringLiteral("SuspendOnIdleAutoResume"), QStringLiteral("True")}}));
    // Puts all intervals on one line in id order. A null choice makes the whole ':' part null,
    // which coalesce turns into nothing, so the rows (counted, null) and (away, left-out) read
    // "counted away:left-out".
    const QString intervals =
        QStringLiteral("SELECT group_concat(kind || coalesce(':' || choice, ''), ' ') "
                       "FROM (SELECT kind, choice FROM interval ORDER BY id)");
    {
        // Fresh input just before the launch, so that the idle time does not already exceed the
        // timeout when the count starts.
        ASSERT_TRUE(RunXdotool(
            {QStringLiteral("mousemove"), QStringLiteral("100"), QStringLiteral("300")}));
        auto app = Launch({QStringLiteral("-start"), QStringLiteral("-id:Work")});
        ASSERT_TRUE(app);
        ASSERT_TRUE(app->WaitForMainTitle(QStringLiteral("(Running) Work")));
        ASSERT_TRUE(WaitForJournal(*app, QStringLiteral("SELECT name, direction FROM entry"),
                                   QStringLiteral("Work|up")));
        EXPECT_EQ(EntryIdProperty(), QStringLiteral("x 1"));
        // Nobody touches keyboard or mouse: the count is suspended ...
        ASSERT_TRUE(WaitForJournal(*app, intervals, QStringLiteral("counted away:left-out")));
        // ... until the user is back.
        ASSERT_TRUE(RunXdotool(
            {QStringLiteral("mousemove"), QStringLiteral("200"), QStringLiteral("300")}));
        ASSERT_TRUE(
            WaitForJournal(*app, intervals, QStringLiteral("counted away:left-out counted")));
        // The lap goes into its own table and adds no interval; pause and resume then add "paused"
        // and "counted" to the three intervals already there.
        ASSERT_TRUE(Ctl(QStringLiteral("Work"), {QStringLiteral("lap")}));
        ASSERT_TRUE(Ctl(QStringLiteral("Work"), {QStringLiteral("pause")}));
        ASSERT_TRUE(Ctl(QStringLiteral("Work"), {QStringLiteral("resume")}));
        // The next launch needs a resume file to go on from. A missing file or tag converts to 0,
        // so this waits until at least one second has been saved.
        ASSERT_TRUE(app->WaitUntil(
            [&] { return ReadResumeFile(ResumeFile(FHome)).value(u'S').toUInt() >= 1; }, 15000));
        app->Kill();
    }
    // Everything that happened before the kill is there; the entry is open.
    EXPECT_EQ(Query(intervals), QStringLiteral("counted away:left-out counted paused counted"));
    EXPECT_EQ(Query(QStringLiteral("SELECT count(*) FROM lap")), QStringLiteral("1"));
    // An open entry has no end time, so IS NULL gives 1; it has not been resumed yet, hence "1|0".
    EXPECT_EQ(Query(QStringLiteral("SELECT ended_at IS NULL, resumed FROM entry")),
              QStringLiteral("1|0"));

    {
        auto app = Launch({QStringLiteral("-id:Work")});
        ASSERT_TRUE(app);
        ASSERT_TRUE(app->WaitForMainTitle(QStringLiteral("(Running) Work")));
        // The query has no WHERE, so a second entry would add a line and the text would not match:
        // the count must go on in entry 1.
        ASSERT_TRUE(
            WaitForJournal(*app, QStringLiteral("SELECT resumed FROM entry"), QStringLiteral("1")));
        ASSERT_TRUE(Ctl(QStringLiteral("Work"), {QStringLiteral("stop")}));
        ASSERT_TRUE(WaitForJournal(*app, QStringLiteral("SELECT ending FROM entry"),
                                   QStringLiteral("stopped")));
        EXPECT_EQ(EntryIdProperty(), QStringLiteral("x 0"));
        // A count-down to its end, then a count the close ends; the user is
        // at the desk (no suspension on the way to zero).
        ASSERT_TRUE(RunXdotool(
            {QStringLiteral("mousemove"), QStringLiteral("120"), QStringLiteral("320")}));
        // The direction has to be set before the start, because a running count keeps the one it
        // has.
        ASSERT_TRUE(
            Ctl(QStringLiteral("Work"), {QStringLiteral("direction"), QStringLiteral("down")}));
        ASSERT_TRUE(
            Ctl(QStringLiteral("Work"), {QStringLiteral("start-from"), QStringLiteral("1")}));
        ASSERT_TRUE(WaitForJournal(*app, QStringLiteral("SELECT ending FROM entry WHERE id = 2"),
                                   QStringLiteral("zero")));
        // Ten minutes are far more than the test needs, so this third count is still running when
        // the window closes and its ending must be "closed". It counts down because the direction
        // stays as set above.
        ASSERT_TRUE(
            Ctl(QStringLiteral("Work"), {QStringLiteral("start-from"), QStringLiteral("600")}));
        ASSERT_TRUE(WaitForJournal(*app, QStringLiteral("SELECT count(*) FROM entry"),
                                   QStringLiteral("3")));
        CloseNormally(*app);
    }
    // The comparisons give 1 when they hold. Only entry 1 was resumed, and each of the three
    // entries has a different ending.
    EXPECT_EQ(Query(QStringLiteral("SELECT id, direction, ending, resumed, counted >= 0, "
                                   "ended_at >= started_at FROM entry ORDER BY id")),
              QStringLiteral("1|up|stopped|1|1|1\n2|down|zero|0|1|1\n3|down|closed|0|1|1"));
    // Neither the kill nor the close during a count may leave an interval without an end.
    EXPECT_EQ(Query(QStringLiteral("SELECT count(*) FROM interval WHERE to_at IS NULL")),
              QStringLiteral("0"));
}

TEST_F(JournalE2eTest, TwoInstancesEndingTogetherLoseNoEntry)
{
    auto tea = Launch({QStringLiteral("-id:Tea")});
    auto coffee = Launch({QStringLiteral("-id:Coffee")});
    ASSERT_TRUE(tea && coffee);
    constexpr int Rounds = 20;
    for (int round = 0; round < Rounds; ++round) {
        for (const QString &verb : {QStringLiteral("start"), QStringLiteral("stop")}) {
            // Both at once: each command in its own process, not waited for.
            QProcess first, second;
            first.start(CtlPath(), {QStringLiteral("--id"), QStringLiteral("Tea"), verb});
            second.start(CtlPath(), {QStringLiteral("--id"), QStringLiteral("Coffee"), verb});
            ASSERT_TRUE(first.waitForFinished(20000) && second.waitForFinished(20000));
            // Exit codes are not negative, so the sum is 0 only when both commands succeeded.
            ASSERT_EQ(first.exitCode() + second.exitCode(), 0) << verb.toStdString();
        }
    }
    // Twenty rounds give each name 20 stopped entries, and as many distinct uids show that none is
    // shared within a name.
    ASSERT_TRUE(
        WaitForJournal(*tea,
                       QStringLiteral("SELECT name, count(*), count(DISTINCT uid) FROM entry "
                                      "WHERE ending = 'stopped' GROUP BY name ORDER BY name"),
                       QStringLiteral("Coffee|20|20\nTea|20|20")));
    // 2 instances times 20 rounds: no entry exists beyond the stopped ones counted above.
    EXPECT_EQ(Query(QStringLiteral("SELECT count(*) FROM entry")), QStringLiteral("40"));
    // Both made the journal at their first start, at once: neither was told
    // it could not be opened or written.
    EXPECT_EQ(tea->WaitForWindowTitled(ErrorBoxTitle, 1), 0u);
    EXPECT_EQ(coffee->WaitForWindowTitled(ErrorBoxTitle, 1), 0u);
    CloseNormally(*tea);
    CloseNormally(*coffee);
}

struct TDamageCase
{
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char *Name;
    std::function<void(const QString &)> Make;
};

// googletest finds this by the argument's type, so it must stay in the same namespace as the
// struct; without it a failure would print raw bytes.
void PrintTo(const TDamageCase &row, std::ostream *out)
{
    *out << row.Name;
}

class JournalDamageE2eTest : public JournalE2eTest,
                             public ::testing::WithParamInterface<TDamageCase>
{
};

TEST_P(JournalDamageE2eTest, CountGoesOnTheFileIsMovedAsideAndTheUserIsToldOnce)
{
    // The program has not run in this home yet, so the folder for the damaged file does not exist.
    QDir().mkpath(QFileInfo(Journal()).path());
    GetParam().Make(Journal());
    auto app = Launch({QStringLiteral("-start")});
    ASSERT_TRUE(app);
    const quint32 box = app->WaitForWindowTitled(ErrorBoxTitle);
    ASSERT_NE(box, 0u) << "no message about the damaged journal";
    EXPECT_TRUE(QFileInfo::exists(Journal() + QStringLiteral(".bad")));
    // Checked while the box is still open: the message must not hold up the count.
    EXPECT_TRUE(app->WaitForMainTitle(RunningTitle)) << app->MainWindowTitle().toStdString();
    ASSERT_TRUE(app->SendKeys(box, {QStringLiteral("Return")}));
    // The first box has to be gone before the later check, which would otherwise take it for a
    // second message.
    ASSERT_TRUE(
        app->WaitUntil([&] { return app->WaitForWindowTitled(ErrorBoxTitle, 1) == 0; }, 10000));
    TToolRun stop = RemoteTools::Ctl({QStringLiteral("stop")});
    EXPECT_EQ(stop.ExitCode, 0) << stop.Errors.toStdString();
    // max() lets the ending stand beside the count; with a single entry it is that entry's ending.
    // The count begun on the damaged journal is thus found in the new one.
    ASSERT_TRUE(WaitForJournal(*app, QStringLiteral("SELECT count(*), max(ending) FROM entry"),
                               QStringLiteral("1|stopped")));
    TToolRun start = RemoteTools::Ctl({QStringLiteral("start")});
    EXPECT_EQ(start.ExitCode, 0);
    ASSERT_TRUE(
        WaitForJournal(*app, QStringLiteral("SELECT count(*) FROM entry"), QStringLiteral("2")));
    EXPECT_EQ(app->WaitForWindowTitled(ErrorBoxTitle, 1), 0u) << "told a second time";
    CloseNormally(*app);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JournalDamageE2eTest,
    ::testing::Values(TDamageCase{"RandomBytes",
                                  [](const QString &fileName) {
                                      QByteArray bytes(32768, '\0');
                                      // The fixed seed gives the same bytes on every run; 32768
                                      // bytes are filled as 8192 numbers of 4 bytes.
                                      QRandomGenerator(7).fillRange(
                                          reinterpret_cast<quint32 *>(bytes.data()),
                                          bytes.size() / 4);
                                      WriteBytes(fileName, bytes);
                                  }},
                      TDamageCase{"TruncatedFile",
                                  [](const QString &fileName) {
                                      // 2000 rows of 100 random bytes make about 200 kB, spread
                                      // over many pages. Cutting the file to a third keeps the
                                      // valid header but loses pages it counts on.
                                      SqliteQuery(fileName,
                                                  QStringLiteral(
                                                      "CREATE TABLE t (x); WITH RECURSIVE n(i) AS "
                                                      "(SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                                      "WHERE i < 2000) INSERT INTO t SELECT "
                                                      "randomblob(100) FROM n"));
                                      QFile file(fileName);
                                      file.resize(file.size() / 3);
                                  }},
                      TDamageCase{"FolderInItsPlace",
                                  [](const QString &fileName) {
                                      // A folder with the journal's name cannot be opened as a
                                      // database, and the folder inside keeps it from being empty,
                                      // so a plain removal fails too.
                                      QDir().mkpath(fileName + QStringLiteral("/something"));
                                  }}),
    [](const ::testing::TestParamInfo<TDamageCase> &row) { return row.param.Name; });

} // namespace
