/*
 * Changes stored entries with parameterised SQL over one held connection. Renaming and setting a
 * note are single UPDATE statements; deleting and recounting a gap touch several rows, so they run
 * inside a TJournalTransaction that must reach Commit. JournalQuery prepares and runs the
 * statements, and the connection must stay open while the object is in use.
 */
#include "journal/JournalEdit.h"

#include "journal/JournalQuery.h"
#include "journal/JournalSql.h"

#include <QSqlQuery>
#include <QVariant>

TJournalEdit::TJournalEdit(QSqlDatabase database) : FDatabase(std::move(database)) {}

// Nothing here tells the caller whether an entry had this id: an UPDATE that matches no row is no
// SQL error.
void TJournalEdit::Rename(qint64 entryId, const QString &name)
{
    QSqlQuery query(FDatabase);
    JournalQuery::Prepare(query, QStringLiteral("UPDATE entry SET name = :name WHERE id = :id"));
    query.bindValue(QStringLiteral(":name"), name);
    query.bindValue(QStringLiteral(":id"), entryId);
    JournalQuery::Execute(query);
}

void TJournalEdit::SetNote(qint64 entryId, const QString &note)
{
    QSqlQuery query(FDatabase);
    JournalQuery::Prepare(query, QStringLiteral("UPDATE entry SET note = :note WHERE id = :id"));
    query.bindValue(QStringLiteral(":note"), note);
    query.bindValue(QStringLiteral(":id"), entryId);
    JournalQuery::Execute(query);
}

void TJournalEdit::Delete(const QList<qint64> &entryIds)
{
    TJournalTransaction transaction(FDatabase);
    QSqlQuery query(FDatabase);
    // The intervals and laps go with their entry (ON DELETE CASCADE); they
    // are removed here too, so a connection without foreign keys leaves none.
    for (const char *sql :
         {"DELETE FROM interval WHERE entry_id = :id", "DELETE FROM lap WHERE entry_id = :id",
          "DELETE FROM entry WHERE id = :id"}) {
        // Prepared once and run for each id, so the child rows of the whole list are gone before
        // the first entry row is deleted.
        JournalQuery::Prepare(query, QLatin1String(sql));
        for (const qint64 id : entryIds) {
            query.bindValue(QStringLiteral(":id"), id);
            JournalQuery::Execute(query);
        }
    }
    transaction.Commit();
}

bool TJournalEdit::SetAwayCounted(qint64 intervalId, bool counted)
{
    const QString from = counted ? QStringLiteral("left-out") : QStringLiteral("counted");
    const QString to = counted ? QStringLiteral("counted") : QStringLiteral("left-out");
    TJournalTransaction transaction(FDatabase);
    QSqlQuery query(FDatabase);
    // The WHERE clause is the guard: an open interval, one of another kind or one already in the
    // wanted state gives no row, so a repeated call cannot add the seconds twice. The division
    // drops part seconds: 90,500 ms gives 90.
    JournalQuery::Prepare(query,
                          QStringLiteral("SELECT entry_id, (to_at - from_at) / 1000 FROM interval "
                                         "WHERE id = :id AND kind IN ('away', 'asleep') "
                                         "AND choice = :from AND to_at IS NOT NULL"));
    query.bindValue(QStringLiteral(":id"), intervalId);
    query.bindValue(QStringLiteral(":from"), from);
    JournalQuery::Execute(query);
    if (!query.next())
        return false;
    const qint64 entryId = query.value(0).toLongLong();
    const qint64 seconds = query.value(1).toLongLong();
    query.finish();

    JournalQuery::Prepare(query, QStringLiteral("UPDATE interval SET choice = :to WHERE id = :id"));
    query.bindValue(QStringLiteral(":to"), to);
    query.bindValue(QStringLiteral(":id"), intervalId);
    JournalQuery::Execute(query);
    // With 600 counted and a gap of 90 s, counting it gives 690 and leaving it out gives 600
    // again; MAX keeps the sum from going below zero.
    JournalQuery::Prepare(query,
                          QStringLiteral("UPDATE entry SET counted = MAX(0, counted + :delta) "
                                         "WHERE id = :id"));
    query.bindValue(QStringLiteral(":delta"), counted ? seconds : -seconds);
    query.bindValue(QStringLiteral(":id"), entryId);
    JournalQuery::Execute(query);
    transaction.Commit();
    return true;
}
