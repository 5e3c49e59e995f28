/*
 * Reads journal rows into plain records by assembling SQL from shared pieces. WhereClause writes
 * the filter's conditions with named placeholders, JournalQuery::Prepare compiles the statement,
 * BindFilter supplies the values, and EntryFrom or a loop reads the columns by position. That
 * order matters, as values can be bound only to a prepared statement. Details and Totals run
 * several statements over the same filter and join their rows in memory through a hash from key to
 * list position.
 */
#include "journal/JournalReader.h"

#include "journal/JournalQuery.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace {

// The paused and away seconds of the entry e, summed per interval in whole
// seconds (as counting an away interval moves them).
const char *const DerivedColumns =
    "COALESCE((SELECT SUM((i.to_at - i.from_at) / 1000) FROM interval i"
    "  WHERE i.entry_id = e.id AND i.kind = 'paused' AND i.to_at IS NOT NULL), 0),"
    "COALESCE((SELECT SUM((i.to_at - i.from_at) / 1000) FROM interval i"
    "  WHERE i.entry_id = e.id AND i.kind IN ('away', 'asleep') AND i.choice = 'left-out'"
    "  AND i.to_at IS NOT NULL), 0)";

// The order is a contract with EntryFrom, which reads by index: these are columns 0 to 14, and
// DerivedColumns follows as 15 and 16. The trailing comma joins the two lists, so a column added
// here shifts the derived ones.
const char *const EntryColumns =
    "e.id, e.uid, e.name, e.preset, e.routine, e.note, e.direction, e.start_value,"
    " e.started_at, e.start_offset, e.ended_at, e.end_offset, e.counted, e.ending, e.resumed, ";

// The query must already stand on a row of a SELECT of EntryColumns followed by DerivedColumns.
TJournalEntry EntryFrom(const QSqlQuery &query)
{
    TJournalEntry entry;
    entry.Id = query.value(0).toLongLong();
    entry.Uid = query.value(1).toString();
    entry.Name = query.value(2).toString();
    entry.Preset = query.value(3).toString();
    entry.Routine = query.value(4).toString();
    entry.Note = query.value(5).toString();
    entry.Direction = query.value(6).toString();
    entry.StartValue = query.value(7).toLongLong();
    entry.StartedAt = query.value(8).toLongLong();
    entry.StartOffset = query.value(9).toInt();
    // A NULL end is left out rather than read as 0, which would look like an end at the epoch.
    if (!query.value(10).isNull())
        entry.EndedAt = query.value(10).toLongLong();
    entry.EndOffset = query.value(11).toInt();
    entry.Counted = query.value(12).toLongLong();
    entry.Ending = query.value(13).toString();
    entry.Resumed = query.value(14).toInt();
    entry.Paused = query.value(15).toLongLong();
    entry.Away = query.value(16).toLongLong();
    return entry;
}

// The WHERE clause of a filter over the entry table named e.
QString WhereClause(const TJournalFilter &filter)
{
    // An entry belongs to a range by its start alone, with From included and To excluded. Ranges
    // that meet at one moment therefore never share an entry, and an entry that runs on past To
    // still counts in full.
    QStringList parts;
    if (filter.From)
        parts += QStringLiteral("e.started_at >= :from");
    if (filter.To)
        parts += QStringLiteral("e.started_at < :to");
    // Using instr rather than LIKE keeps % and _ in a searched name as ordinary characters. Both
    // NOCASE and SQLite's built-in lower() fold only ASCII letters.
    if (!filter.Name.isEmpty())
        parts += filter.NameMatch == TJournalFilter::nmExact
                     ? QStringLiteral("e.name = :name COLLATE NOCASE")
                     : QStringLiteral("instr(lower(e.name), lower(:name)) > 0");
    return parts.isEmpty() ? QString()
                           : QStringLiteral(" WHERE ") + parts.join(QLatin1String(" AND "));
}

// Tests the same three conditions as WhereClause, so each placeholder written there gets its
// value. A new condition has to be added to both.
void BindFilter(QSqlQuery &query, const TJournalFilter &filter)
{
    if (filter.From)
        query.bindValue(QStringLiteral(":from"), *filter.From);
    if (filter.To)
        query.bindValue(QStringLiteral(":to"), *filter.To);
    if (!filter.Name.isEmpty())
        query.bindValue(QStringLiteral(":name"), filter.Name);
}

