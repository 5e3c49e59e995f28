#include "JournalFixture.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {
int NextConnection = 0;

void Exec(QSqlQuery &query)
{
    if (!query.exec())
        throw std::runtime_error(query.lastError().text().toStdString());
}
} // namespace

void TJournalFixture::CreateSchema(QSqlDatabase database)
{
    QSqlQuery query(database);
    for (const char *sql :
         {"PRAGMA journal_mode=WAL", "PRAGMA foreign_keys=ON",
          "CREATE TABLE entry (id INTEGER PRIMARY KEY, uid TEXT NOT NULL UNIQUE,"
          " name TEXT NOT NULL DEFAULT '', preset TEXT NOT NULL DEFAULT '',"
          " routine TEXT NOT NULL DEFAULT '', note TEXT NOT NULL DEFAULT '',"
          " direction TEXT NOT NULL CHECK (direction IN ('up','down')),"
          " start_value INTEGER NOT NULL, started_at INTEGER NOT NULL,"
          " start_offset INTEGER NOT NULL, ended_at INTEGER, end_offset INTEGER,"
          " counted INTEGER NOT NULL DEFAULT 0,"
          " ending TEXT CHECK (ending IN ('stopped','zero','closed')),"
          " resumed INTEGER NOT NULL DEFAULT 0)",
          "CREATE INDEX entry_started ON entry(started_at)",
          "CREATE TABLE interval (id INTEGER PRIMARY KEY,"
          " entry_id INTEGER NOT NULL REFERENCES entry(id) ON DELETE CASCADE,"
          " kind TEXT NOT NULL CHECK (kind IN ('counted','paused','away','asleep')),"
          " from_at INTEGER NOT NULL, to_at INTEGER,"
          " choice TEXT CHECK (choice IN ('left-out','counted')))",
          "CREATE INDEX interval_entry ON interval(entry_id)",
          "CREATE TABLE lap (entry_id INTEGER NOT NULL REFERENCES entry(id) ON DELETE CASCADE,"
          " number INTEGER NOT NULL, split INTEGER NOT NULL, at INTEGER NOT NULL,"
          " PRIMARY KEY (entry_id, number))",
          "PRAGMA user_version=1"}) {
        if (!query.exec(QLatin1String(sql)))
            throw std::runtime_error(query.lastError().text().toStdString());
    }
}

TJournalFixture::TJournalFixture()
    : FPath(FDir.filePath(QStringLiteral("journal.sqlite"))),
      FConnection(QStringLiteral("fixture-%1").arg(++NextConnection))
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FConnection);
    database.setDatabaseName(FPath);
    if (!database.open())
        throw std::runtime_error(database.lastError().text().toStdString());
    CreateSchema(database);
}

TJournalFixture::~TJournalFixture()
{
    QSqlDatabase::database(FConnection, false).close();
    QSqlDatabase::removeDatabase(FConnection);
}

QSqlDatabase TJournalFixture::Database() const
{
    return QSqlDatabase::database(FConnection);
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
    query.exec(QStringLiteral("SELECT COUNT(*) FROM ") + table);
    query.next();
    return query.value(0).toInt();
}
