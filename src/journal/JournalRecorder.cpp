#include "journal/JournalRecorder.h"

#include "core/Clock.h"
#include "core/DateTime.h"
#include "core/LapList.h"
#include "core/StopWatch.h"
#include "journal/JournalCheck.h"
#include "journal/JournalDatabase.h"

#include <QDateTime>
#include <QUuid>

namespace {

enum TProblemKind : unsigned
{
    pkDamaged = 1,
    pkUnavailable = 2,
    pkNewer = 4,
    pkWrite = 8,
};

QString IntervalKindFor(TWatchState state)
{
    switch (state) {
    case wsPaused:
        return QStringLiteral("paused");
    case wsSuspended:
        return QStringLiteral("away");
    default:
        return QStringLiteral("counted");
    }
}

qint64 ToUtcMs(TDateTime value)
{
    const QDateTime local = DateTimeToQDateTime(value);
    return local.isValid() ? local.toMSecsSinceEpoch() : 0;
}

} // namespace

TJournalRecorder::TJournalRecorder(const IClock &clock, QString fileName, QObject *parent)
    : QObject(parent), FClock(clock), FFileName(std::move(fileName)),
      FCheck(new TJournalCheck(this))
{
    connect(FCheck, &TJournalCheck::Finished, this,
            [this](TJournalCheck::TVerdict verdict, const QString &why) {
                CheckFinished(verdict, why);
            });
}

TJournalRecorder::~TJournalRecorder()
{
    FCheck->Stop();
}

bool TJournalRecorder::IsOpen() const
{
    return FDb && FDb->IsOpen();
}

// The writer's connection is opened with the schema check only; the whole
// file is checked on a thread of its own meanwhile (CheckFinished), and the
// events wait for its answer.
void TJournalRecorder::Open()
{
    if (FFileName.isEmpty() || IsOpen())
        return;
    FOpenWanted = true;
    if (!FDb)
        FDb = std::make_unique<TJournalDatabase>(
            QStringLiteral("vazivazor-journal-%1").arg(reinterpret_cast<quintptr>(this)));
    TJournalOpenResult result =
        FDb->Open(FFileName, TJournalDatabase::ReadWrite, TJournalDatabase::SchemaOnly);
    bool started = false; // a new journal in place of a damaged one
    if (result == TJournalOpenResult::Damaged) {
        if (!MoveDamagedAside(FDb->ErrorText()))
            return;
        result = FDb->Open(FFileName, TJournalDatabase::ReadWrite, TJournalDatabase::SchemaOnly);
        started = true;
    }
    switch (result) {
    case TJournalOpenResult::Opened:
        FWriter.SetDatabase(FDb.get());
        if (!started) {
            FWriter.SetHeld(true);
            FCheck->Start(FFileName);
        }
        Flush();
        break;
    case TJournalOpenResult::NewerVersion:
        Tell(pkNewer, tr("The journal %1 was written by a newer version of VaziVazor. It is left "
                         "as it is; the count goes on, but it is not recorded.")
                          .arg(FFileName));
        break;
    case TJournalOpenResult::Damaged:
    case TJournalOpenResult::Unavailable:
        TellUnavailable();
        break;
    }
}

void TJournalRecorder::OpenWhenNeeded()
{
    FOpenWhenNeeded = true;
    if (HasSomethingToWrite())
        Open();
}

// Events wait, or a count is going on whose entry is to be written.
bool TJournalRecorder::HasSomethingToWrite() const
{
    return FWriter.Pending() != 0 || !FUid.isEmpty();
}

bool TJournalRecorder::IsChecking() const
{
    return FCheck->IsRunning();
}

void TJournalRecorder::TellUnavailable()
{
    Tell(pkUnavailable, tr("The journal %1 cannot be opened (%2). The count goes on, but it "
                           "is not recorded.")
                            .arg(FFileName, FDb->ErrorText()));
}

// The connection is closed. Tells the user either way; false when the file
// stays where it is (and nothing is recorded).
bool TJournalRecorder::MoveDamagedAside(const QString &why)
{
    QString error;
    const QString badName = TJournalDatabase::MoveAside(FFileName, error);
    if (badName.isEmpty()) {
        Tell(pkDamaged, tr("The journal %1 is damaged (%2) and could not be moved aside (%3). "
                           "The count goes on, but it is not recorded.")
                            .arg(FFileName, why, error));
        return false;
    }
    Tell(pkDamaged, tr("The journal %1 was damaged (%2). It was moved aside as %3 and a new, "
                       "empty journal was started. The count goes on.")
                        .arg(FFileName, why, badName));
    return true;
}

