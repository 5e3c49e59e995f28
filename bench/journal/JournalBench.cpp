// The cost of the journal's writes and of its opening, on a real SQLite
// file in a temporary folder (WAL, synchronous=NORMAL, as the program runs).

#include "journal/JournalDatabase.h"
#include "journal/JournalWriter.h"

#include <QCoreApplication>
#include <QTemporaryDir>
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

// Opening a journal of range(0) entries: the checks and the schema check.
void BM_JournalOpen(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("journal.sqlite"));
    {
        TJournalDatabase db(QStringLiteral("fill"));
        db.Open(fileName);
        TJournalWriter writer;
        writer.SetDatabase(&db);
        for (int n = 0; n < state.range(0); ++n) {
            writer.Begin(EntryStart(n));
            writer.End(QStringLiteral("bench-%1").arg(n), QStringLiteral("stopped"), 60,
                       {1700000000000LL + n * 1000LL + 60000, 3600});
        }
    }
    for (auto _ : state) {
        TJournalDatabase db(QStringLiteral("open"));
        if (db.Open(fileName) != TJournalOpenResult::Opened)
            state.SkipWithError("cannot open the journal");
    }
}
BENCHMARK(BM_JournalOpen)->Arg(0)->Arg(10000)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv); // loads the SQLite driver plug-in
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
