#include "config/ElfSectionReader.h"

#include <QFile>

namespace {

constexpr quint32 ShnXIndex = 0xFFFF; // e_shstrndx escape: the index is in section 0
constexpr quint32 ShtNoBits = 8;      // a section that occupies no file space
constexpr qint64 MaxSectionCount = 1 << 20;
constexpr qint64 MaxNameTableSize = 16 * 1024 * 1024;

// Fixed-width reads from a byte block in the file's byte order; reads
// outside the block give 0 and mark the view as broken.
class TElfView
{
public:
    TElfView(const QByteArray &bytes, bool bigEndian) : FBytes(bytes), FBigEndian(bigEndian) {}

    quint64 Read(qint64 offset, int width)
    {
        if (offset < 0 || offset + width > FBytes.size()) {
            FBroken = true;
            return 0;
        }
        quint64 value = 0;
        for (int i = 0; i < width; ++i) {
            const auto byte =
                static_cast<quint8>(FBytes.at(offset + (FBigEndian ? i : width - 1 - i)));
            value = (value << 8) | byte;
        }
        return value;
    }

    bool Broken() const { return FBroken; }

private:
    const QByteArray &FBytes;
    bool FBigEndian;
    bool FBroken = false;
};

struct TElfLayout
{
    bool Is64 = false;
    // Offsets in the file header.
    int ShOff, ShEntSize, ShNum, ShStrNdx;
    int AddrWidth; // width of addresses and offsets: 4 or 8
    // Offsets in a section header, and its least size.
    int SecName, SecType, SecLink, SecOffset, SecSize, SecHeaderSize;
};

constexpr TElfLayout Elf32 = {false, 0x20, 0x2E, 0x30, 0x32, 4, 0, 4, 24, 16, 20, 40};
constexpr TElfLayout Elf64 = {true, 0x28, 0x3A, 0x3C, 0x3E, 8, 0, 4, 40, 24, 32, 64};

struct TSectionHeader
{
    quint64 Name = 0, Type = 0, Link = 0, Offset = 0, Size = 0;
};

// Reads count bytes at offset when they lie inside the file.
std::optional<QByteArray> ReadBlock(QIODevice &device, quint64 offset, quint64 count)
{
    const qint64 fileSize = device.size();
    if (offset > static_cast<quint64>(fileSize) || count > static_cast<quint64>(fileSize) - offset)
        return std::nullopt;
    if (!device.seek(static_cast<qint64>(offset)))
        return std::nullopt;
    QByteArray block = device.read(static_cast<qint64>(count));
    if (block.size() != static_cast<qint64>(count))
        return std::nullopt;
    return block;
}

} // namespace

std::optional<QByteArray> TElfSectionReader::ReadSection(const QString &filePath,
                                                         const QByteArray &sectionName,
                                                         qint64 maxSize)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ReadSection(file, sectionName, maxSize);
}

std::optional<QByteArray>
TElfSectionReader::ReadSection(QIODevice &device, const QByteArray &sectionName, qint64 maxSize)
{
    if (device.isSequential())
        return std::nullopt;
    const std::optional<QByteArray> ident = ReadBlock(device, 0, 16);
    if (!ident || !ident->startsWith("\x7F"
                                     "ELF"))
        return std::nullopt;
    const char elfClass = ident->at(4);
    const char elfData = ident->at(5);
    if ((elfClass != 1 && elfClass != 2) || (elfData != 1 && elfData != 2))
        return std::nullopt;
    const TElfLayout &layout = elfClass == 2 ? Elf64 : Elf32;
    const bool bigEndian = elfData == 2;

    const std::optional<QByteArray> header = ReadBlock(device, 0, layout.Is64 ? 64 : 52);
    if (!header)
        return std::nullopt;
    TElfView headerView(*header, bigEndian);
    const quint64 shOff = headerView.Read(layout.ShOff, layout.AddrWidth);
    const quint64 shEntSize = headerView.Read(layout.ShEntSize, 2);
    quint64 shNum = headerView.Read(layout.ShNum, 2);
    quint64 shStrNdx = headerView.Read(layout.ShStrNdx, 2);
    if (shOff == 0 || shEntSize < static_cast<quint64>(layout.SecHeaderSize))
        return std::nullopt;

    // Section 0 holds the real count and name-table index when they do not
    // fit into the file header.
    const auto readHeader = [&](const QByteArray &table, quint64 index) {
        TElfView view(table, bigEndian);
        const auto base = static_cast<qint64>(index * shEntSize);
        TSectionHeader section;
        section.Name = view.Read(base + layout.SecName, 4);
        section.Type = view.Read(base + layout.SecType, 4);
        section.Link = view.Read(base + layout.SecLink, 4);
        section.Offset = view.Read(base + layout.SecOffset, layout.AddrWidth);
        section.Size = view.Read(base + layout.SecSize, layout.AddrWidth);
        return view.Broken() ? std::optional<TSectionHeader>() : section;
    };
    if (shNum == 0 || shStrNdx == ShnXIndex) {
        const std::optional<QByteArray> first = ReadBlock(device, shOff, shEntSize);
        const std::optional<TSectionHeader> zero = first ? readHeader(*first, 0) : std::nullopt;
        if (!zero)
            return std::nullopt;
        if (shNum == 0)
            shNum = zero->Size;
        if (shStrNdx == ShnXIndex)
            shStrNdx = zero->Link;
    }
    if (shNum == 0 || shNum > MaxSectionCount || shStrNdx >= shNum)
        return std::nullopt;

    const std::optional<QByteArray> table = ReadBlock(device, shOff, shNum * shEntSize);
    if (!table)
        return std::nullopt;
    const std::optional<TSectionHeader> names = readHeader(*table, shStrNdx);
    if (!names || names->Type == ShtNoBits || names->Size > MaxNameTableSize)
        return std::nullopt;
    const std::optional<QByteArray> nameTable = ReadBlock(device, names->Offset, names->Size);
    if (!nameTable)
        return std::nullopt;

    for (quint64 index = 0; index < shNum; ++index) {
        const std::optional<TSectionHeader> section = readHeader(*table, index);
        if (!section || section->Name >= static_cast<quint64>(nameTable->size()))
            continue;
        const auto nameStart = static_cast<qsizetype>(section->Name);
        const qsizetype nameEnd = nameTable->indexOf('\0', nameStart);
        if (nameEnd < 0 || QByteArrayView(*nameTable).sliced(nameStart, nameEnd - nameStart) !=
                               QByteArrayView(sectionName))
            continue;
        if (section->Type == ShtNoBits || section->Size > static_cast<quint64>(maxSize))
            return std::nullopt;
        return ReadBlock(device, section->Offset, section->Size);
    }
    return std::nullopt;
}