void TJournalRecorder::CheckFinished(int verdict, const QString &why)
{
    FWriter.SetHeld(false);
    if (verdict == TJournalCheck::Damaged && IsOpen()) {
        // Nothing of this run was written yet: the events queued meanwhile
        // go into the new journal.
        FDb->Close();
        if (!MoveDamagedAside(why))
            return;
        FDb->Open(FFileName, TJournalDatabase::ReadWrite, TJournalDatabase::SchemaOnly);
        if (!IsOpen()) {
            TellUnavailable();
            return;
        }
        SetEntryId(0); // the entry's row in the new journal follows
        QString ignored;
        FWriter.Flush(ignored);
        // A count continued from the resume file continued an entry of the
        // damaged journal: it starts again in the new one.
        if (!FUid.isEmpty() && FWriter.EntryId(FUid) == 0) {
            FWriter.Begin(FEntryStart);
            if (FState != wsRunning)
                FWriter.Change(FUid, IntervalKindFor(static_cast<TWatchState>(FState)), FCounted,
                               Now());
        }
    }
    Flush();
}

TJournalTime TJournalRecorder::Now() const
{
    const QDateTime local = DateTimeToQDateTime(FClock.Now());
    if (!local.isValid())
        return {};
    return {local.toMSecsSinceEpoch(), local.offsetFromUtc()};
}

qint64 TJournalRecorder::CountedOf(const TStopWatch &watch) const
{
    const qint64 value = watch.GetValueAsSeconds();
    const qint64 counted = FCountDown ? qint64(FStartValue) - value : value - qint64(FStartValue);
    return std::max<qint64>(0, counted);
}

void TJournalRecorder::StateChanged(const TStopWatch &watch)
{
    if (FFileName.isEmpty())
        return;
    const TWatchState state = watch.GetState();
    const TWatchState previous = static_cast<TWatchState>(FState);
    FState = state;
    if (state == previous)
        return;
    if (state == wsIdle) {
        // A stop comes through Stopped with its reason; Reset has none.
        return;
    }
    if (previous == wsIdle || FUid.isEmpty()) {
        Begin(watch);
        return;
    }
    FCounted = CountedOf(watch);
    FWriter.Change(FUid, IntervalKindFor(state), FCounted, Now());
    AfterWrite();
}

void TJournalRecorder::Begin(const TStopWatch &watch)
{
    FCountDown = watch.GetMode() == tmCountDown;
    FStartValue = watch.GetValueAsSeconds();
    FLapsWritten = 0;
    const bool resume = FNextStartIsResume;
    FNextStartIsResume = false;
    const qint64 startedAt = ToUtcMs(watch.GetStartTime());
    // The resume runs once the window shows, possibly before the journal
    // was opened; the entry to continue can only be found in the file.
    if (resume && !IsOpen())
        Open();
    TJournalEntryStart start;
    start.Uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The count's value carries the name of the preset it came from, if any;
    // the instance's id names the entry before that.
    start.Preset = watch.GetName();
    start.Name = FEntryName.isEmpty() ? start.Preset : FEntryName;
    if (!FRoutineName.isEmpty()) {
        // A step of a routine: the step names the entry; it is no preset.
        start.Routine = FRoutineName;
        start.Name = watch.GetName();
        start.Preset.clear();
    }
    start.CountDown = FCountDown;
    start.StartValue = FStartValue;
    const TJournalTime now = Now();
    if (resume) {
        // A count continued from the resume file after the program was
        // killed: the entry it left open goes on. The count as saved is the
        // one to measure from, so its counted seconds are taken as they are.
        qint64 startValue = 0;
        const QString uid = FWriter.FindOpenEntry(startedAt, FCountDown, startValue);
        if (!uid.isEmpty()) {
            FUid = uid;
            FStartValue = static_cast<quint32>(startValue);
            FCounted = CountedOf(watch);
            // What the entry starts again from if its journal turns out
            // damaged.
            start.Uid = uid;
            start.StartValue = startValue;
            start.Started = {startedAt ? startedAt : now.AtMs, now.OffsetSeconds};
            FEntryStart = start;
            FWriter.Continue(FUid, IntervalKindFor(watch.GetState()), FCounted, now);
            AfterWrite();
            return;
        }
    }
    // A count that continues one closed normally starts its entry now.
    start.Started =
        resume ? now : TJournalTime{startedAt ? startedAt : now.AtMs, now.OffsetSeconds};
    FUid = start.Uid;
    FEntryStart = start;
    FCounted = 0;
    FWriter.Begin(start);
    if (watch.GetState() != wsRunning)
        FWriter.Change(FUid, IntervalKindFor(watch.GetState()), 0, start.Started);
    AfterWrite();
}

