/*
 * Checks how a journal file is created, opened, judged damaged and set aside, using real SQLite
 * files in a temporary folder. Tests reach a file from two sides: through TJournalDatabase, and
 * through SqliteQuery, which reads or alters it as another program would. MakeJournal prepares a
 * filled and closed file, which the damage cases then spoil on disk before it is opened again.
 * Loops reuse one connection name, which works because each TJournalDatabase goes out of scope
 * before the next takes the name.
 */
#include "journal/JournalDatabase.h"

#include "JournalTestFile.h"
#include "journal/JournalSchema.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <latch>
#include <sys/stat.h>
#include <thread>

namespace {

class JournalDatabaseTest : public ::testing::Test
{
protected:
    QString Path(const QString &name = QStringLiteral("data/vv/journal.sqlite")) const
    {
        return FDir.filePath(name);
    }

    // Masking with 07777 drops the file type bits, so files and folders both compare with bare
    // modes such as 0600. A failed stat gives -1, which equals no mode, so a missing file fails
    // the check.
    static int Mode(const QString &fileName)
    {
        struct stat status = {};
        return ::stat(QFile::encodeName(fileName).constData(), &status) == 0
                   ? static_cast<int>(status.st_mode & 07777)
                   : -1;
    }

    // A journal with some entries, its WAL folded in, closed.
    void MakeJournal(const QString &fileName, int entries)
    {
        // The ASSERT macros here return from this helper alone; the calling test runs on after a
        // failure.
        TJournalDatabase db(QStringLiteral("fixture"));
        ASSERT_EQ(db.Open(fileName), TJournalOpenResult::Opened) << db.ErrorText().toStdString();
        QSqlQuery query(db.Database());
        for (int i = 0; i < entries; ++i) {
            query.prepare(QStringLiteral(
                "INSERT INTO entry (uid, name, direction, start_value, started_at, start_offset) "
                "VALUES (?, ?, 'up', 0, ?, 3600)"));
            query.addBindValue(QStringLiteral("uid-%1").arg(i));
            // Long names spread the file over many pages: 400 entries hold at least 80000 bytes of
            // names, about 20 pages of 4096 bytes, enough to truncate or write over.
            query.addBindValue(QString(200, QLatin1Char('n')));
            query.addBindValue(1700000000000LL + i);
            ASSERT_TRUE(query.exec());
        }
        // Moves the pages from the WAL into the main file and empties the WAL. Otherwise the
        // entries could still sit in the WAL, and spoiling the main file would not spoil them.
        ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)")));
    }

    QTemporaryDir FDir;
};

TEST_F(JournalDatabaseTest, NewJournalIsMadeForItsOwnerInWalModeAtTheCurrentVersion)
{
    ::umask(022);
    // Under umask 022 a file made in the usual way gets 0644 and a folder 0755, so the 0600 and
    // 0700 expected below must come from the opening itself.
    TJournalDatabase db(QStringLiteral("new"));
    ASSERT_EQ(db.Open(Path()), TJournalOpenResult::Opened) << db.ErrorText().toStdString();
    EXPECT_TRUE(db.IsOpen());
    QSqlQuery query(db.Database());
    ASSERT_TRUE(query.exec(
        QStringLiteral("INSERT INTO entry (uid, direction, start_value, started_at, start_offset) "
                       "VALUES ('a', 'down', 60, 1, 0)")));

    EXPECT_EQ(Mode(Path()), 0600);
    EXPECT_EQ(Mode(Path() + QStringLiteral("-wal")), 0600);
    EXPECT_EQ(Mode(FDir.filePath(QStringLiteral("data/vv"))), 0700);
    EXPECT_EQ(Mode(FDir.filePath(QStringLiteral("data"))), 0700);
    // As another program sees it, while this one holds it open.
    EXPECT_EQ(SqliteQuery(Path(), QStringLiteral("PRAGMA journal_mode")), QStringLiteral("wal"));
    EXPECT_EQ(SqliteQuery(Path(), QStringLiteral("PRAGMA user_version")), QStringLiteral("1"));
    // The list is exact, so a table or index added to the schema has to be added here. SQLite
    // makes the sqlite_autoindex ones itself, to back uniqueness rules.
    EXPECT_EQ(SqliteQuery(Path(), QStringLiteral("SELECT name FROM sqlite_master ORDER BY name")),
              QStringLiteral("entry\nentry_started\ninterval\ninterval_entry\nlap\n"
                             "sqlite_autoindex_entry_1\nsqlite_autoindex_lap_1"));
    // Columns the insert left out show their defaults: an empty name, counted 0, no ending (IS
    // NULL gives 1) and resumed 0.
    EXPECT_EQ(SqliteQuery(Path(), QStringLiteral("SELECT uid, name, counted, ending IS NULL, "
                                                 "resumed FROM entry")),
              QStringLiteral("a||0|1|0"));
    // This setting and the next belong to a connection, not to the file, so they are asked through
    // db and not through SqliteQuery.
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA busy_timeout")) && query.next());
    EXPECT_EQ(query.value(0).toInt(), 5000);
    ASSERT_TRUE(query.exec(QStringLiteral("PRAGMA synchronous")) && query.next());
    EXPECT_EQ(query.value(0).toInt(), 1) << "NORMAL";
}

