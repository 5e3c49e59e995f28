/*
 * Checks reading and replacing user files against real temporary folders and a disk that can be
 * filled, looking both at what the calls report and at the bytes left behind. Most tests lay down
 * a file with Write, run the operation and read the path afresh with Contents. The last two go
 * through TTimeValueList, where the same failures must arrive as EInOutError. On the full disk the
 * old file has to be written before Fill takes the space.
 */
#include "core/UserFile.h"

#include "core/Exceptions.h"
#include "core/TimeValueList.h"
#include "support/FullDisk.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// An unreadable file yields a marker text instead of an empty array, so a lost file cannot pass
// for an empty one in a comparison.
QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// A failed ASSERT leaves just this function: the test is marked as failed but its body goes on.
// The QFile closes at the end of the scope, which flushes the bytes before the caller fills the
// disk or reads them back.
void Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

} // namespace

// A full disk: the save fails, says so, and the old file keeps its bytes
// (a small text fits QSaveFile's buffer, whose failed final write it
// reported as success, leaving an empty file).
TEST(UserFile, ReplaceOnAFullDiskKeepsTheOldFileAndSaysWhy)
{
    const TFullDisk disk;
    const QString path = disk.Path() + QStringLiteral("options.ini");
    Write(path, "[old]\r\nA=1\r\n");
    disk.Fill();

    QString error;
    EXPECT_FALSE(UserFile::Replace(path, "[new]\r\nA=2\r\nB=3\r\n", error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Contents(path), "[old]\r\nA=1\r\n");
    EXPECT_EQ(disk.Names(), QStringList{QStringLiteral("options.ini")}); // no temporary left
}

TEST(UserFile, ReplaceWritesTheWholeTextAndKeepsThePermissions)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.txt"));
    Write(path, "old");
    ::chmod(QFile::encodeName(path).constData(), 0640);
    QString error;
    const QByteArray big(1 << 20, 'z'); // past every buffer
    ASSERT_TRUE(UserFile::Replace(path, big, error)) << error.toStdString();
    EXPECT_EQ(Contents(path), big);
    struct stat info
    {
    };
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    // st_mode also holds the file type, so the mask keeps the permission bits: 0100640 becomes
    // 0640. A replacement left with the usual mode of a new file, such as 0644, would fail here.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// What is not a plain file of a sane size is refused without opening it
// for a blocking read: a FIFO nobody writes to, a link to an endless
// device, a folder, a file past the limit.
TEST(UserFile, ReadRefusesWhatIsNoRegularFileOrTooLarge)
{
    const QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.filePath(QStringLiteral("zero"));
    // QFile::link takes the target first, so zero becomes the link and /dev/zero what it points
    // to.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString big = dir.filePath(QStringLiteral("big"));
    // 2048 bytes is twice the limit of 1024 passed to Read below; the small file has 5.
    Write(big, QByteArray(2048, 'b'));
    const QString small = dir.filePath(QStringLiteral("small"));
    Write(small, "W:R\r\n");

    struct Row
    {
        const char *Case;
        QString Path;
        UserFile::TReadStatus Status;
    };
    const Row rows[] = {
        {"fifo", fifo, UserFile::TReadStatus::Refused},
        {"link to /dev/zero", zero, UserFile::TReadStatus::Refused},
        {"folder", dir.path(), UserFile::TReadStatus::Refused},
        {"over the limit", big, UserFile::TReadStatus::Refused},
        {"missing", dir.filePath(QStringLiteral("none")), UserFile::TReadStatus::Missing},
        {"regular", small, UserFile::TReadStatus::Read},
    };
    for (const Row &row : rows) {
        const UserFile::TReadResult read = UserFile::Read(row.Path, 1024);
        EXPECT_EQ(read.Status, row.Status) << row.Case;
        if (read.Status == UserFile::TReadStatus::Refused) {
            EXPECT_FALSE(read.Error.isEmpty()) << row.Case;
        }
        QString why;
        // The yes-or-no check must agree with Read: true just for the row that was read. A missing
        // file therefore counts as unreadable here, although Read does not call it refused.
        EXPECT_EQ(UserFile::IsReadableRegularFile(row.Path, 1024, why),
                  row.Status == UserFile::TReadStatus::Read)
            << row.Case;
    }
    EXPECT_EQ(UserFile::Read(small).Bytes, "W:R\r\n");
}

TEST(UserFile, PresetsOnAFullDiskRaiseAndKeepTheOldList)
{
    const TFullDisk disk;
    const QString path = disk.Path() + QStringLiteral("VaziVazor.presets");
    Write(path, "Tea;180\r\n");
    disk.Fill();
    TTimeValueList presets;
    presets.LoadFromFile(path);
    // The added entry makes the text to save differ from the 9 bytes on disk, so a partly
    // overwritten file would show in the last check.
    presets.Add(QStringLiteral("Egg"), 420);
    EXPECT_THROW(presets.SaveToFile(path), EInOutError);
    EXPECT_EQ(Contents(path), "Tea;180\r\n");
}

TEST(UserFile, APresetFileThatIsAFifoRaisesInsteadOfBlocking)
{
    const QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("VaziVazor.presets"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    TTimeValueList presets;
    EXPECT_THROW(presets.LoadFromFile(fifo), EInOutError);
}
