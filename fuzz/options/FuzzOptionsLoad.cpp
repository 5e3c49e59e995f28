// The options loaded from whatever an options file may hold.
#include "FuzzScratchFile.h"
#include "core/Exceptions.h"
#include "options/StopWatchOptions.h"

#include <cstdlib>

namespace {

QByteArray SavedText(TStopWatchOptions &options, const QString &path)
{
    QFile::remove(path);
    options.SaveToFile(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        abort();
    return file.readAll();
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

    // Whatever was loaded can be saved and loaded again without an error,
    // and a second round changes nothing more (a font's size settles its
    // height in the first).
    const QByteArray first = SavedText(options, path);
    TStopWatchOptions second;
    second.LoadFromFile(path);
    const QByteArray secondText = SavedText(second, path);
    TStopWatchOptions third;
    third.LoadFromFile(path);
    if (SavedText(third, path) != secondText)
        abort();
    (void)first;
    return 0;
}
