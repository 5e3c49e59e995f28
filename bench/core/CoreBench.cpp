/*
 * Times the stopwatch's tick, the adding of seconds to a time value, the parsing of typed
 * durations, and the saving and loading of preset lists. Each BENCHMARK macro registers its
 * function before main starts, and main then runs those that the command line selects. Setup
 * stands before the state loop and stays out of the figures. The tick benchmarks move a fake clock
 * by hand, so they need no real waiting. The preset benchmarks work in a temporary folder that is
 * removed when the function returns.
 */
#include "core/DateTime.h"
#include "core/DurationText.h"
#include "core/StopWatch.h"
#include "core/TimeValue.h"
#include "core/TimeValueList.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeStopWatchSettings.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// The tick loop calls TimerEvent every 250 ms; here the fake clock moves on
// by 250 ms per call, so every fourth call counts a second.
void BM_TimerEventRunning(benchmark::State &state)
{
    FakeClock clock;
    FakeStopWatchSettings settings;
    settings.SuspendOnIdle = true;
    TStopWatch watch(clock, settings);
    quint32 notified = 0;
    watch.SetOnTimeCounterChange([&notified](TStopWatch &) { ++notified; });
    watch.Start();
    for (auto _ : state) {
        clock.Advance(250);
        clock.UserInput();
        watch.TimerEvent();
    }
    benchmark::DoNotOptimize(notified);
    // Shows that the watch really counted: 4000 passes move the clock on by 1,000,000 ms, so the
    // counter should be near 1000.
    state.counters["seconds"] = watch.GetValueAsSeconds();
}
BENCHMARK(BM_TimerEventRunning);

// Start is not called, so this is the price of a tick while nothing is being counted.
void BM_TimerEventIdle(benchmark::State &state)
{
    FakeClock clock;
    FakeStopWatchSettings settings;
    TStopWatch watch(clock, settings);
    for (auto _ : state) {
        clock.Advance(250);
        watch.TimerEvent();
    }
    benchmark::DoNotOptimize(watch.GetState());
}
BENCHMARK(BM_TimerEventIdle);

// The largest gap one tick counts in full with the default settings.
void BM_IncrementTenSeconds(benchmark::State &state)
{
    TTimeValue value;
    for (auto _ : state) {
        value.Increment(10);
        // Keeps the value bounded in a long run. At 10 s a pass a day takes 8640 passes, so the
        // clear comes once in 172,808,640 passes and hardly weighs on the mean.
        if (value.GetDays() > 20000)
            value.Clear();
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_IncrementTenSeconds);

// Reading a typed duration, as the set-value dialog does at every key.
void BM_ParseDuration(benchmark::State &state)
{
    static const QString texts[] = {QStringLiteral("25"), QStringLiteral("1:02:03"),
                                    QStringLiteral("1h 5m"), QStringLiteral("1 h 30 min"),
                                    QStringLiteral("24853.23:59:59")};
    const QString &text = texts[state.range(0)];
    // A fixed moment, so that the parser gets the same input in every run.
    const TDateTime now = DateTimeFromDateAndTime(QDate(2023, 7, 12), QTime(14, 0));
    for (auto _ : state) {
        quint32 seconds = 0;
        benchmark::DoNotOptimize(TryParseDuration(text, now, seconds));
        benchmark::DoNotOptimize(seconds);
    }
    state.SetLabel(text.toStdString());
}
// The arguments 0 to 4 are indexes into texts; a bound past its last element would read outside
// the array.
BENCHMARK(BM_ParseDuration)->DenseRange(0, 4);

// A clock time needs the local time zone.
void BM_ParseDurationUntil(benchmark::State &state)
{
    const QString text = QStringLiteral("until 2:30 pm");
    const TDateTime now = DateTimeFromDateAndTime(QDate(2023, 7, 12), QTime(14, 0));
    for (auto _ : state) {
        quint32 seconds = 0;
        benchmark::DoNotOptimize(TryParseDuration(text, now, seconds));
        benchmark::DoNotOptimize(seconds);
    }
}
BENCHMARK(BM_ParseDurationUntil);

// The factor scatters the numbers so that they do not rise with i: 13 gives "pasta 2944", from
// 102947 % 100003. The product is an int, so i must not exceed 271181.
QString PresetName(int i)
{
    // Names of varied length and case, a few with accented letters.
    static const char *const words[] = {"Tea", "egg", "Meeting", "pasta", "Crème",
                                        "Run", "NAP", "Bread",   "çay",   "Stretch"};
    return QString::fromUtf8(words[i % 10]) + u' ' + QString::number(i * 7919 % 100003);
}

void FillPresets(TTimeValueList &list, int count)
{
    for (int i = 0; i < count; ++i)
        list.Add(PresetName(i), static_cast<quint32>(i) * 37u);
}

void BM_SavePresets(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VaziVazor.presets"));
    TTimeValueList list;
    FillPresets(list, static_cast<int>(state.range(0)));
    for (auto _ : state)
        list.SaveToFile(path);
    // Passes times presets, so the reported rate is presets per second, not saves per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SavePresets)->Arg(10000)->Unit(benchmark::kMillisecond);

// Loading includes parsing, naming and sorting by name.
void BM_LoadPresets(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VaziVazor.presets"));
    {
        // This list only produces the file; the timed loads go into a list of their own.
        TTimeValueList list;
        FillPresets(list, static_cast<int>(state.range(0)));
        list.SaveToFile(path);
    }
    TTimeValueList list;
    for (auto _ : state) {
        list.LoadFromFile(path);
        benchmark::DoNotOptimize(list.GetCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LoadPresets)->Arg(10000)->Unit(benchmark::kMillisecond);

// The worst file for default names: every line without a name.
void BM_LoadUnnamedPresets(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VaziVazor.presets"));
    {
        // The block ends the file's life before the loop, which closes it and flushes its buffer;
        // otherwise the loads could miss the last lines.
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        for (int i = 0; i < state.range(0); ++i)
            file.write(QByteArray::number(i) + "\r\n");
    }
    TTimeValueList list;
    for (auto _ : state) {
        list.LoadFromFile(path);
        benchmark::DoNotOptimize(list.GetCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Gives Complexity() the size that belongs to each measured time.
    state.SetComplexityN(state.range(0));
}
// The fitted complexity shows whether the naming stays linear.
BENCHMARK(BM_LoadUnnamedPresets)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Takes the library's own flags out of argv, so whatever is left counts as unrecognized below.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
