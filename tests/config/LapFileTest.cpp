/*
 * Exercises saving, loading, appending and erasing a lap file with real files in temporary
 * folders. The file holds one split per line, ended by CR LF, and lap times follow from the
 * differences between the splits. Save writes a whole list while Append adds to what is there, and
 * one test mixes the two to show that they share a format. A failed write raises EInOutError,
 * while unusable content only makes Load return false.
 */
#include "config/LapFile.h"

#include "core/Exceptions.h"
#include "core/LapList.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty result as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(LapFile, SavesSplitsReadsThemBackAndRemovesAnEmptyList)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(LapFile::FileName));
    TLapList laps;
    laps.Record(65);
    laps.Record(185);
    LapFile::Save(path, laps);
    EXPECT_EQ(ReadAll(path), QByteArray("65\r\n185\r\n"));
    TLapList read;
    ASSERT_TRUE(LapFile::Load(path, read));
    EXPECT_EQ(read.Count(), 2);
    // The lap time is the gap to the split before: 185 - 65 = 120.
    EXPECT_EQ(read.At(1).LapTime, 120u);

    LapFile::Save(path, TLapList());
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(LapFile::Load(path, read)) << "no file: no laps, no fault";
    EXPECT_TRUE(read.IsEmpty());
    LapFile::Erase(path); // a missing file is no error
}

TEST(LapFile, AFileOfOtherThingsGivesNoLaps)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(LapFile::FileName));
    // The first text has a good split before the bad line; the second is one byte longer than 12
    // bytes for each of MaxLaps laps.
    for (const QByteArray &text :
         {QByteArray("12\r\nnot a split\r\n"), QByteArray(TLapList::MaxLaps * 12 + 1, '1')}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        TLapList read;
        // The lap recorded here shows that a failed load empties the list and keeps neither old
        // laps nor the 12 read before the bad line.
        read.Record(1);
        EXPECT_FALSE(LapFile::Load(path, read));
        EXPECT_TRUE(read.IsEmpty());
    }
}

TEST(LapFile, AFolderThatCannotBeWrittenRaises)
{
    QTemporaryDir dir;
    // A plain file stands where the folder should be, so the folder cannot be made whatever rights
    // the test runs with.
    QFile blocker(dir.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TLapList laps;
    laps.Record(3);
    EXPECT_THROW(LapFile::Save(dir.filePath(QStringLiteral("blocked/VaziVazor.laps")), laps),
                 EInOutError);
}

// A lap adds one line, whatever the number of laps before it.
TEST(LapFile, AppendAddsOneSplitAndAFailedWriteRaises)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QLatin1String(LapFile::FileName));
    LapFile::Append(path, 12); // no file yet: it is made
    TLapList laps;
    laps.Record(12);
    laps.Record(65);
    LapFile::Save(path, laps);
    LapFile::Append(path, 185);
    EXPECT_EQ(ReadAll(path), QByteArray("12\r\n65\r\n185\r\n"));
    TLapList read;
    ASSERT_TRUE(LapFile::Load(path, read));
    ASSERT_EQ(read.Count(), 3);
    EXPECT_EQ(read.At(2).LapTime, 120u);

    // A full disk (the kernel's device that always is) and a folder that
    // cannot be made.
    EXPECT_THROW(LapFile::Append(QStringLiteral("/dev/full"), 5), EInOutError);
    QFile blocker(dir.filePath(QStringLiteral("blocked")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(LapFile::Append(dir.filePath(QStringLiteral("blocked/VaziVazor.laps")), 5),
                 EInOutError);
}

} // namespace
