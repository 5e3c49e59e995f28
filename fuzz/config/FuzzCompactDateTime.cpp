// Arbitrary texts through the compact date-time reader, and arbitrary
// date-time values through the writer.
#include "config/CompactDateTime.h"
#include "core/Exceptions.h"

#include <QRegularExpression>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    try {
        const TDateTime value = CompactToDateTime(text);
        // A well-formed text writes back as itself (the ninth character as T).
        static const QRegularExpression wellFormed(QStringLiteral("^[0-9]{8}.[0-9]{6}$"));
        if (wellFormed.match(text).hasMatch() && value >= 0) {
            QString expected = text;
            expected[8] = u'T';
            if (DateTimeToCompact(value) != expected)
                std::abort();
        }
    } catch (const EConvertError &) {
        // not a compact date-time
    }

    if (size >= sizeof(double)) {
        double value = 0;
        std::memcpy(&value, data, sizeof value);
        const QString compact = DateTimeToCompact(value);
        if (compact.size() != 15 || compact.at(8) != u'T')
            std::abort();
        try {
            CompactToDateTime(compact);
        } catch (const EConvertError &) {
            std::abort(); // what the writer writes, the reader reads
        }
    }
    return 0;
}
