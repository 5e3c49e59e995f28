#include "JournalFixture.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>
#include <stdexcept>

namespace {
int NextConnection = 0;

void Exec(QSqlQuery &query)
{
    if (!query.exec())
        throw std::runtime_error(query.lastError().text().toStdString());
}
} // namespace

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
