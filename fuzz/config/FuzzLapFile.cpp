// Arbitrary bytes as the lap file: reading never crashes, and laps that were
// read are saved and read back unchanged.
#include "../options/FuzzScratchFile.h"
#include "config/LapFile.h"
#include "core/LapList.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString path = FuzzScratchFile("fuzz_lap_file");
    static const QString copy = path + QStringLiteral(".copy");
    WriteFuzzScratchFile(path, data, size);

    TLapList laps;
    const bool read = LapFile::Load(path, laps);
    if (!read && !laps.IsEmpty())
        std::abort(); // a refused file gives no laps
    if (laps.Count() > TLapList::MaxLaps)
        std::abort();
    for (const TLap &lap : laps.Laps())
        if (lap.LapTime > lap.Split)
            std::abort();

    LapFile::Save(copy, laps);
    TLapList again;
    if (!LapFile::Load(copy, again) || again.SplitLines() != laps.SplitLines())
        std::abort();
    return 0;
}
