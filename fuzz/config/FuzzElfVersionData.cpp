// Arbitrary bytes as a program file whose version data are read.
#include "config/ElfSectionReader.h"
#include "config/VersionData.h"

#include <QBuffer>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    if (const std::optional<QByteArray> section =
            TElfSectionReader::ReadSection(buffer, QByteArray(VersionSectionName)))
        ParseVersionData(*section);
    // The section reader's text parser on its own, too.
    ParseVersionData(bytes);
    return 0;
}
