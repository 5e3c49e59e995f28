#pragma once

#include "journal/JournalFilter.h"
#include "journal/JournalRecords.h"

#include <QList>
#include <QSqlDatabase>

// The journal's queries: the entries of a range, their intervals and laps,
// and the sums. Reads only; a failed query raises EJournalError with the
// database's own words.
class TJournalReader
{
public:
    explicit TJournalReader(QSqlDatabase database);

    // Newest first; with a limit, at most that many after the first offset.
    QList<TJournalEntry> Entries(const TJournalFilter &filter, qsizetype limit = 0,
                                 qsizetype offset = 0) const;
    std::optional<TJournalEntry> Entry(qint64 id) const;
    QList<TJournalInterval> Intervals(qint64 entryId) const;
    QList<TJournalLap> Laps(qint64 entryId) const;
    // The entries with their intervals and laps, newest first.
    QList<TJournalEntryDetail> Details(const TJournalFilter &filter) const;
    // Names: largest sum first; days, weeks, months: in order of time.
    // Without the paused and away seconds (left at 0) it takes one scan of
    // the entries instead of two, the second over their intervals.
    enum TTotalParts
    {
        tpAll,
        tpCountedOnly,
    };
    QList<TJournalTotal> Totals(const TJournalFilter &filter, TJournalGrouping grouping,
                                TTotalParts parts = tpAll) const;

private:
    QSqlDatabase FDatabase;
};
