#pragma once

#include <QString>
#include <deque>
#include <functional>

class QSqlDatabase;
class TJournalDatabase;

// A moment as the journal keeps it: milliseconds since the Unix epoch (UTC)
// and the local offset from UTC at that moment, in seconds east.
struct TJournalTime
{
    qint64 AtMs = 0;
    int OffsetSeconds = 0;
};

// What a new entry starts with.
struct TJournalEntryStart
{
    QString Uid;
    QString Name;
    QString Preset;
    QString Routine; // the routine the count is a step of; empty: none
    bool CountDown = false;
    qint64 StartValue = 0; // seconds
    TJournalTime Started;
};

// Writes the events of counts into an open journal, each event in one
// transaction. Entries are named by their uid, so an event can wait: an
// event that cannot be written (no space, the file locked past the busy
// time-out, no journal yet) stays queued in order, and the next event or
// Flush writes it and those after it. Nothing is ever written on a timer.
class TJournalWriter
{
public:
    TJournalWriter() = default;
    TJournalWriter(const TJournalWriter &) = delete;
    TJournalWriter &operator=(const TJournalWriter &) = delete;

    // The journal to write into; nullptr: none (events queue up).
    void SetDatabase(TJournalDatabase *db) { FDb = db; }
    // Held: events queue up until it is let go (and the next event or Flush
    // writes them); the journal is still read.
    void SetHeld(bool held) { FHeld = held; }
    bool IsHeld() const { return FHeld; }

    // A new entry with an open interval of counted time.
    void Begin(const TJournalEntryStart &start);
    // A count continued after the program was killed: resumed + 1; the
    // interval left open is closed after the seconds it counted, and an
    // open interval of kind starts at the given time.
    void Continue(const QString &uid, const QString &kind, qint64 counted, TJournalTime at);
    // The open interval ends and one of kind (counted, paused, away, asleep)
    // begins; counted is the entry's count of seconds so far.
    void Change(const QString &uid, const QString &kind, qint64 counted, TJournalTime at);
    void Lap(const QString &uid, int number, qint64 split, TJournalTime at);
    // The entry's latest time away: its kind (away or asleep; empty: as it
    // is) and what became of it (counted or left-out). The entry's counted
    // seconds follow with its next event.
    void MarkLastAway(const QString &uid, const QString &kind, const QString &choice);
    // The count ended (stopped, zero, closed): its open interval too.
    void End(const QString &uid, const QString &ending, qint64 counted, TJournalTime at);

    // Writes what is queued, oldest first. False, with error set to the
    // failure's text, when an event could not be written (it stays queued).
    bool Flush(QString &error);
    std::size_t Pending() const { return FPending.size(); }

    // The row id of an entry, 0 when it is not written (yet).
    qint64 EntryId(const QString &uid) const;
    // The uid of the open entry that started at startedAtMs (within a
    // second either way) in this direction, with the value it started from;
    // empty when there is none.
    QString FindOpenEntry(qint64 startedAtMs, bool countDown, qint64 &startValue) const;

    // The error of the last failed write, empty after a good one.
    const QString &LastError() const { return FLastError; }
    // SQLite's result code of the last failed write (13: the disk is full).
    int LastSqliteCode() const { return FLastSqliteCode; }

private:
    using TEvent = std::function<void(QSqlDatabase &)>;
    void Add(TEvent event);

    TJournalDatabase *FDb = nullptr;
    bool FHeld = false;
    std::deque<TEvent> FPending;
    QString FLastError;
    int FLastSqliteCode = 0;
};
