/*
 * Checks how version data is read from an ELF file: finding the section, parsing its text and
 * presenting the values. The good samples hold the same data in four layouts and must all read
 * alike, while files without the data must read as not available. Damaged files are made in memory
 * from a good sample, so the sample files themselves stay unchanged.
 */
#include "config/FileVersionInfo.h"

#include "ConfigTestEnvironment.h"
#include "config/ElfSectionReader.h"
#include "config/VersionData.h"
#include "core/DateTime.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

QString DataFile(const char *name)
{
    // The folder macro has to be a string literal, since the compiler joins it with the slash.
    return QStringLiteral(VV_TEST_DATA_DIR "/") + QString::fromUtf8(name);
}

// The parameter is the name of a sample file; the samples combine 32 and 64 bits with both byte
// orders.
class ElfSamples : public testing::TestWithParam<const char *>
{
};

TEST_P(ElfSamples, TheVersionSectionIsFoundInEveryLayout)
{
    const std::optional<QByteArray> section =
        TElfSectionReader::ReadSection(DataFile(GetParam()), QByteArray(VersionSectionName));
    ASSERT_TRUE(section.has_value());
    // The comparison is byte for byte, so padding or a terminating zero inside the section would
    // fail it.
    EXPECT_EQ(*section, TTestHome::ReadFile(DataFile("sample-version.txt")));
}

TEST_P(ElfSamples, TheReaderShowsTheSampleValues)
{
    TFileVersionInfo info;
    info.SetFilePath(DataFile(GetParam()));
    ASSERT_TRUE(info.VersionInfoAvailable());
    EXPECT_EQ(info.CompanyName(), QStringLiteral("Sample Company"));
    EXPECT_EQ(info.FileDescription(), QStringLiteral("Sample file for the version reader"));
    EXPECT_EQ(info.FileVersion(), QStringLiteral("2.1.0.35"));
    EXPECT_EQ(info.InternalName(), QStringLiteral("sample"));
    EXPECT_EQ(info.Copyright(), QStringLiteral("Copyright (C) Sample"));
    EXPECT_EQ(info.Trademarks(), QString()); // absent from the data
    EXPECT_EQ(info.OriginalFilename(), QStringLiteral("sample.elf"));
    EXPECT_EQ(info.ProductName(), QStringLiteral("Sample Product"));
    EXPECT_EQ(info.ProductVersion(), QStringLiteral("2.1"));
    EXPECT_EQ(info.Comments(), QStringLiteral("Two lines:\nsecond line"));
    EXPECT_EQ(info.MajorVersion(), 2);
    EXPECT_EQ(info.MinorVersion(), 1);
    EXPECT_EQ(info.Release(), 0);
    EXPECT_EQ(info.Build(), 35);
    const TVersion version = info.AsVersion();
    EXPECT_EQ(version.Major, 2);
    EXPECT_EQ(version.Minor, 1);
    EXPECT_EQ(version.Release, 0);
    EXPECT_EQ(version.Build, 35);
    // FileFlags 0x0B: debug, pre-release, private; not special.
    EXPECT_TRUE(info.DebugBuild());
    EXPECT_TRUE(info.PreRelease());
    EXPECT_TRUE(info.PrivateBuild());
    EXPECT_FALSE(info.SpecialBuild());
    EXPECT_EQ(info.GetCustomKeyValue(QStringLiteral("SpecialKey")),
              QStringLiteral("special value"));
    // A lookup by key tells an absent key apart, whereas Trademarks() above returns an empty
    // string for it.
    EXPECT_EQ(info.GetCustomKeyValue(QStringLiteral("LegalTrademarks")),
              TFileVersionInfo::ValueNotAvailable());
}

INSTANTIATE_TEST_SUITE_P(Layouts, ElfSamples,
                         testing::Values("sample-le64.elf", "sample-le32.elf", "sample-be64.elf",
                                         "sample-be32.elf"));

TEST(FileVersionInfo, FilesWithoutVersionDataReadAsNotAvailable)
{
    // In order: an ELF file without the section, a file that is no ELF file, a missing file and a
    // folder.
    for (const QString &path : {DataFile("no-version-section.elf"), DataFile("sample-version.txt"),
                                DataFile("no-such-file"), QStringLiteral("/proc/self")}) {
        TFileVersionInfo info;
        // A good file is loaded first, so that values left over from it would show up below.
        info.SetFilePath(DataFile("sample-le64.elf"));
        info.SetFilePath(path);
        EXPECT_FALSE(info.VersionInfoAvailable()) << path.toStdString();
        for (int i = 0; i < TFileVersionInfo::EntryCount; ++i)
            EXPECT_EQ(info.Entry(i), TFileVersionInfo::ValueNotAvailable());
        EXPECT_EQ(info.MajorVersion(), 0);
        EXPECT_EQ(info.Build(), 0);
        EXPECT_FALSE(info.DebugBuild());
        EXPECT_EQ(info.GetCustomKeyValue(QStringLiteral("CompanyName")),
                  TFileVersionInfo::ValueNotAvailable());
    }
}