// Two instances whose first counts start together create the journal at
// the same moment; both must open it (SQLite does not wait by itself when
// both switch the new file to WAL at once).
TEST_F(JournalDatabaseTest, TwoConnectionsCreatingTheJournalTogetherBothOpenIt)
{
    // A single try may miss the race, so it is run on 40 new files; the first round also has to
    // create the shared folder.
    constexpr int Files = 40;
    for (int file = 0; file < Files; ++file) {
        const QString path = Path(QStringLiteral("together/%1.sqlite").arg(file));
        std::latch ready(2);
        TJournalOpenResult results[2] = {};
        QString errors[2];
        // A Qt SQL connection may be used only in the thread that made it, so each thread builds
        // and destroys its own. Each writes only its own slot of results and errors, and the slots
        // are read after both joins, so no lock is needed.
        const auto open = [&](int which) {
            TJournalDatabase db(QStringLiteral("together-%1").arg(which));
            ready.arrive_and_wait();
            results[which] = db.Open(path);
            errors[which] = db.ErrorText();
        };
        std::thread first(open, 0), second(open, 1);
        // Both joins come before the ASSERT, which returns from the test on failure; destroying a
        // thread that is not yet joined would end the process.
        first.join();
        second.join();
        for (int which : {0, 1})
            ASSERT_EQ(results[which], TJournalOpenResult::Opened)
                << "file " << file << ": " << errors[which].toStdString();
    }
}

TEST_F(JournalDatabaseTest, SchemaHoldsItsRules)
{
    TJournalDatabase db(QStringLiteral("rules"));
    ASSERT_EQ(db.Open(Path()), TJournalOpenResult::Opened) << db.ErrorText().toStdString();
    QSqlQuery query(db.Database());
    ASSERT_TRUE(query.exec(QStringLiteral(
        "INSERT INTO entry (id, uid, direction, start_value, started_at, start_offset) "
        "VALUES (7, 'u', 'up', 0, 1, 0)")));
    ASSERT_TRUE(
        query.exec(QStringLiteral("INSERT INTO interval (entry_id, kind, from_at, to_at, choice) "
                                  "VALUES (7, 'away', 1, 2, 'left-out')")));
    ASSERT_TRUE(query.exec(
        QStringLiteral("INSERT INTO lap (entry_id, number, split, at) VALUES (7, 1, 5, 3)")));

    // Each statement breaks one rule and is valid otherwise, so a refusal points at that rule: the
    // sideways row, for instance, uses the new uid v. The row for entry 8 is refused only with
    // foreign keys switched on, which SQLite by default leaves off for a connection.
    const char *rejected[] = {
        "INSERT INTO entry (uid, direction, start_value, started_at, start_offset) "
        "VALUES ('u', 'up', 0, 1, 0)", // the same uid again
        "INSERT INTO entry (uid, direction, start_value, started_at, start_offset) "
        "VALUES ('v', 'sideways', 0, 1, 0)",
        "UPDATE entry SET ending = 'crashed'",
        "INSERT INTO interval (entry_id, kind, from_at) VALUES (8, 'paused', 1)", // no entry 8
        "INSERT INTO interval (entry_id, kind, from_at) VALUES (7, 'lunch', 1)",
        "INSERT INTO lap (entry_id, number, split, at) VALUES (7, 1, 9, 9)", // lap 1 again
    };
    for (const char *statement : rejected)
        EXPECT_FALSE(query.exec(QString::fromLatin1(statement))) << statement;

    // One interval and one lap exist at this point, so the sum below would be 2 if the delete did
    // not reach them.
    ASSERT_TRUE(query.exec(QStringLiteral("DELETE FROM entry WHERE id = 7")));
    ASSERT_TRUE(query.exec(
        QStringLiteral("SELECT (SELECT count(*) FROM interval) + (SELECT count(*) FROM lap)")));
    ASSERT_TRUE(query.next());
    EXPECT_EQ(query.value(0).toInt(), 0) << "intervals and laps go with their entry";
}

