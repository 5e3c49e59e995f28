#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

// Which entries a reader returns: those started in [From, To) (ms UTC; an
// empty bound is open) whose name matches.
struct TJournalFilter
{
    enum TNameMatch
    {
        nmContains, // the name holds the text, case ignored (the history window's filter)
        nmExact,    // the name is the text, case ignored (vazivazorctl --name)
    };

    std::optional<qint64> From;
    std::optional<qint64> To;
    QString Name; // empty: every name
    TNameMatch NameMatch = nmContains;
};

// How sums are grouped. Days, weeks (beginning on Monday) and months are
// those of the entry's own local time at its start, so a journal brought
// from another time zone sums as it was lived.
enum class TJournalGrouping
{
    ByName,
    ByDay,
    ByWeek,
    ByMonth,
};

struct TJournalTotal
{
    QString
        Key; // the name; the day (2026-12-01); the week's Monday (2026-11-30); the month (2026-12)
    qint64 Counted = 0;
    qint64 Paused = 0;
    qint64 Away = 0;
    int Entries = 0;
};
