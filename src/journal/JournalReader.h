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

    // Newest first.
    QList<TJournalEntry> Entries(const TJournalFilter &filter) const;
    std::optional<TJournalEntry> Entry(qint64 id) const;
    QList<TJournalInterval> Intervals(qint64 entryId) const;
    QList<TJournalLap> Laps(qint64 entryId) const;
    // The entries with their intervals and laps, newest first.
    QList<TJournalEntryDetail> Details(const TJournalFilter &filter) const;
    // Names: largest sum first; days, weeks, months: in order of time.
    QList<TJournalTotal> Totals(const TJournalFilter &filter, TJournalGrouping grouping) const;

private:
    QSqlDatabase FDatabase;
};
