// The history window on a journal of 100,000 counts (one every half hour
// for about 5.7 years, each with a counted, a paused and an away interval):
// opening it and changing its range (entries, totals and chart). Offscreen,
// on a real SQLite file in a temporary folder.

#include "journal/JournalDatabase.h"
#include "ui/HistoryWindow.h"
#include "ui/JournalEntryModel.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int Counts = 100000;
constexpr qint64 FirstStart = 1600000000000LL; // 2020-09-13
constexpr qint64 HalfHour = 30 * 60 * 1000LL;

// Made on the first call and kept until exit. QApplication holds on to argc and argv, so these are
// static too, and the platform must be set before the constructor, which loads the platform
// plugin.
QApplication &Application()
{
    static int argc = 1;
    static char name[] = "bench_history";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

// The journal, made once for every benchmark of the run.
const QString &JournalFile()
{
    // Declared before fileName, so it is destroyed after it; being static, the folder and its
    // journal last for the whole run.
    static QTemporaryDir dir;
    static const QString fileName = [] {
        const QString path = dir.filePath(QStringLiteral("journal.sqlite"));
        TJournalDatabase db(QStringLiteral("fill"));
        if (db.Open(path) != TJournalOpenResult::Opened)
            qFatal("cannot make the journal: %s", qPrintable(db.ErrorText()));
        QSqlDatabase &sql = db.Database();
        // One transaction for all 400,000 inserts (100,000 entries with three intervals each);
        // otherwise SQLite would commit every row on its own, which is far slower.
        sql.transaction();
        QSqlQuery entry(sql), interval(sql);
        entry.prepare(QStringLiteral(
            "INSERT INTO entry (id, uid, name, direction, start_value, started_at, start_offset, "
            "ended_at, end_offset, counted, ending) VALUES (?, ?, ?, 'up', 0, ?, 3600, ?, 3600, "
            "?, 'stopped')"));
        interval.prepare(QStringLiteral(
            "INSERT INTO interval (entry_id, kind, from_at, to_at) VALUES (?, ?, ?, ?)"));
        const QStringList names = {QStringLiteral("Work"), QStringLiteral("Reading"),
                                   QStringLiteral("Tea"), QStringLiteral("Project %1")};
        for (int n = 1; n <= Counts; ++n) {
            const qint64 start = FirstStart + n * HalfHour;
            const QString name = names[n % names.size()].arg(n % 50);
            // Values are bound by position, so their order must follow the column list above;
            // after exec() binding starts again at the first placeholder.
            entry.addBindValue(n);
            entry.addBindValue(QStringLiteral("bench-%1").arg(n));
            entry.addBindValue(name);
            entry.addBindValue(start);
            entry.addBindValue(start + 25 * 60 * 1000LL);
            entry.addBindValue(20 * 60);
            entry.exec();
            // Four edges make three adjoining intervals: minutes 0 to 20 counted, 20 to 22 paused,
            // 22 to 25 away. They agree with the entry's 1200 counted seconds and its end at
            // minute 25, five minutes before the next start.
            const qint64 edges[] = {start, start + 20 * 60 * 1000LL, start + 22 * 60 * 1000LL,
                                    start + 25 * 60 * 1000LL};
            const char *kinds[] = {"counted", "paused", "away"};
            for (int i = 0; i < 3; ++i) {
                interval.addBindValue(n);
                interval.addBindValue(QString::fromLatin1(kinds[i]));
                interval.addBindValue(edges[i]);
                interval.addBindValue(edges[i + 1]);
                interval.exec();
            }
        }
        sql.commit();
        return path;
    }();
    return fileName;
}

// "Now" in the middle of the journal's last month.
QDateTime Now()
{
    // 700 half hours are about 14.6 days before the last start. A fixed time keeps the ranges the
    // same whatever day the benchmark runs.
    return QDateTime::fromMSecsSinceEpoch(FirstStart + (Counts - 700) * HalfHour);
}

void BM_HistoryOpen(benchmark::State &state)
{
    Application();
    // Fetched before the loop, so that filling the journal is not timed.
    const QString &file = JournalFile();
    for (auto _ : state) {
        // Made anew in each iteration, so the time covers closing the window as well as opening
        // it.
        THistoryWindow window(file, Now);
        if (!window.IsUsable())
            state.SkipWithError("the history window cannot open the journal");
        benchmark::DoNotOptimize(window.Entries().rowCount());
    }
}
BENCHMARK(BM_HistoryOpen)->UseRealTime()->Unit(benchmark::kMillisecond);

// A change of range on an open window: state.range(0) is the range.
void BM_HistoryRange(benchmark::State &state)
{
    Application();
    THistoryWindow window(JournalFile(), Now);
    const auto range = THistoryWindow::TRange(state.range(0));
    int entries = 0;
    for (auto _ : state) {
        window.SetRange(range);
        entries = window.Entries().rowCount();
        state.PauseTiming();
        // Back to today with the clock stopped, so that the next timed SetRange is a change again;
        // without this, later iterations would set the range already shown.
        window.SetRange(THistoryWindow::rgToday);
        state.ResumeTiming();
    }
    // Reports how many rows the range held, so that times can be weighed against the amount
    // loaded.
    state.counters["entries"] = entries;
}
// Each Arg is a TRange value passed as an integer and cast back in the benchmark.
BENCHMARK(BM_HistoryRange)
    ->Arg(THistoryWindow::rgThisWeek)
    ->Arg(THistoryWindow::rgThisMonth)
    ->Arg(THistoryWindow::rgAll)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
