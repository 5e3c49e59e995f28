// Speed of the options file: a store of the default options must take well
// under 10 ms, every write reaching the disk.
#include "options/IniFile.h"
#include "options/RTTIIniStoreEngine.h"
#include "options/StopWatchOptions.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// A store that passes every call to a TIniFile but ignores grouping: each
// write replaces the file on its own.
class TUngroupedIniFile : public TCustomIniFile
{
public:
    explicit TUngroupedIniFile(const QString &fileName) : TCustomIniFile(fileName), FFile(fileName)
    {}
    QString ReadString(const QString &s, const QString &k, const QString &d) const override
    {
        return FFile.ReadString(s, k, d);
    }
    void WriteString(const QString &s, const QString &k, const QString &v) override
    {
        FFile.WriteString(s, k, v);
    }
    void ReadSection(const QString &s, QStringList &l) const override { FFile.ReadSection(s, l); }
    void ReadSections(QStringList &l) const override { FFile.ReadSections(l); }
    void EraseSection(const QString &s) override { FFile.EraseSection(s); }
    void DeleteKey(const QString &s, const QString &k) override { FFile.DeleteKey(s, k); }

private:
    TIniFile FFile;
};

// Saves the default options into a file that does not exist yet.
void BM_SaveDefaultOptionsToNewFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VaziVazor-config.ini"));
    TStopWatchOptions options;
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(path);
        state.ResumeTiming();
        options.SaveToFile(path);
    }
}
BENCHMARK(BM_SaveDefaultOptionsToNewFile)->Unit(benchmark::kMicrosecond);

// Saves options that changed since the last save over the existing file.
void BM_SaveChangedOptions(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VaziVazor-config.ini"));
    TStopWatchOptions options;
    bool onTop = false;
    for (auto _ : state) {
        options.SetAlwaysOnTop(onTop = !onTop);
        options.SaveToFile(path);
    }
}
BENCHMARK(BM_SaveChangedOptions)->Unit(benchmark::kMicrosecond);

// Saves unchanged options: the file's text would not change, so it is not
// rewritten.
void BM_SaveUnchangedOptions(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VaziVazor-config.ini"));
    TStopWatchOptions options;
    options.SaveToFile(path);
    for (auto _ : state)
        options.SaveToFile(path);
}
BENCHMARK(BM_SaveUnchangedOptions)->Unit(benchmark::kMicrosecond);

// For comparison: the same store with every single write replacing the
// file on its own (53 atomic file replacements).
void BM_SaveChangedOptionsWriteByWrite(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VaziVazor-config.ini"));
    TStopWatchOptions options;
    bool onTop = false;
    for (auto _ : state) {
        options.SetAlwaysOnTop(onTop = !onTop);
        TUngroupedIniFile ini(path);
        TRTTIIniStoreEngine().IniStore(&options, &ini, TStopWatchOptions::SectionName());
    }
}
BENCHMARK(BM_SaveChangedOptionsWriteByWrite)->Unit(benchmark::kMicrosecond);

void BM_LoadOptions(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VaziVazor-config.ini"));
    TStopWatchOptions(96).SaveToFile(path);
    TStopWatchOptions options;
    for (auto _ : state)
        options.LoadFromFile(path);
}
BENCHMARK(BM_LoadOptions)->Unit(benchmark::kMicrosecond);

// One key written to the INI file on its own: read, edit, replace.
void BM_IniFileSingleWrite(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VaziVazor-config.ini"));
    TStopWatchOptions().SaveToFile(path);
    TIniFile ini(path);
    int n = 0;
    for (auto _ : state)
        ini.WriteString(QStringLiteral("VaziVazor"), QStringLiteral("MaxSkippedTimerEvents"),
                        QString::number(++n));
}
BENCHMARK(BM_IniFileSingleWrite)->Unit(benchmark::kMicrosecond);

void BM_IniFileSingleRead(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VaziVazor-config.ini"));
    TStopWatchOptions().SaveToFile(path);
    const TIniFile ini(path);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            ini.ReadString(QStringLiteral("VaziVazor"), QStringLiteral("UseHotkeys"), QString()));
}
BENCHMARK(BM_IniFileSingleRead)->Unit(benchmark::kMicrosecond);

// Saves the options over a file that holds their section many times over
// (the argument is the number of copies). The fitted complexity shows
// whether a save stays linear in the size of the file.
void BM_SaveOverDuplicateSections(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VaziVazor-config.ini"));
    QByteArray text;
    for (int i = 0; i < state.range(0); ++i)
        text += "[VaziVazor]\r\nAlwaysOnTop=False\r\n";
    TStopWatchOptions options;
    for (auto _ : state) {
        state.PauseTiming();
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(text) != text.size())
            state.SkipWithError("cannot write the options file");
        file.close();
        state.ResumeTiming();
        options.SaveToFile(path);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SaveOverDuplicateSections)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 14)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
