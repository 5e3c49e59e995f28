#pragma once

#include "journal/JournalWriter.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

class IClock;
class TJournalCheck;
class TJournalDatabase;
class TLapList;
class TStopWatch;

// Records every count in the journal: fed by the engine's events as the
// window receives them (state changes, the stop, laps, the close), it writes
// each as it happens, in one transaction, and nothing on a tick.
//
// The journal is opened by Open, which the program calls once the window
// shows; what happens before is queued and written then. Open checks the
// schema only and returns; the whole file is checked on a thread of its own
// (TJournalCheck) and the events wait, queued, for its answer. A journal
// that is damaged, found by either check, is moved aside to
// journal.sqlite.bad and a new one is started, the queued events written
// into it; one that cannot be opened or written leaves the count going on
// unrecorded and its events queued. Either way the user is told once
// (Problem), and each later event tries the write again.
class TJournalRecorder : public QObject
{
    Q_OBJECT

public:
    // fileName empty: no journal is kept (nothing is written, no problem).
    TJournalRecorder(const IClock &clock, QString fileName, QObject *parent = nullptr);
    ~TJournalRecorder() override;

    // The name of every new entry (the instance id), empty by default.
    void SetEntryName(const QString &name) { FEntryName = name; }
    // The routine the counts that start from now on are steps of; empty:
    // none. A step's entry is named after the step and holds the routine.
    void SetRoutineName(const QString &routine) { FRoutineName = routine; }
    void Open();
    // Opens the journal with the first thing there is to write (a count
    // that starts or is resumed), or now if something already waits: a
    // start that counts nothing never loads the database. The program calls
    // it once the window shows.
    void OpenWhenNeeded();
    bool IsOpen() const;
    // The check of the whole file runs: the events wait for its answer.
    bool IsChecking() const;
    const QString &FileName() const { return FFileName; }

    // The next count that starts continues a saved one (the resume file):
    // it continues the entry that a killed program left open.
    void NextStartIsResume(bool resume) { FNextStartIsResume = resume; }
    void StateChanged(const TStopWatch &watch);
    // The count ended by itself (zero) or by the stop command.
    void Stopped(const TStopWatch &watch);
    void LapsChanged(const TLapList &laps);
    // The user came back to the running count: the time away just ended was
    // a sleep of the computer or not, and was counted or left out.
    void AwayEnded(bool asleep, bool counted);
    // The count's last time away was counted or left out afterwards.
    void AwayDecided(bool counted);
    // The program closes with the count going on; a check of the whole file
    // still under way is stopped and the events are written.
    void Closing(const TStopWatch &watch);
    // Writes what is still queued (the end of a count, the close); a journal
    // that could not be opened is tried again first.
    void Flush();

    // The row id of the count's entry; 0 while no count runs or it is not
    // written yet.
    qint64 EntryId() const { return FEntryId; }
    // The count's entry is still to be written (its events wait for the
    // check of the file): its id comes with EntryIdChanged.
    bool EntryPending() const { return !FUid.isEmpty() && FEntryId == 0 && FWriter.IsHeld(); }
    // The events not written yet.
    std::size_t Pending() const { return FWriter.Pending(); }

signals:
    void EntryIdChanged(qint64 id);
    // A problem the user should know of, in words that say what happened to
    // the file; each kind of problem is told once per run.
    void Problem(const QString &message);

private:
    bool HasSomethingToWrite() const;
    void CheckFinished(int verdict, const QString &why);
    bool MoveDamagedAside(const QString &why);
    void TellUnavailable();
    TJournalTime Now() const;
    qint64 CountedOf(const TStopWatch &watch) const;
    void Begin(const TStopWatch &watch);
    void EndEntry(const TStopWatch &watch, const QString &ending);
    void AfterWrite();
    void SetEntryId(qint64 id);
    void Tell(int kind, const QString &message);

    const IClock &FClock;
    QString FFileName;
    std::unique_ptr<TJournalDatabase> FDb;
    TJournalWriter FWriter;
    TJournalCheck *FCheck; // owned as a child
    QString FEntryName;
    QString FRoutineName;
    QString FUid; // the running count's entry; empty while idle
    quint32 FStartValue = 0;
    bool FCountDown = false;
    int FState = 0; // TWatchState last seen
    int FLapsWritten = 0;
    qint64 FCounted = 0;            // the running count's seconds at its last change
    TJournalEntryStart FEntryStart; // the running count's entry as it began
    bool FNextStartIsResume = false;
    bool FOpenWanted = false; // Open was called: later ends try again
    bool FOpenWhenNeeded = false;
    qint64 FEntryId = 0;
    unsigned FToldKinds = 0;
};