// Returns an SQL expression, not a key. Totals puts the same one into both of its statements,
// which is what makes their keys comparable.
QString GroupKey(TJournalGrouping grouping)
{
    // The entry's local time at its start, in seconds since the epoch.
    const QString local = QStringLiteral("(e.started_at / 1000 + e.start_offset), 'unixepoch'");
    switch (grouping) {
    case TJournalGrouping::ByName:
        return QStringLiteral("e.name");
    // With started_at 82800000 and an offset of 7200, the sum is 90000 seconds, so an entry begun
    // at 23:00 UTC on 1970-01-01 falls on 1970-01-02, its local day.
    case TJournalGrouping::ByDay:
        return QStringLiteral("date(%1)").arg(local);
    // Thursday 1970-01-01 goes on to Sunday 1970-01-04 and back to Monday 1969-12-29, the key of
    // the whole week.
    case TJournalGrouping::ByWeek:
        // 'weekday 0' goes on to Sunday (or stays there); six days back is Monday.
        return QStringLiteral("date(%1, 'weekday 0', '-6 days')").arg(local);
    // QString::arg replaces only a % followed by a digit, so %Y and %m reach strftime untouched.
    case TJournalGrouping::ByMonth:
        return QStringLiteral("strftime('%Y-%m', %1)").arg(local);
    }
    // Reached only by a value outside the enumeration.
    return QString();
}

} // namespace

TJournalReader::TJournalReader(QSqlDatabase database) : FDatabase(std::move(database)) {}

// A limit of 0 or less means no limit, and the offset is then ignored.
QList<TJournalEntry> TJournalReader::Entries(const TJournalFilter &filter, qsizetype limit,
                                             qsizetype offset) const
{
    QSqlQuery query(FDatabase);
    query.setForwardOnly(true);
    // The id settles the order of entries with the same start, so that consecutive pages neither
    // repeat nor drop one of them.
    JournalQuery::Prepare(
        query, QLatin1String("SELECT ") + QLatin1String(EntryColumns) +
                   QLatin1String(DerivedColumns) + QLatin1String(" FROM entry e") +
                   WhereClause(filter) + QLatin1String(" ORDER BY e.started_at DESC, e.id DESC") +
                   (limit > 0 ? QLatin1String(" LIMIT :limit OFFSET :offset") : QLatin1String()));
    BindFilter(query, filter);
    // These two placeholders exist only in the limited form of the statement.
    if (limit > 0) {
        query.bindValue(QStringLiteral(":limit"), qint64(limit));
        query.bindValue(QStringLiteral(":offset"), qint64(offset));
    }
    JournalQuery::Execute(query);
    QList<TJournalEntry> entries;
    while (query.next())
        entries.append(EntryFrom(query));
    return entries;
}

// An empty result means that no such row exists; a failed query throws instead.
std::optional<TJournalEntry> TJournalReader::Entry(qint64 id) const
{
    QSqlQuery query(FDatabase);
    JournalQuery::Prepare(query, QLatin1String("SELECT ") + QLatin1String(EntryColumns) +
                                     QLatin1String(DerivedColumns) +
                                     QLatin1String(" FROM entry e WHERE e.id = :id"));
    query.bindValue(QStringLiteral(":id"), id);
    JournalQuery::Execute(query);
    if (!query.next())
        return std::nullopt;
    return EntryFrom(query);
}

QList<TJournalInterval> TJournalReader::Intervals(qint64 entryId) const
{
    QSqlQuery query(FDatabase);
    query.setForwardOnly(true);
    JournalQuery::Prepare(query,
                          QStringLiteral("SELECT id, kind, from_at, to_at, choice FROM "
                                         "interval WHERE entry_id = :id ORDER BY from_at, id"));
    query.bindValue(QStringLiteral(":id"), entryId);
    JournalQuery::Execute(query);
    QList<TJournalInterval> intervals;
    while (query.next()) {
        TJournalInterval interval;
        interval.Id = query.value(0).toLongLong();
        interval.Kind = query.value(1).toString();
        interval.From = query.value(2).toLongLong();
        // A NULL to_at marks an interval without an end. To is left alone then, and the sums in
        // this file pass over such intervals.
        if (!query.value(3).isNull())
            interval.To = query.value(3).toLongLong();
        interval.Choice = query.value(4).toString();
        intervals.append(interval);
    }
    return intervals;
}

QList<TJournalLap> TJournalReader::Laps(qint64 entryId) const
{
    QSqlQuery query(FDatabase);
    query.setForwardOnly(true);
    JournalQuery::Prepare(
        query,
        QStringLiteral("SELECT number, split, at FROM lap WHERE entry_id = :id ORDER BY number"));
    query.bindValue(QStringLiteral(":id"), entryId);
    JournalQuery::Execute(query);
    QList<TJournalLap> laps;
    while (query.next())
        laps.append(
            {query.value(0).toInt(), query.value(1).toLongLong(), query.value(2).toLongLong()});
    return laps;
}