void TJournalRecorder::Stopped(const TStopWatch &watch)
{
    FState = wsIdle;
    if (FUid.isEmpty())
        return;
    EndEntry(watch, watch.GetStopReason() == TStopWatch::srReachedZero ? QStringLiteral("zero")
                                                                       : QStringLiteral("stopped"));
}

void TJournalRecorder::Closing(const TStopWatch &watch)
{
    // The program does not wait for the check of the whole file: what is
    // queued goes into the journal as the schema check found it.
    if (IsChecking()) {
        FCheck->Stop();
        FWriter.SetHeld(false);
    }
    if (!FUid.isEmpty() && watch.GetState() != wsIdle)
        EndEntry(watch, QStringLiteral("closed"));
    Flush();
}

void TJournalRecorder::EndEntry(const TStopWatch &watch, const QString &ending)
{
    FWriter.End(FUid, ending, CountedOf(watch), Now());
    FUid.clear();
    Flush();
    SetEntryId(0);
}

void TJournalRecorder::LapsChanged(const TLapList &laps)
{
    if (FUid.isEmpty())
        return;
    if (laps.Count() < FLapsWritten) // cleared
        FLapsWritten = 0;
    const TJournalTime now = Now();
    for (; FLapsWritten < laps.Count(); ++FLapsWritten)
        FWriter.Lap(FUid, FLapsWritten + 1, laps.At(FLapsWritten).Split, now);
    AfterWrite();
}

void TJournalRecorder::AwayEnded(bool asleep, bool counted)
{
    if (FUid.isEmpty())
        return;
    FWriter.MarkLastAway(FUid, asleep ? QStringLiteral("asleep") : QStringLiteral("away"),
                         counted ? QStringLiteral("counted") : QStringLiteral("left-out"));
    AfterWrite();
}

void TJournalRecorder::AwayDecided(bool counted)
{
    if (FUid.isEmpty())
        return;
    FWriter.MarkLastAway(FUid, QString(),
                         counted ? QStringLiteral("counted") : QStringLiteral("left-out"));
    AfterWrite();
}

void TJournalRecorder::Flush()
{
    if (FOpenWanted && !IsOpen()) {
        Open(); // flushes when it opens
        return;
    }
    QString ignored;
    FWriter.Flush(ignored);
    AfterWrite();
}

// After each event: the entry's id once it is written, and a write that
// failed told once.
void TJournalRecorder::AfterWrite()
{
    if (FOpenWhenNeeded && !FOpenWanted && !FFileName.isEmpty() && HasSomethingToWrite()) {
        Open(); // writes what waits, and comes back here
        return;
    }
    const bool failed = !FWriter.LastError().isEmpty();
    if (!FUid.isEmpty() && FEntryId == 0)
        SetEntryId(FWriter.EntryId(FUid));
    if (IsOpen() && !FWriter.IsHeld() && (failed || FWriter.Pending() != 0))
        Tell(pkWrite, tr("The journal %1 cannot be written (%2). The count goes on; what "
                         "happens is written to the journal once that works again.")
                          .arg(FFileName, FWriter.LastError()));
}

void TJournalRecorder::SetEntryId(qint64 id)
{
    if (id == FEntryId)
        return;
    FEntryId = id;
    emit EntryIdChanged(id);
}

void TJournalRecorder::Tell(int kind, const QString &message)
{
    if (FToldKinds & unsigned(kind))
        return;
    FToldKinds |= unsigned(kind);
    emit Problem(message);
}
