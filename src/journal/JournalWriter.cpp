/*
 * Writes the events of a count to the journal, in the order they came. Begin, Continue, Change,
 * MarkLastAway, Lap and End each wrap their SQL in a function and hand it to Add, which queues it
 * and tries Flush at once. Flush runs the queue from the front, one transaction per event, once
 * the database is open and not held. The functions may therefore run long after the call: they
 * hold copies of their arguments and look the entry's id up by uid when they run.
 */
#include "journal/JournalWriter.h"

#include "journal/JournalDatabase.h"
#include "journal/JournalError.h"
#include "journal/JournalSql.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

// Failures that pass: a full disk, a lock held past the busy time-out, an
// input/output error, a file that cannot be opened or written for now.
bool MayPass(int sqliteCode)
{
    // A code not listed here makes Flush drop the event, so a failure that can clear up by itself
    // belongs in this list.
    constexpr int Busy = 5, Locked = 6, ReadOnly = 8, IoError = 10, Full = 13, CantOpen = 14;
    for (int code : {Busy, Locked, ReadOnly, IoError, Full, CantOpen})
        if (sqliteCode == code)
            return true;
    return false;
}

// The id of the entry with this uid; raises when it is not there.
qint64 IdOf(QSqlDatabase &db, const QString &uid)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT id FROM entry WHERE uid = ?"));
    query.addBindValue(uid);
    JournalExec(query);
    if (!query.next())
        throw EJournalError(QStringLiteral("The journal has no entry %1.").arg(uid));
    return query.value(0).toLongLong();
}

// The max guards against a clock set back: an interval from 5000 closed at 4000 ends at 5000, with
// no length rather than a negative one. Nothing changes when no interval is open.
void CloseOpenInterval(QSqlDatabase &db, qint64 entryId, qint64 atMs)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("UPDATE interval SET to_at = max(from_at, ?) "
                                 "WHERE entry_id = ? AND to_at IS NULL"));
    query.addBindValue(atMs);
    query.addBindValue(entryId);
    JournalExec(query);
}

// The caller closes the interval before it first, so that an entry has one open interval at a
// time.
void OpenInterval(QSqlDatabase &db, qint64 entryId, const QString &kind, qint64 atMs)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("INSERT INTO interval (entry_id, kind, from_at, choice) "
                                 "VALUES (?, ?, ?, ?)"));
    query.addBindValue(entryId);
    query.addBindValue(kind);
    query.addBindValue(atMs);
    const bool away = kind == QLatin1String("away") || kind == QLatin1String("asleep");
    // Time away counts as left out until MarkLastAway says otherwise; the other kinds have no
    // choice and store NULL.
    query.addBindValue(away ? QVariant(QStringLiteral("left-out")) : QVariant());
    JournalExec(query);
}

void SetCounted(QSqlDatabase &db, qint64 entryId, qint64 counted)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("UPDATE entry SET counted = ? WHERE id = ?"));
    query.addBindValue(counted);
    query.addBindValue(entryId);
    JournalExec(query);
}

} // namespace

// The error can be ignored here: Flush keeps it in FLastError, and an event that failed for a
// passing reason stays queued for the next try.
void TJournalWriter::Add(TEvent event)
{
    FPending.push_back(std::move(event));
    QString ignored;
    Flush(ignored);
}

// The uid is UNIQUE in the schema, so a second Begin with the same one fails as a constraint
// error, which is not a passing failure, and is dropped.
void TJournalWriter::Begin(const TJournalEntryStart &start)
{
    Add([start](QSqlDatabase &db) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral(
            "INSERT INTO entry (uid, name, preset, routine, direction, start_value, started_at, "
            "start_offset) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
        query.addBindValue(start.Uid);
        // A null QString would bind as NULL.
        query.addBindValue(start.Name.isNull() ? QStringLiteral("") : start.Name);
        query.addBindValue(start.Preset.isNull() ? QStringLiteral("") : start.Preset);
        query.addBindValue(start.Routine.isNull() ? QStringLiteral("") : start.Routine);
        query.addBindValue(start.CountDown ? QStringLiteral("down") : QStringLiteral("up"));
        query.addBindValue(start.StartValue);
        query.addBindValue(start.Started.AtMs);
        query.addBindValue(start.Started.OffsetSeconds);
        JournalExec(query);
        // The entry's id comes from the INSERT just run; both rows share one transaction, so an
        // entry is not stored without its first interval.
        OpenInterval(db, query.lastInsertId().toLongLong(), QStringLiteral("counted"),
                     start.Started.AtMs);
    });
}

void TJournalWriter::Continue(const QString &uid, const QString &kind, qint64 counted,
                              TJournalTime at)
{
    Add([=](QSqlDatabase &db) {
        const qint64 id = IdOf(db, uid);
        QSqlQuery query(db);
        // The interval open at the kill ends after the seconds it counted
        // since the entry's last event; the time the program was gone is
        // in no interval.
        query.prepare(QStringLiteral(
            "UPDATE interval SET to_at = from_at + 1000 * max(0, ? - "
            "(SELECT counted FROM entry WHERE id = ?)) WHERE entry_id = ? AND to_at IS NULL"));
        // With from_at 1000000, 40 seconds stored and 100 counted now, to_at is 1000000 + 1000 *
        // 60 = 1060000. A count below the stored one gives from_at itself.
        query.addBindValue(counted);
        query.addBindValue(id);
        query.addBindValue(id);
        JournalExec(query);
        // Must follow the update above, which still needs the old counted to find the difference.
        query.prepare(
            QStringLiteral("UPDATE entry SET resumed = resumed + 1, counted = ? WHERE id = ?"));
        query.addBindValue(counted);
        query.addBindValue(id);
        JournalExec(query);
        OpenInterval(db, id, kind, at.AtMs);
    });
}

