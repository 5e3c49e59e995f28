// Arbitrary bytes as a typed duration: the reader never fails in any other
// way than saying no, stays within the day limit, and whatever it accepts
// reads back the same from the timer's own text form.
#include "core/DateTime.h"
#include "core/DurationText.h"
#include "core/Exceptions.h"

#include <QString>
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
    // The first byte moves the current time through the day, so that clock
    // times are read at every hour.
    const TDateTime now =
        DateTimeFromDateAndTime(QDate(2023, 7, 12), QTime(0, 0)) + (size > 0 ? data[0] : 0) / 256.0;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    quint32 seconds = 0;
    TDurationError error = TDurationError::deNone;
    const bool accepted = TryParseDuration(text, now, seconds, &error);
    Check(accepted == (error == TDurationError::deNone));
    if (!accepted) {
        Check(!DurationErrorMessage(error).isEmpty());
        try {
            ParseDuration(text, now);
            abort();
        } catch (const EStopWatchError &) {
        }
        return 0;
    }
    Check(seconds <= MaxDurationSeconds);
    Check(ParseDuration(text, now) == seconds);
    quint32 again = 0;
    Check(TryParseDuration(SecondsToText(seconds), now, again));
    Check(again == seconds);
    return 0;
}