TEST(FileVersionInfo, TheRunningProgramIsReadByDefault)
{
    // The test program carries the same version data as the real program.
    TFileVersionInfo info;
    // The default path has its symbolic links resolved, so the expected path must be canonical
    // too.
    EXPECT_EQ(info.FilePath(),
              QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
    ASSERT_TRUE(info.VersionInfoAvailable());
    EXPECT_EQ(info.ProductName(), QStringLiteral("Mirrowen VaziVazor"));
    EXPECT_EQ(info.CompanyName(), QStringLiteral("Mirrowen"));
    EXPECT_EQ(info.ProductVersion(), QStringLiteral(VV_TEST_PROJECT_VERSION));
    EXPECT_EQ(info.MajorVersion(), VV_TEST_PROJECT_VERSION_MAJOR);
    EXPECT_EQ(info.Trademarks(), QString()); // present, empty
}

TEST(FileVersionInfo, SettingTheSamePathReadsNothing)
{
    const QString copy = QStringLiteral(VV_BINARY_DIR "/tests/config/Sample-Copy.elf");
    // QFile::copy does not overwrite, so an old copy has to be removed before a new one can take
    // its place.
    QFile::remove(copy);
    ASSERT_TRUE(QFile::copy(DataFile("sample-le64.elf"), copy));
    TFileVersionInfo info;
    info.SetFilePath(copy);
    ASSERT_TRUE(info.VersionInfoAvailable());
    // Replace the file behind the reader's back: an unchanged path keeps the
    // old values, the same file spelled differently is read again.
    QFile::remove(copy);
    QFile::copy(DataFile("no-version-section.elf"), copy);
    info.SetFilePath(copy);
    EXPECT_EQ(info.CompanyName(), QStringLiteral("Sample Company"));
    info.SetFilePath(QStringLiteral(VV_BINARY_DIR "/tests/config/./Sample-Copy.elf"));
    EXPECT_FALSE(info.VersionInfoAvailable());
    QFile::remove(copy);
}

TEST(FileVersionInfo, FileDateTimeIsThatOfTheRunningProgram)
{
    TFileVersionInfo info;
    const TDateTime own = info.FileDateTime();
    info.SetFilePath(DataFile("sample-le64.elf"));
    // Choosing another file changes the version values but not this time.
    EXPECT_EQ(info.FileDateTime(), own);
    QDateTime expected = QFileInfo(QCoreApplication::applicationFilePath()).lastModified();
    const QTime time = expected.time();
    // Clearing the lowest bit rounds the seconds down to an even number, 37 to 36, and the new
    // QTime has no milliseconds. Without this the comparison would fail for most file times.
    expected.setTime(QTime(time.hour(), time.minute(), time.second() & ~1));
    EXPECT_DOUBLE_EQ(own, DateTimeFromQDateTime(expected));
}

// Damaged ELF files: each row breaks one field of a good 64-bit sample.
struct TDamage
{
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char *Name;
    // Byte position in the file, counted from 0.
    int Offset;
    int Width;
    quint64 Value;
};

class ElfDamage : public testing::TestWithParam<TDamage>
{
};

TEST_P(ElfDamage, GivesNoSectionAndNoCrash)
{
    QByteArray bytes = TTestHome::ReadFile(DataFile("sample-le64.elf"));
    // 64 bytes is the length of a 64-bit ELF header. The last field patched, at 0x3E with two
    // bytes, ends exactly there, so the loop below stays inside the array.
    ASSERT_GT(bytes.size(), 64);
    const TDamage &damage = GetParam();
    // Writes the low byte first, as the sample is little-endian: 40 at 0x3E becomes 0x28, then
    // 0x00.
    for (int i = 0; i < damage.Width; ++i)
        bytes[damage.Offset + i] = static_cast<char>((damage.Value >> (8 * i)) & 0xFF);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    EXPECT_FALSE(
        TElfSectionReader::ReadSection(buffer, QByteArray(VersionSectionName)).has_value());
}

// Offsets 1, 4 and 5 lie in the identification bytes; 0x28 holds the position of the section
// table, 0x3A the size of a section header, 0x3C their number and 0x3E the index of the name
// table. The two large positions test the arithmetic: adding one 64-byte header takes the first
// past the signed 64-bit range and wraps the second round to 63.
INSTANTIATE_TEST_SUITE_P(
    Fields, ElfDamage,
    testing::Values(TDamage{"BadMagic", 1, 1, 'X'}, TDamage{"UnknownClass", 4, 1, 3},
                    TDamage{"UnknownByteOrder", 5, 1, 0},
                    TDamage{"SectionTableBeyondTheEnd", 0x28, 8, 0x7FFFFFFFFFFFFFF0ull},
                    TDamage{"SectionTableOffsetOverflows", 0x28, 8, 0xFFFFFFFFFFFFFFFFull},
                    TDamage{"ShortSectionHeaders", 0x3A, 2, 16},
                    TDamage{"TooManySections", 0x3C, 2, 0xFFFF},
                    TDamage{"NameTableIndexOutOfRange", 0x3E, 2, 40}),
    [](const testing::TestParamInfo<TDamage> &row) { return row.param.Name; });

TEST(ElfSectionReader, SectionContentsOutsideTheFileGiveNothing)
{
    QByteArray bytes = TTestHome::ReadFile(DataFile("sample-le64.elf"));
    // Section headers take 64 bytes in this class and number 0 is reserved, so header 1 starts 64
    // bytes into the table. Its size field lies 32 bytes further on.
    const quint64 shoff = qFromLittleEndian<quint64>(bytes.constData() + 0x28);
    // Section 1 is the version section: point its size far beyond the end.
    const qsizetype sizeField = static_cast<qsizetype>(shoff) + 64 + 32;
    // Added to a section offset of 256 or more, this size wraps round to a small number, so a
    // bounds check by plain addition would accept it.
    qToLittleEndian<quint64>(0xFFFFFFFFFFFFFF00ull, bytes.data() + sizeField);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    EXPECT_FALSE(
        TElfSectionReader::ReadSection(buffer, QByteArray(VersionSectionName)).has_value());
}

TEST(ElfSectionReader, TruncatedFilesGiveNothing)
{
    const QByteArray whole = TTestHome::ReadFile(DataFile("sample-le32.elf"));
    // Tries every length short of the whole file, from 0 up. Even one missing byte must give
    // nothing, which needs a sample that ends with bytes the reader uses; one with spare bytes at
    // its end would fail here.
    for (qsizetype size = 0; size < whole.size(); ++size) {
        QByteArray bytes = whole.left(size);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        EXPECT_FALSE(
            TElfSectionReader::ReadSection(buffer, QByteArray(VersionSectionName)).has_value())
            << size;
    }
}

TEST(VersionData, LayoutRules)
{
    EXPECT_FALSE(ParseVersionData("").has_value());
    // The number in the first line is part of the format's mark, so data marked 2 is refused as a
    // whole.
    EXPECT_FALSE(ParseVersionData("VaziVazor-Version-Data 2\n[Strings]\nA=b\n").has_value());

    // Line ends may be mixed. Keys count inside the two known sections, and the first usable line
    // for a key wins: 65536 does not fit in 16 bits, so the second FileVersion is taken.
    // QByteArrayLiteral keeps the text after the zero byte, where a plain string conversion would
    // stop.
    const std::optional<TVersionData> data =
        ParseVersionData(QByteArrayLiteral("VaziVazor-Version-Data 1\r\n"
                                           "CompanyName=outside any section\n"
                                           "[Strings]\r\n"
                                           "# a comment\n"
                                           "CompanyName=First\r\n"
                                           "CompanyName=Second\n"
                                           "no equals sign\n"
                                           "Path=C:\\\\dir\\x\n"
                                           "Empty=\n"
                                           "[Other]\n"
                                           "ProductName=ignored\n"
                                           "[Fixed]\n"
                                           "FileVersion=1.2.65536.4\n"
                                           "FileVersion=1.2.3.4\n"
                                           "FileFlags=32\n"
                                           "\0CompanyName=after the end"));
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->StringValue(QStringLiteral("CompanyName")), QStringLiteral("First"));
    // A doubled backslash becomes one, while the unknown escape \x stays as written.
    EXPECT_EQ(data->StringValue(QStringLiteral("Path")), QStringLiteral("C:\\dir\\x"));
    // A key with nothing after the equals sign is present and empty, unlike the next two lookups,
    // which find no value. The second of them differs from a stored key in case alone.
    EXPECT_EQ(data->StringValue(QStringLiteral("Empty")), QString());
    EXPECT_FALSE(data->StringValue(QStringLiteral("ProductName")).has_value());
    EXPECT_FALSE(data->StringValue(QStringLiteral("companyname")).has_value());
    ASSERT_TRUE(data->HasFixedInfo);
    EXPECT_EQ(data->Numbers[2], 3);
    EXPECT_EQ(data->FileFlags, VersionFlagSpecialBuild);

    const std::optional<TVersionData> noFixed =
        ParseVersionData("VaziVazor-Version-Data 1\n[Fixed]\nFileVersion=1.2.3\nFileFlags=1\n");
    ASSERT_TRUE(noFixed.has_value());
    // Three numbers are not a complete version, so the fixed part counts as absent and its flags
    // stay 0, although FileFlags=1 is readable.
    EXPECT_FALSE(noFixed->HasFixedInfo);
    EXPECT_EQ(noFixed->FileFlags, 0u);
}

} // namespace
