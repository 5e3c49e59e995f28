#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>

// One stretch of an entry's time: counted, paused, or the user away or the
// computer asleep. Times are milliseconds since the Unix epoch, UTC.
struct TJournalInterval
{
    qint64 Id = 0;
    QString Kind; // counted, paused, away, asleep
    qint64 From = 0;
    std::optional<qint64> To; // empty while open
    QString Choice;           // away and asleep: left-out or counted; else empty

    // Whole seconds; an open interval has none yet.
    qint64 Seconds() const { return To ? (*To - From) / 1000 : 0; }
    bool IsAway() const { return Kind == u"away" || Kind == u"asleep"; }
};

struct TJournalLap
{
    int Number = 0;
    qint64 Split = 0; // the count in seconds at the lap
    qint64 At = 0;    // ms UTC
};

// One count as the journal keeps it, with the figures derived from its
// intervals (paused, away).
struct TJournalEntry
{
    qint64 Id = 0;
    QString Uid;
    QString Name;
    QString Preset;
    QString Routine;
    QString Note;
    QString Direction; // up or down
    qint64 StartValue = 0;
    qint64 StartedAt = 0; // ms UTC
    int StartOffset = 0;  // seconds east of UTC
    std::optional<qint64> EndedAt;
    int EndOffset = 0;
    qint64 Counted = 0;
    qint64 Paused = 0;
    qint64 Away = 0; // away and asleep intervals left out
    QString Ending;  // stopped, zero, closed; empty while open
    int Resumed = 0;

    bool IsOpen() const { return !EndedAt.has_value(); }
};

// An entry with everything it holds, as an export carries it.
struct TJournalEntryDetail
{
    TJournalEntry Entry;
    QList<TJournalInterval> Intervals;
    QList<TJournalLap> Laps;
};
