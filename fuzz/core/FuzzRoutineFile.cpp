// Arbitrary bytes as a routines file: the reader never fails other than by
// leaving routines out with a reason, everything it keeps is a routine that
// can run (a name, steps with names and lengths, rounds within their
// range), and what it keeps is written and read back the same.
#include "core/RoutineFile.h"

#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool condition)
{
    if (!condition)
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const RoutineFile::TParsed parsed = RoutineFile::Parse(bytes);
    for (const TRoutine &routine : parsed.Routines) {
        Check(!routine.Name.isEmpty() && !routine.Steps.empty());
        Check(routine.Rounds >= 1 && routine.Rounds <= TRoutine::MaxRounds);
        for (int i = 0; i < routine.RunLength(); ++i)
            Check(routine.StepOfRun(i).Seconds > 0 && !routine.StepOfRun(i).Name.isEmpty());
    }
    const RoutineFile::TParsed again = RoutineFile::Parse(RoutineFile::Write(parsed.Routines));
    Check(again.Problems.isEmpty());
    Check(again.Routines == parsed.Routines);
    return 0;
}
