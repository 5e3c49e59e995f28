// The cost of the journal's writes and of its opening, on a real SQLite
// file in a temporary folder (WAL, synchronous=NORMAL, as the program runs):
// the opening with the whole-file check on the caller's thread, and the
// window's thread's share when the check runs on a thread of its own.

#include "journal/JournalCheck.h"
#include "journal/JournalDatabase.h"
#include "journal/JournalWriter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

namespace {

TJournalEntryStart EntryStart(int n)
{
    TJournalEntryStart start;
    start.Uid = QStringLiteral("bench-%1").arg(n);
    start.Name = QStringLiteral("Work");
    start.Started = {1700000000000LL + n * 1000LL, 3600};
    return start;
}

// One event of a running count (a pause or a resume: the open interval
// closes, a new one opens, the counted seconds are kept), one transaction.
void BM_JournalEvent(benchmark::State &state)
{
    QTemporaryDir dir;
    TJournalDatabase db(QStringLiteral("bench"));
    if (db.Open(dir.filePath(QStringLiteral("journal.sqlite"))) != TJournalOpenResult::Opened) {
        state.SkipWithError("cannot open the journal");
        return;
    }
    TJournalWriter writer;
    writer.SetDatabase(&db);
    writer.Begin(EntryStart(0));
    qint64 at = 1700000000000LL;
    bool paused = false;
    QString error;
    for (auto _ : state) {
        at += 1000;
        paused = !paused;
        writer.Change(QStringLiteral("bench-0"),
                      paused ? QStringLiteral("paused") : QStringLiteral("counted"), at / 1000,
                      {at, 3600});
        if (writer.Pending() != 0) {
            state.SkipWithError("a write failed");
            break;
        }
    }
}
BENCHMARK(BM_JournalEvent)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A journal of counts finished counts, one every half hour, each with a
// counted, a paused and an away interval (about 3 MB per 10,000 counts),
// written in one transaction.
bool FillJournal(const QString &fileName, int counts)
{
    TJournalDatabase db(QStringLiteral("fill"));
    if (db.Open(fileName) != TJournalOpenResult::Opened)
        return false;
    QSqlQuery run(db.Database());
    QSqlQuery fill(db.Database());
    fill.prepare(QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
        "INSERT INTO entry (uid, name, direction, start_value, started_at, start_offset, "
        "ended_at, end_offset, counted, ending) "
        "SELECT lower(hex(randomblob(16))), 'Work', 'up', 0, 1700000000000 + i * 1800000, 3600, "
        "1700000000000 + i * 1800000 + 1500000, 3600, 1200, 'stopped' FROM n"));
    fill.addBindValue(counts);
    return run.exec(QStringLiteral("BEGIN IMMEDIATE")) && fill.exec() &&
           run.exec(
               QStringLiteral("INSERT INTO interval (entry_id, kind, from_at, to_at, choice) "
                              "SELECT id, k.kind, started_at + k.o, started_at + k.o + 500000, k.c "
                              "FROM entry, (SELECT 'counted' AS kind, 0 AS o, NULL AS c "
                              "UNION ALL SELECT 'paused', 500000, NULL "
                              "UNION ALL SELECT 'away', 1000000, 'left-out') AS k")) &&
           run.exec(QStringLiteral("COMMIT")) &&
           run.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

// Opening a journal of range(0) counts with the whole-file check on the
// caller's thread (pragmas, quick_check, schema check): what the window's
// thread spent before the check moved to a thread of its own.
void BM_JournalOpen(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("journal.sqlite"));
    if (!FillJournal(fileName, static_cast<int>(state.range(0)))) {
        state.SkipWithError("cannot fill the journal");
        return;
    }
    for (auto _ : state) {
        TJournalDatabase db(QStringLiteral("open"));
        if (db.Open(fileName) != TJournalOpenResult::Opened)
            state.SkipWithError("cannot open the journal");
    }
}
BENCHMARK(BM_JournalOpen)
    ->Arg(0)
    ->Arg(10000)
    ->Arg(100000)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// The window's thread's share of opening a journal of range(0) counts as
// the recorder opens it: the schema check and the start of the check of the
// whole file on its own thread. The check's own time, until its answer
// arrives, is the counter check_ms (not in the figure).
void BM_JournalOpenOnGuiThread(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("journal.sqlite"));
    if (!FillJournal(fileName, static_cast<int>(state.range(0)))) {
        state.SkipWithError("cannot fill the journal");
        return;
    }
    double checkMs = 0;
    for (auto _ : state) {
        TJournalDatabase db(QStringLiteral("open"));
        TJournalCheck check;
        QEventLoop loop;
        TJournalCheck::TVerdict verdict = TJournalCheck::NotChecked;
        QObject::connect(&check, &TJournalCheck::Finished, &loop,
                         [&](TJournalCheck::TVerdict answer) {
                             verdict = answer;
                             loop.quit();
                         });
        QElapsedTimer clock;
        clock.start();
        const TJournalOpenResult result =
            db.Open(fileName, TJournalDatabase::ReadWrite, TJournalDatabase::SchemaOnly);
        check.Start(fileName);
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
        loop.exec();
        checkMs += static_cast<double>(clock.nsecsElapsed()) / 1e6;
        if (result != TJournalOpenResult::Opened || verdict != TJournalCheck::Healthy)
            state.SkipWithError("cannot open or check the journal");
    }
    state.counters["check_ms"] =
        benchmark::Counter(checkMs / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_JournalOpenOnGuiThread)
    ->Arg(0)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Closing while the check of the whole file runs: how long Stop waits for
// the check's thread once the check is under way (started 20 ms before).
void BM_JournalCheckStop(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("journal.sqlite"));
    if (!FillJournal(fileName, static_cast<int>(state.range(0)))) {
        state.SkipWithError("cannot fill the journal");
        return;
    }
    for (auto _ : state) {
        TJournalCheck check;
        check.Start(fileName);
        QThread::msleep(20);
        QElapsedTimer clock;
        clock.start();
        check.Stop();
        state.SetIterationTime(static_cast<double>(clock.nsecsElapsed()) / 1e9);
    }
}
BENCHMARK(BM_JournalCheckStop)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv); // loads the SQLite driver plug-in
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