TEST_F(JournalDatabaseTest, ReopeningKeepsEntriesAndLeavesTheVersion)
{
    MakeJournal(Path(), 3);
    for (TJournalDatabase::TMode mode : {TJournalDatabase::ReadWrite, TJournalDatabase::ReadOnly}) {
        TJournalDatabase db(QStringLiteral("again"));
        ASSERT_EQ(db.Open(Path(), mode), TJournalOpenResult::Opened)
            << db.ErrorText().toStdString();
        EXPECT_EQ(TJournalSchema::Version(db.Database()), TJournalSchema::CurrentVersion);
        QSqlQuery query(db.Database());
        ASSERT_TRUE(query.exec(QStringLiteral("SELECT count(*) FROM entry")) && query.next());
        EXPECT_EQ(query.value(0).toInt(), 3);
    }
}

TEST_F(JournalDatabaseTest, ReadOnlyOpeningCreatesNothing)
{
    TJournalDatabase db(QStringLiteral("reader"));
    EXPECT_EQ(db.Open(Path(), TJournalDatabase::ReadOnly), TJournalOpenResult::Unavailable);
    EXPECT_FALSE(QFileInfo::exists(Path()));
    // The topmost missing folder is checked, so its absence proves that no part of the path was
    // made.
    EXPECT_FALSE(QFileInfo::exists(FDir.filePath(QStringLiteral("data"))));
}

TEST_F(JournalDatabaseTest, DamageIsToldApartFromAnUnreachableOrNewerFile)
{
    struct TCase
    {
        const char *Name;
        std::function<void(const QString &)> Prepare;
        TJournalOpenResult Expected;
    };
    const auto garbage = [](const QString &fileName) {
        QByteArray bytes(20000, '\0');
        QRandomGenerator generator(42);
        generator.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
        WriteBytes(fileName, bytes);
    };
    const auto truncated = [this](const QString &fileName) {
        MakeJournal(fileName, 400);
        QFile file(fileName);
        ASSERT_GT(file.size(), 8192);
        ASSERT_TRUE(file.resize(file.size() / 2));
    };
    const auto brokenPage = [this](const QString &fileName) {
        MakeJournal(fileName, 400);
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // Page 3 onwards: the entries' tree pages, written over with nonsense.
        file.seek(2 * 4096);
        // With pages of 4096 bytes counted from 1, offset 8192 is the start of page 3, and the
        // 12288 bytes cover pages 3, 4 and 5. Page 1, with the header and the table list, is
        // untouched.
        file.write(QByteArray(3 * 4096, '\x5a'));
    };
    const auto folder = [](const QString &fileName) {
        QDir().mkpath(fileName + QStringLiteral("/inside"));
    };
    const auto tableMissing = [this](const QString &fileName) {
        MakeJournal(fileName, 1);
        // The file stays a sound database with its version unchanged, so only a look at its tables
        // can tell.
        SqliteQuery(fileName, QStringLiteral("DROP TABLE lap"));
    };
    const auto newer = [this](const QString &fileName) {
        MakeJournal(fileName, 1);
        SqliteQuery(fileName, QStringLiteral("PRAGMA user_version = 2"));
    };
    const auto underAFile = [](const QString &fileName) {
        QDir().mkpath(QFileInfo(fileName).path());
        WriteBytes(QFileInfo(fileName).path() + QStringLiteral("/file"), "x");
    };
    const TCase cases[] = {
        {"random bytes", garbage, TJournalOpenResult::Damaged},
        {"a truncated file", truncated, TJournalOpenResult::Damaged},
        {"a page written over", brokenPage, TJournalOpenResult::Damaged},
        {"a folder in its place", folder, TJournalOpenResult::Damaged},
        {"a table missing", tableMissing, TJournalOpenResult::Damaged},
        {"a newer schema", newer, TJournalOpenResult::NewerVersion},
    };
    int n = 0;
    for (const TCase &c : cases) {
        const QString fileName = Path(QStringLiteral("case%1/journal.sqlite").arg(++n));
        QDir().mkpath(QFileInfo(fileName).path());
        c.Prepare(fileName);
        TJournalDatabase db(QStringLiteral("damaged"));
        EXPECT_EQ(db.Open(fileName), c.Expected) << c.Name << ": " << db.ErrorText().toStdString();
        EXPECT_FALSE(db.IsOpen()) << c.Name;
        EXPECT_FALSE(db.ErrorText().isEmpty()) << c.Name;
    }
    const QString unreachable = Path(QStringLiteral("case0/file/journal.sqlite"));
    // Chopping turns .../case0/file/journal.sqlite into .../case0, and the added name gives
    // .../case0/journal.sqlite. underAFile then writes .../case0/file as a plain file, so nothing
    // can be created below it.
    underAFile(unreachable.chopped(QStringLiteral("/file/journal.sqlite").size()) +
               QStringLiteral("/journal.sqlite"));
    TJournalDatabase db(QStringLiteral("unreachable"));
    EXPECT_EQ(db.Open(unreachable), TJournalOpenResult::Unavailable)
        << db.ErrorText().toStdString();
}

