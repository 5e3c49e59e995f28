// The options loaded from whatever an options file may hold.
#include "FuzzMemoryIniFile.h"
#include "FuzzScratchFile.h"
#include "core/Exceptions.h"
#include "options/RTTIIniLoadEngine.h"
#include "options/RTTIIniStoreEngine.h"
#include "options/StopWatchOptions.h"

#include <cstdlib>

namespace {

QByteArray Stored(TStopWatchOptions &options)
{
    TFuzzMemoryIniFile store;
    TRTTIIniStoreEngine().IniStore(&options, &store, TStopWatchOptions::SectionName());
    return store.Text();
}

void Load(TStopWatchOptions &options, const QByteArray &text)
{
    TFuzzMemoryIniFile store(text);
    TRTTIIniLoadEngine().IniLoad(&options, &store, TStopWatchOptions::SectionName());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString &path = FuzzScratchFile("fuzz_options_load");
    WriteFuzzScratchFile(path, data, size);

    TStopWatchOptions options;
    try {
        options.LoadFromFile(path);
    } catch (const Exception &) {
        // A bad element name: the caller resets the options and reports it.
    }

    // Whatever was loaded can be stored and loaded again without an error,
    // and a second round changes nothing more (a font's size settles its
    // height in the first).
    TStopWatchOptions second;
    Load(second, Stored(options));
    const QByteArray secondText = Stored(second);
    TStopWatchOptions third;
    Load(third, secondText);
    if (Stored(third) != secondText)
        abort();
    return 0;
}