void TJournalWriter::Change(const QString &uid, const QString &kind, qint64 counted,
                            TJournalTime at)
{
    Add([=](QSqlDatabase &db) {
        const qint64 id = IdOf(db, uid);
        // Closing comes first, as it ends whatever interval is open and would end the new one too.
        // Both use the same moment, so the time between two kinds is not lost.
        CloseOpenInterval(db, id, at.AtMs);
        OpenInterval(db, id, kind, at.AtMs);
        SetCounted(db, id, counted);
    });
}

// Changes the latest time away, whether still open or closed; the higher id wins between equal
// starts. The coalesce keeps the stored kind when the event brings none. Without any time away the
// inner SELECT gives NULL and no row is changed.
void TJournalWriter::MarkLastAway(const QString &uid, const QString &kind, const QString &choice)
{
    Add([=](QSqlDatabase &db) {
        QSqlQuery query(db);
        query.prepare(QStringLiteral(
            "UPDATE interval SET kind = coalesce(nullif(?, ''), kind), choice = ? WHERE id = "
            "(SELECT id FROM interval WHERE entry_id = ? AND kind IN ('away', 'asleep') "
            "ORDER BY from_at DESC, id DESC LIMIT 1)"));
        query.addBindValue(kind);
        query.addBindValue(choice);
        query.addBindValue(IdOf(db, uid));
        JournalExec(query);
    });
}

// Laps are keyed by entry and number, so a repeated number leaves the first split and time in
// place.
void TJournalWriter::Lap(const QString &uid, int number, qint64 split, TJournalTime at)
{
    Add([=](QSqlDatabase &db) {
        QSqlQuery query(db);
        // A lap restored with a resumed count is there already.
        query.prepare(QStringLiteral(
            "INSERT OR IGNORE INTO lap (entry_id, number, split, at) VALUES (?, ?, ?, ?)"));
        query.addBindValue(IdOf(db, uid));
        query.addBindValue(number);
        query.addBindValue(split);
        query.addBindValue(at.AtMs);
        JournalExec(query);
    });
}

void TJournalWriter::End(const QString &uid, const QString &ending, qint64 counted, TJournalTime at)
{
    Add([=](QSqlDatabase &db) {
        const qint64 id = IdOf(db, uid);
        // The last interval is closed at the same moment as the entry, so none stays open in an
        // ended entry.
        CloseOpenInterval(db, id, at.AtMs);
        QSqlQuery query(db);
        query.prepare(QStringLiteral("UPDATE entry SET ended_at = ?, end_offset = ?, ending = ?, "
                                     "counted = ? WHERE id = ?"));
        query.addBindValue(at.AtMs);
        query.addBindValue(at.OffsetSeconds);
        query.addBindValue(ending);
        query.addBindValue(counted);
        query.addBindValue(id);
        JournalExec(query);
    });
}

bool TJournalWriter::Flush(QString &error)
{
    // Nothing can be written now: the answer is true only if nothing waits, and error tells the
    // last failure.
    if (!FDb || !FDb->IsOpen() || FHeld) {
        error = FLastError;
        return FPending.empty();
    }
    bool dropped = false;
    while (!FPending.empty()) {
        try {
            TJournalTransaction transaction(FDb->Database());
            // The event leaves the queue only after Commit, so a failure on the way rolls back its
            // rows and keeps it at the front.
            FPending.front()(FDb->Database());
            transaction.Commit();
        } catch (const EJournalError &failure) {
            FLastError = error = failure.Message();
            FLastSqliteCode = failure.SqliteCode();
            // Stops at the first passing failure instead of trying the later events, which may
            // need this one: a Change finds no entry before its Begin is written.
            if (MayPass(failure.SqliteCode()))
                return false;
            // An event that can never be written (its entry is gone: the
            // user deleted it) is dropped rather than blocking those after.
            FPending.pop_front();
            dropped = true;
            continue;
        }
        FPending.pop_front();
    }
    // The queue is empty, but an event was lost: the caller is told so, and FLastError keeps the
    // reason until a later pass succeeds.
    if (dropped)
        return false;
    FLastError.clear();
    FLastSqliteCode = 0;
    return true;
}

// Gives 0 alike for a closed database, an entry not written yet and a failed query, and does not
// raise.
qint64 TJournalWriter::EntryId(const QString &uid) const
{
    if (!FDb || !FDb->IsOpen() || uid.isEmpty())
        return 0;
    QSqlQuery query(FDb->Database());
    query.prepare(QStringLiteral("SELECT id FROM entry WHERE uid = ?"));
    query.addBindValue(uid);
    return query.exec() && query.next() ? query.value(0).toLongLong() : 0;
}

// Looks for an unfinished entry of the same direction that started within a second either way: for
// 50000 that is 49000 to 51000, ends included, and the nearest wins. An empty answer means none
// was found or the query failed; startValue is then left untouched.
QString TJournalWriter::FindOpenEntry(qint64 startedAtMs, bool countDown, qint64 &startValue) const
{
    if (!FDb || !FDb->IsOpen())
        return {};
    QSqlQuery query(FDb->Database());
    query.prepare(QStringLiteral(
        "SELECT uid, start_value FROM entry WHERE ended_at IS NULL AND direction = ? "
        "AND started_at BETWEEN ? AND ? ORDER BY abs(started_at - ?) LIMIT 1"));
    query.addBindValue(countDown ? QStringLiteral("down") : QStringLiteral("up"));
    query.addBindValue(startedAtMs - 1000);
    query.addBindValue(startedAtMs + 1000);
    query.addBindValue(startedAtMs);
    if (!query.exec() || !query.next())
        return {};
    startValue = query.value(1).toLongLong();
    return query.value(0).toString();
}