TEST_F(JournalDatabaseTest, DamagedJournalMovesAsideWithItsWalAndANewOneStarts)
{
    // Every case starts with something already at the .bad path: a file in the first two, a folder
    // in the third. The kinds matter because a plain rename cannot put a file over a folder or a
    // folder over a file.
    struct TCase
    {
        const char *Name;
        bool Folder;
        bool OlderCopyIsFolder;
    } cases[] = {
        {"a file, no older copy", false, false},
        {"a folder over an older copy", true, false},
        {"a file over an older copy that is a folder", false, true},
    };
    int n = 0;
    for (const TCase &c : cases) {
        const QString fileName = Path(QStringLiteral("aside%1/journal.sqlite").arg(++n));
        QDir().mkpath(QFileInfo(fileName).path());
        if (c.Folder)
            QDir().mkpath(fileName + QStringLiteral("/inside"));
        else
            WriteBytes(fileName, "not a database at all, but the user's bytes");
        WriteBytes(fileName + QStringLiteral("-wal"), "stale wal");
        if (c.OlderCopyIsFolder)
            QDir().mkpath(fileName + QStringLiteral(".bad/old"));
        else
            WriteBytes(fileName + QStringLiteral(".bad"), "older copy");

        TJournalDatabase db(QStringLiteral("aside"));
        ASSERT_EQ(db.Open(fileName), TJournalOpenResult::Damaged) << c.Name;
        QString error;
        EXPECT_EQ(TJournalDatabase::MoveAside(fileName, error), fileName + QStringLiteral(".bad"))
            << c.Name << ": " << error.toStdString();
        // The old WAL never meets the new journal (SQLite may have dropped it).
        EXPECT_FALSE(QFileInfo::exists(fileName + QStringLiteral("-wal"))) << c.Name;
        if (c.Folder) {
            EXPECT_TRUE(QFileInfo::exists(fileName + QStringLiteral(".bad/inside"))) << c.Name;
        } else {
            // The older copy held other bytes, so matching these proves that the journal was moved
            // whole and took its place.
            QFile copy(fileName + QStringLiteral(".bad"));
            EXPECT_TRUE(copy.open(QIODevice::ReadOnly) &&
                        copy.readAll() == "not a database at all, but the user's bytes")
                << c.Name;
        }
        // The same object is used again after its failed Open; with the path cleared it has to
        // start a new journal.
        EXPECT_EQ(db.Open(fileName), TJournalOpenResult::Opened) << c.Name;
    }
}

} // namespace
