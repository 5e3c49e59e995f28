/*
 * Gives tests a real journal in a temporary folder and fills it by direct SQL. The constructor
 * opens the file or throws, so a fixture that exists has an open database. AddEntry returns the
 * row id that AddInterval and AddLap need, so entries come first. Failed inserts throw, which
 * stops a test at the step that went wrong.
 */
#include "JournalFixture.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <stdexcept>

namespace {
// Gives each fixture its own connection name, since tests hold two at once and Qt replaces a
// connection when its name is added again.
int NextConnection = 0;

void Exec(QSqlQuery &query)
{
    if (!query.exec())
        throw std::runtime_error(query.lastError().text().toStdString());
}
} // namespace

// Members are built in the order the class declares them, so FDir has to stand before FPath, which
// is made from it.
TJournalFixture::TJournalFixture()
    : FPath(FDir.filePath(QStringLiteral("journal.sqlite"))),
      FJournal(QStringLiteral("fixture-%1").arg(++NextConnection))
{
    if (FJournal.Open(FPath) != TJournalOpenResult::Opened)
        throw std::runtime_error(FJournal.ErrorText().toStdString());
}

TJournalFixture::~TJournalFixture() = default;

QSqlDatabase TJournalFixture::Database() const
{
    return FJournal.Database();
}

qint64 TJournalFixture::AddEntry(const QString &name, qint64 startedAt, int offset,
                                 std::optional<qint64> endedAt, qint64 counted,
                                 const QString &ending, const QString &direction)
{
    QSqlQuery query(Database());
    query.prepare(QStringLiteral(
        "INSERT INTO entry (uid, name, note, direction, start_value, started_at, start_offset,"
        " ended_at, end_offset, counted, ending) VALUES (?, ?, '', ?, 0, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(QUuid::createUuid().toString(QUuid::WithoutBraces));
    query.addBindValue(name);
    query.addBindValue(direction);
    query.addBindValue(startedAt);
    query.addBindValue(offset);
    // Without an end time, ended_at, end_offset and ending are all NULL, and the ending passed in
    // is not used. Values are bound by position, so their order must follow the question marks.
    query.addBindValue(endedAt ? QVariant(*endedAt) : QVariant());
    query.addBindValue(endedAt ? QVariant(offset) : QVariant());
    query.addBindValue(counted);
    query.addBindValue(endedAt ? QVariant(ending) : QVariant());
    Exec(query);
    return query.lastInsertId().toLongLong();
}

qint64 TJournalFixture::AddInterval(qint64 entryId, const QString &kind, qint64 from,
                                    std::optional<qint64> to, const QString &choice)
{
    QSqlQuery query(Database());
    query.prepare(QStringLiteral(
        "INSERT INTO interval (entry_id, kind, from_at, to_at, choice) VALUES (?, ?, ?, ?, ?)"));
    query.addBindValue(entryId);
    query.addBindValue(kind);
    query.addBindValue(from);
    query.addBindValue(to ? QVariant(*to) : QVariant());
    query.addBindValue(choice.isEmpty() ? QVariant() : QVariant(choice));
    Exec(query);
    return query.lastInsertId().toLongLong();
}

void TJournalFixture::AddLap(qint64 entryId, int number, qint64 split, qint64 at)
{
    QSqlQuery query(Database());
    query.prepare(
        QStringLiteral("INSERT INTO lap (entry_id, number, split, at) VALUES (?, ?, ?, ?)"));
    query.addBindValue(entryId);
    query.addBindValue(number);
    query.addBindValue(split);
    query.addBindValue(at);
    Exec(query);
}

int TJournalFixture::Count(const QString &table) const
{
    QSqlQuery query(Database());
    // A table name cannot be bound as a value, so it is joined to the text. A failed query gives
    // 0, just as an empty table does, so the name must be exact.
    query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table);
    query.next();
    return query.value(0).toInt();
}

void AddManyCounts(QSqlDatabase db, int count)
{
    QSqlQuery query(db);
    const auto run = [&query](const QString &sql) {
        if (!query.exec(sql))
            throw std::runtime_error(query.lastError().text().toStdString());
    };
    // Takes the write lock at once, so no other connection can add entries between reading the
    // highest id and inserting.
    run(QStringLiteral("BEGIN IMMEDIATE"));
    run(QStringLiteral("SELECT coalesce(max(id), 0) FROM entry"));
    const qint64 before = query.next() ? query.value(0).toLongLong() : 0;
    // The recursive part counts from 1 to count, giving entries 30 minutes apart that last 25
    // minutes: the first starts at 1700001800000 and ends at 1700003300000. Its first row does not
    // depend on the limit, so a count of 0 still adds one entry.
    query.prepare(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
        "INSERT INTO entry (uid, name, direction, start_value, started_at, start_offset, "
        "ended_at, end_offset, counted, ending) "
        "SELECT lower(hex(randomblob(16))), 'Work', 'up', 0, 1700000000000 + i * 1800000, 3600, "
        "1700000000000 + i * 1800000 + 1500000, 3600, 1200, 'stopped' FROM n"));
    query.addBindValue(count);
    if (!query.exec())
        throw std::runtime_error(query.lastError().text().toStdString());
    // Only entries above the old highest id get intervals. Three of 500000 ms, at 0, 500000 and
    // 1000000, fill the entry's 1500000 ms without a gap.
    query.prepare(
        QStringLiteral("INSERT INTO interval (entry_id, kind, from_at, to_at, choice) "
                       "SELECT id, k.kind, started_at + k.o, started_at + k.o + 500000, k.c "
                       "FROM entry, (SELECT 'counted' AS kind, 0 AS o, NULL AS c "
                       "UNION ALL SELECT 'paused', 500000, NULL "
                       "UNION ALL SELECT 'away', 1000000, 'left-out') AS k WHERE id > ?"));
    query.addBindValue(before);
    if (!query.exec())
        throw std::runtime_error(query.lastError().text().toStdString());
    run(QStringLiteral("COMMIT"));
    // A checkpoint cannot run inside a transaction, so it follows the COMMIT.
    run(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}