// Runs three statements however many entries match, instead of two more for each entry.
QList<TJournalEntryDetail> TJournalReader::Details(const TJournalFilter &filter) const
{
    QList<TJournalEntryDetail> details;
    // Maps an entry's id to its position in details, so the list must not be reordered while the
    // later loops use it.
    QHash<qint64, qsizetype> indexOf;
    for (const TJournalEntry &entry : Entries(filter)) {
        indexOf.insert(entry.Id, details.size());
        details.append({entry, {}, {}});
    }
    if (details.isEmpty())
        return details;

    // Repeats the filter as a subquery, placeholders included, which is why BindFilter is called
    // again for each of the two statements below.
    const QString inRange = QLatin1String(" WHERE entry_id IN (SELECT e.id FROM entry e") +
                            WhereClause(filter) + QLatin1Char(')');
    QSqlQuery intervals(FDatabase);
    intervals.setForwardOnly(true);
    // Rows are appended as they arrive, so sorting by from_at within an entry gives each list its
    // order.
    JournalQuery::Prepare(intervals,
                          QLatin1String("SELECT entry_id, id, kind, from_at, to_at, choice "
                                        "FROM interval") +
                              inRange + QLatin1String(" ORDER BY entry_id, from_at, id"));
    BindFilter(intervals, filter);
    JournalQuery::Execute(intervals);
    while (intervals.next()) {
        TJournalInterval interval;
        interval.Id = intervals.value(1).toLongLong();
        interval.Kind = intervals.value(2).toString();
        interval.From = intervals.value(3).toLongLong();
        if (!intervals.value(4).isNull())
            interval.To = intervals.value(4).toLongLong();
        interval.Choice = intervals.value(5).toString();
        details[indexOf.value(intervals.value(0).toLongLong())].Intervals.append(interval);
    }

    QSqlQuery laps(FDatabase);
    laps.setForwardOnly(true);
    JournalQuery::Prepare(laps, QLatin1String("SELECT entry_id, number, split, at FROM lap") +
                                    inRange + QLatin1String(" ORDER BY entry_id, number"));
    BindFilter(laps, filter);
    JournalQuery::Execute(laps);
    while (laps.next())
        details[indexOf.value(laps.value(0).toLongLong())].Laps.append(
            {laps.value(1).toInt(), laps.value(2).toLongLong(), laps.value(3).toLongLong()});
    return details;
}

QList<TJournalTotal> TJournalReader::Totals(const TJournalFilter &filter, TJournalGrouping grouping,
                                            TTotalParts parts) const
{
    // Two passes, each a plain scan: the entries' counted seconds, then the
    // paused and away seconds of their intervals (far cheaper than summing
    // the intervals per entry first).
    const QString key = GroupKey(grouping);
    QSqlQuery query(FDatabase);
    query.setForwardOnly(true);
    // The 1 in GROUP BY and ORDER BY stands for the first selected column, the group key. Day,
    // week and month keys are written year first, so their text order is also their order in time.
    JournalQuery::Prepare(query, QStringLiteral("SELECT %1, SUM(e.counted), COUNT(*) FROM entry e%2"
                                                " GROUP BY 1 ORDER BY 1")
                                     .arg(key, WhereClause(filter)));
    BindFilter(query, filter);
    JournalQuery::Execute(query);
    QList<TJournalTotal> totals;
    // Remembers where each key's total stands, so the second pass can fill in the zeros left here
    // for paused and away.
    QHash<QString, qsizetype> indexOf;
    while (query.next()) {
        const QString name = query.value(0).toString();
        indexOf.insert(name, totals.size());
        totals.append({name, query.value(1).toLongLong(), 0, 0, query.value(2).toInt()});
    }
    // Releases the finished statement before the same query object is prepared again.
    query.finish();

    if (parts == tpAll) {
        QString where = WhereClause(filter);
        where = (where.isEmpty() ? QStringLiteral(" WHERE ") : where + QLatin1String(" AND ")) +
                QLatin1String("i.kind <> 'counted' AND i.to_at IS NOT NULL");
        // Each interval is cut to whole seconds before summing: two pauses of 1999 ms give 1 + 1 =
        // 2 seconds, not 3. This matches DerivedColumns, so totals agree with the entries' own
        // figures.
        JournalQuery::Prepare(
            query,
            QStringLiteral("SELECT %1,"
                           " SUM(CASE WHEN i.kind = 'paused' THEN (i.to_at - i.from_at) / 1000"
                           " ELSE 0 END),"
                           " SUM(CASE WHEN i.kind <> 'paused' AND i.choice = 'left-out'"
                           " THEN (i.to_at - i.from_at) / 1000 ELSE 0 END)"
                           " FROM interval i JOIN entry e ON e.id = i.entry_id%2 GROUP BY 1")
                .arg(key, where));
        BindFilter(query, filter);
        JournalQuery::Execute(query);
        while (query.next()) {
            // The two scans are separate statements, so a group may turn up here that the first
            // did not see, for instance when an entry is written in between. It is skipped, having
            // no counted total to join.
            const auto found = indexOf.constFind(query.value(0).toString());
            if (found == indexOf.cend())
                continue;
            totals[*found].Paused = query.value(1).toLongLong();
            totals[*found].Away = query.value(2).toLongLong();
        }
    }
    // The rows arrive sorted by name, and a stable sort keeps that order among equal sums: A 60, B
    // 90, C 60 becomes B, A, C.
    if (grouping == TJournalGrouping::ByName)
        std::stable_sort(
            totals.begin(), totals.end(),
            [](const TJournalTotal &a, const TJournalTotal &b) { return a.Counted > b.Counted; });
    return totals;
}
