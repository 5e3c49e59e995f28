// The "Alarm" section of an options file, whatever it holds, loaded into the
// alarm options: loading never crashes, a warning time of 0 is never taken,
// and what was loaded stores and loads back to the same text.
#include "FuzzMemoryIniFile.h"
#include "core/Exceptions.h"
#include "options/AlarmOptions.h"
#include "options/RTTIIniLoadEngine.h"
#include "options/RTTIIniStoreEngine.h"

#include <cstdlib>

namespace {

QByteArray Stored(TAlarmOptions &options)
{
    TFuzzMemoryIniFile store;
    TRTTIIniStoreEngine().IniStore(&options, &store, TAlarmOptions::SectionName());
    return store.Text();
}

void Load(TAlarmOptions &options, const QByteArray &text)
{
    TFuzzMemoryIniFile store(text);
    TRTTIIniLoadEngine().IniLoad(&options, &store, TAlarmOptions::SectionName());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));
    TAlarmOptions options;
    try {
        Load(options, text);
    } catch (const Exception &) {
        // A value the engine refuses: the caller keeps the defaults and reports it.
        options.Initialize();
    }
    if (options.GetWarningSeconds() == 0)
        abort();

    const QByteArray first = Stored(options);
    TAlarmOptions second;
    Load(second, first);
    if (Stored(second) != first)
        abort();
    return 0;
}
