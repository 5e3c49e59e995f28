#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QIODevice;

// Reads the contents of one named section from an ELF file (32 or 64 bit,
// little or big endian) through its section-header table. Every offset and
// size in the file is checked against the file's length before use, so a
// damaged or hostile file gives "no section", never a crash.
class TElfSectionReader
{
public:
    static constexpr qint64 DefaultMaxSectionSize = 1024 * 1024;

    // The section's bytes, or nothing when the file is no ELF file, has no
    // section of that name, the section has no contents in the file, or it
    // is larger than maxSize.
    static std::optional<QByteArray> ReadSection(const QString &filePath,
                                                 const QByteArray &sectionName,
                                                 qint64 maxSize = DefaultMaxSectionSize);
    // The same on an open, seekable device (a file or a buffer).
    static std::optional<QByteArray> ReadSection(QIODevice &device, const QByteArray &sectionName,
                                                 qint64 maxSize = DefaultMaxSectionSize);
};
