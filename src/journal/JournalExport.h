#pragma once

#include "journal/JournalFilter.h"
#include "journal/JournalRecords.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

// The journal's exchange forms. Both carry the same fields under the same
// names: id (the entry's uid), name, preset, routine, note, direction,
// start_value, start and end (ISO 8601 with the offset of the time; end
// empty while the count goes on), counted, paused, away (seconds as
// integers), ending, resumed.
namespace JournalExport {

QStringList FieldNames();

// ISO 8601 with the offset: 2026-12-01T09:30:00+01:00, with milliseconds
// (09:30:00.250) only where the time has them.
QString IsoTime(qint64 msUtc, int offsetSeconds);

// RFC 4180: a header row, CR LF line ends, fields quoted where needed.
QByteArray Csv(const QList<TJournalEntry> &entries);

// {"format":"vazivazor-journal","version":1,"entries":[…]}; each entry adds
// its intervals (kind, from, to, choice) and laps (number, split, at).
QByteArray Json(const QList<TJournalEntryDetail> &entries);

// The sums: a first field named after the grouping (name, day, week,
// month), then counted, paused, away (seconds) and entries.
QString GroupingName(TJournalGrouping grouping);
QByteArray TotalsCsv(const QList<TJournalTotal> &totals, TJournalGrouping grouping);
// {"format":"vazivazor-totals","version":1,"by":"day","totals":[…]}
QByteArray TotalsJson(const QList<TJournalTotal> &totals, TJournalGrouping grouping);

} // namespace JournalExport
