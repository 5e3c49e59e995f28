// Arbitrary bytes as the resume file: the reader either fills the snapshot
// or raises its conversion error, and a usable result keeps its promises.
#include "config/ResumeFile.h"
#include "core/Exceptions.h"
#include "core/StopWatchSnapshot.h"

#include <QBuffer>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    TStopWatchSnapshot snapshot;
    TResumeRoutine routine;
    try {
        const bool usable = TResumeFile::Parse(buffer, snapshot, &routine);
        if (routine.Place != -1 && !routine.IsSet())
            std::abort();
        if (usable && (snapshot.GetStartTime() == 0 || snapshot.GetValueInSeconds() == 0 ||
                       snapshot.GetState() == wsSuspended))
            std::abort();
        if (snapshot.GetStopTime() != 0)
            std::abort();
        // What was read writes back as a file that reads the same.
        if (usable) {
            QByteArray again = TResumeFile::Format(
                snapshot.GetState(), snapshot.GetMode(), snapshot.GetStartTime(), 0,
                snapshot.GetValueInSeconds(), QString(), 0, routine);
            QBuffer second(&again);
            second.open(QIODevice::ReadOnly);
            TStopWatchSnapshot copy;
            TResumeRoutine routineCopy;
            if (!TResumeFile::Parse(second, copy, &routineCopy) ||
                copy.GetState() != snapshot.GetState() || copy.GetMode() != snapshot.GetMode() ||
                copy.GetValueInSeconds() != snapshot.GetValueInSeconds() ||
                routineCopy.Place != routine.Place)
                std::abort();
        }
    } catch (const EConvertError &) {
        // a malformed S or T value
    }
    return 0;
}
