/*
 * Checks how a mount table and a /sys tree are turned into a drive kind for a program path. The
 * fixture builds both in a temporary folder and hands their paths to the probe, so the results do
 * not depend on the disks of the machine. A lookup first finds the mount that holds the path and
 * then weighs its file system type, its mount point and what /sys tells about its device. Two
 * tests feed mount lines straight to the parser, and the last one runs the probe on the real
 * system.
 */
#include "config/MountTableDriveProbe.h"

#include "ConfigTestEnvironment.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// A mount table and a /sys tree laid out as the kernel lays them out, in a
// temporary folder.
class MountTableDriveProbeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.path();
        // A SATA disk, a USB stick, a disk with the removable flag, an
        // optical drive, an SD card and an eMMC chip.
        AddDisk(QStringLiteral("8:1"), QStringLiteral("devices/pci0000:00/ata1/host0/block/sda"),
                QStringLiteral("sda1"), "0");
        // The removable flag is 0 here, as on the SATA disk, so only the way through usb2 in the
        // device path tells the two apart.
        AddDisk(QStringLiteral("8:17"),
                QStringLiteral("devices/pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host6/block/sdb"),
                QStringLiteral("sdb1"), "0");
        // The path looks like that of the SATA disk; the flag "1" alone makes this one removable.
        AddDisk(QStringLiteral("8:33"), QStringLiteral("devices/pci0000:00/ata2/host1/block/sdc"),
                QStringLiteral("sdc1"), "1");
        AddDisk(QStringLiteral("11:0"), QStringLiteral("devices/pci0000:00/ata3/host2/block/sr0"),
                QString(), "1");
        // The card and the chip below both sit under mmc_host with the flag 0, so the content of
        // device/type, SD or MMC, has to decide between removable and fixed.
        AddDisk(QStringLiteral("179:1"),
                QStringLiteral("devices/platform/mmc_host/mmc0/mmc0:0001/block/mmcblk0"),
                QStringLiteral("mmcblk0p1"), "0", "SD");
        AddDisk(QStringLiteral("179:9"),
                QStringLiteral("devices/platform/mmc_host/mmc1/mmc1:0001/block/mmcblk1"),
                QStringLiteral("mmcblk1p1"), "0", "MMC");

        // The probe needs the device number (third field), the mount point (fifth) and, after the
        // lone dash, the file system type and the source. Numbers such as 0:60 have no entry in
        // the /sys tree built above, so /mnt/sub can be judged only by its source /dev/sdb1,
        // through class/block. The escape \040 is octal for a blank. The last line mounts over
        // /media/u/STICK again, which hides the stick from every test that uses this table.
        const QByteArray table =
            "22 1 0:21 / /proc rw,nosuid - proc proc rw\n"
            "1 0 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
            "40 1 8:17 / /media/u/STICK rw,nosuid shared:2 master:3 - vfat /dev/sdb1 rw\n"
            "41 1 8:33 / /mnt/flag rw - ext4 /dev/sdc1 rw\n"
            "42 1 11:0 / /media/u/DVD ro - udf /dev/sr0 ro\n"
            "43 1 7:0 / /mnt/iso ro - iso9660 /dev/loop0 ro\n"
            "44 1 0:50 / /net/share rw - nfs4 server:/export rw\n"
            "45 1 0:51 / /mnt/my\\040files rw - cifs //srv/files rw\n"
            "46 1 0:52 / /home/u/remote rw,nosuid - fuse.sshfs u@host:/ rw\n"
            "47 1 179:1 / /media/u/SDCARD rw - exfat /dev/mmcblk0p1 rw\n"
            "48 1 179:9 / /mnt/emmc rw - ext4 /dev/mmcblk1p1 rw\n"
            "49 1 0:60 / /mnt/sub rw - btrfs /dev/sdb1 rw\n"
            "50 40 0:61 / /media/u/STICK/ram rw - tmpfs tmpfs rw\n"
            "this line is not a mount\n"
            "51 1 8:1 / /media/u/STICK rw - ext4 /dev/sda1 rw\n";
        TTestHome::WriteFile(root + QStringLiteral("/mountinfo"), table);
    }

    // Puts the attribute files into the folder of the disk and makes a partition a folder below
    // it, so a lookup that arrives at a partition has to go one level up to find the removable
    // flag. The links in dev/block and class/block are the two ways in, by device number and by
    // name. With an empty partition the number leads to the disk itself and no class/block link is
    // made; a null cardType leaves out device/type.
    void AddDisk(const QString &number, const QString &diskPath, const QString &partition,
                 const char *removable, const char *cardType = nullptr)
    {
        const QString sys = root + QStringLiteral("/sys/");
        QDir().mkpath(sys + diskPath);
        TTestHome::WriteFile(sys + diskPath + QStringLiteral("/removable"), removable);
        if (cardType)
            TTestHome::WriteFile(sys + diskPath + QStringLiteral("/device/type"), cardType);
        QString device = sys + diskPath;
        if (!partition.isEmpty()) {
            device += u'/' + partition;
            TTestHome::WriteFile(device + QStringLiteral("/partition"), "1");
            QDir().mkpath(sys + QStringLiteral("class/block"));
            QFile::link(device, sys + QStringLiteral("class/block/") + partition);
        }
        QDir().mkpath(sys + QStringLiteral("dev/block"));
        QFile::link(device, sys + QStringLiteral("dev/block/") + number);
    }

    // Builds a new probe for each call, from the files as they are at that moment.
    TDriveInfo Probe(const char *path) const
    {
        return TMountTableDriveProbe(root + QStringLiteral("/mountinfo"),
                                     root + QStringLiteral("/sys"))
            .DriveOf(QString::fromUtf8(path));
    }

    QTemporaryDir dir;
    QString root;
};

// The deepest mount point that is a parent folder of the path has to win: /media/u/STICK/ram/x
// belongs to the tmpfs and not to the mount around it, and a path below no other mount falls back
// to the root.
TEST_F(MountTableDriveProbeTest, ClassifiesTheMountThatHoldsTheFile)
{
    struct TCase
    {
        const char *Path;
        const char *MountPoint;
        TDriveKind Kind;
    };
    const TCase cases[] = {
        {"/usr/bin/vazivazor", "/", TDriveKind::dkFixed},
        {"/mnt/flagged/x", "/", TDriveKind::dkFixed}, // a prefix, not a parent folder
        {"/mnt/flag/vazivazor", "/mnt/flag", TDriveKind::dkRemovable},
        {"/media/u/DVD/bin/vazivazor", "/media/u/DVD", TDriveKind::dkCDROM},
        {"/mnt/iso/vazivazor", "/mnt/iso", TDriveKind::dkCDROM},
        {"/net/share/vazivazor", "/net/share", TDriveKind::dkRemote},
        {"/mnt/my files/vazivazor", "/mnt/my files", TDriveKind::dkRemote},
        {"/home/u/remote/vazivazor", "/home/u/remote", TDriveKind::dkRemote},
        {"/media/u/SDCARD/vazivazor", "/media/u/SDCARD", TDriveKind::dkRemovable},
        {"/mnt/emmc/vazivazor", "/mnt/emmc", TDriveKind::dkFixed},
        {"/mnt/sub/vazivazor", "/mnt/sub", TDriveKind::dkRemovable}, // by its source device
        {"/media/u/STICK/ram/x", "/media/u/STICK/ram", TDriveKind::dkFixed},
    };
    for (const TCase &row : cases) {
        const TDriveInfo info = Probe(row.Path);
        EXPECT_EQ(info.MountPoint, QString::fromUtf8(row.MountPoint)) << row.Path;
        EXPECT_EQ(info.Kind, row.Kind) << row.Path;
    }
}

// Only media mounted for the user make the program portable: the system's
// own file systems stay fixed whatever disk they live on.
TEST_F(MountTableDriveProbeTest, SystemFileSystemsOnUsbOrSdAreFixed)
{
    // This table replaces the one from SetUp while the /sys tree stays, so 8:17 is still the USB
    // stick, 179:1 the SD card, 8:33 the disk with the flag, 8:1 the SATA disk and 11:0 the
    // optical drive. The same 8:17 has to come out fixed at /home or /data and removable at /mnt
    // or below /run/media, so here the mount point decides and not the device alone.
    const QByteArray table = "1 0 179:1 / / rw - ext4 /dev/mmcblk0p1 rw\n"
                             "2 1 8:17 / /usr rw - ext4 /dev/sdb1 rw\n"
                             "3 1 8:17 / /home rw - ext4 /dev/sdb1 rw\n"
                             "4 1 8:17 / /var rw - ext4 /dev/sdb1 rw\n"
                             "5 1 8:17 / /opt rw - ext4 /dev/sdb1 rw\n"
                             "6 1 8:17 / /srv/u rw - ext4 /dev/sdb1 rw\n"
                             "7 1 8:17 / /data rw - ext4 /dev/sdb1 rw\n"
                             "8 1 8:17 / /run/media/u/DISK rw - ext4 /dev/sdb1 rw\n"
                             "9 1 8:17 / /mnt rw - ext4 /dev/sdb1 rw\n"
                             "11 1 8:33 / /data2 rw - ext4 /dev/sdc1 rw\n"
                             "10 1 8:17 / /media/u/UDF rw - udf /dev/sdb1 rw\n"
                             "13 1 8:1 / /srv/udf rw - udf /dev/sda1 rw\n"
                             "14 1 11:0 / /srv/dvd ro - udf /dev/sr0 ro\n"
                             "15 1 8:1 / /media/u/SATA rw - ext4 /dev/sda1 rw\n";
    TTestHome::WriteFile(root + QStringLiteral("/mountinfo"), table);
    struct TCase
    {
        const char *Path;
        TDriveKind Kind;
    };
    const TCase cases[] = {
        {"/usr/bin/vazivazor", TDriveKind::dkFixed},    // a USB disk holds /usr
        {"/bin/vazivazor", TDriveKind::dkFixed},        // a Pi boots from its SD card
        {"/home/v/bin/vazivazor", TDriveKind::dkFixed}, // system mounts on a USB disk
        {"/var/x/vazivazor", TDriveKind::dkFixed},
        {"/opt/vv/vazivazor", TDriveKind::dkFixed},
        {"/srv/u/bin/vazivazor", TDriveKind::dkFixed}, // the user's home
        {"/data/vazivazor", TDriveKind::dkFixed},      // a USB disk used as a fixed one
        {"/run/media/u/DISK/vazivazor", TDriveKind::dkRemovable},
        {"/mnt/vazivazor", TDriveKind::dkRemovable},         // a media folder itself
        {"/data2/vazivazor", TDriveKind::dkRemovable},       // the kernel's flag
        {"/media/u/UDF/vazivazor", TDriveKind::dkRemovable}, // a UDF-formatted stick
        {"/srv/udf/vazivazor", TDriveKind::dkFixed},         // UDF on a SATA disk
        {"/srv/dvd/vazivazor", TDriveKind::dkCDROM},         // UDF on an optical drive
        {"/media/u/SATA/vazivazor", TDriveKind::dkFixed},    // an internal disk
    };
    // The third argument names the home folder meant by the /srv/u row, written with a trailing
    // slash that the mount table does not have.
    const TMountTableDriveProbe probe(root + QStringLiteral("/mountinfo"),
                                      root + QStringLiteral("/sys"), QStringLiteral("/srv/u/"));
    for (const TCase &row : cases)
        EXPECT_EQ(probe.DriveOf(QString::fromUtf8(row.Path)).Kind, row.Kind) << row.Path;
}

TEST_F(MountTableDriveProbeTest, ALaterMountHidesAnEarlierOneOnTheSamePoint)
{
    // The USB stick's mount point got a SATA partition mounted over it.
    EXPECT_EQ(Probe("/media/u/STICK/vazivazor").Kind, TDriveKind::dkFixed);
}

TEST_F(MountTableDriveProbeTest, AUsbStickIsRemovable)
{
    // The fixture's table hides the stick under a later mount, so this test parses a line of its
    // own and asks for the kind of that entry. The probe needs only the /sys path for this, and
    // its table path can stay empty.
    std::vector<TMountTableDriveProbe::TMountEntry> entries = TMountTableDriveProbe::ParseMountInfo(
        "40 1 8:17 / /media/u/STICK rw - vfat /dev/sdb1 rw\n");
    // This has to stop the test on a failure, because front() of an empty vector is undefined.
    ASSERT_EQ(entries.size(), 1u);
    const TMountTableDriveProbe probe(QString(), root + QStringLiteral("/sys"));
    EXPECT_EQ(probe.KindOf(entries.front()), TDriveKind::dkRemovable);
}

TEST_F(MountTableDriveProbeTest, AnUnreadableMountTableGivesAnUnknownDrive)
{
    const TMountTableDriveProbe probe(root + QStringLiteral("/no-such-file"),
                                      root + QStringLiteral("/sys"));
    const TDriveInfo info = probe.DriveOf(QStringLiteral("/usr/bin/vazivazor"));
    // Without a table nothing is known about the path, and the answer must not pass for a fixed
    // drive.
    EXPECT_EQ(info.Kind, TDriveKind::dkUnknown);
    EXPECT_TRUE(info.MountPoint.isEmpty());
}

TEST(MountTableDriveProbe, ParsesOptionalFieldsAndSkipsBrokenLines)
{
    // Only the first and the last line count. Three optional fields precede the dash in the first,
    // so the type must be looked for after the dash and not at a fixed place. The second line ends
    // at its dash, the third has a relative mount point, and the row of dashes has no absolute
    // path either. The last line has no line end and is read all the same; its \134 is octal for a
    // backslash.
    const auto entries = TMountTableDriveProbe::ParseMountInfo(
        "1 0 8:1 / / rw shared:1 master:2 propagate_from:3 - ext4 /dev/sda1 rw\n"
        "2 0 8:2 / /a rw -\n"
        "3 0 8:3 / relative rw - ext4 /dev/sda3 rw\n"
        "\n"
        "- - - - - - -\n"
        "4 1 8:4 / /b\\134c rw - ext4 /dev/sda4 rw");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].MountPoint, QStringLiteral("/"));
    EXPECT_EQ(entries[0].FsType, QStringLiteral("ext4"));
    EXPECT_EQ(entries[0].Source, QStringLiteral("/dev/sda1"));
    EXPECT_EQ(entries[0].DeviceNumber, QStringLiteral("8:1"));
    EXPECT_EQ(entries[1].MountPoint, QStringLiteral("/b\\c"));
}

// The kind depends on the machine that runs the test, so only an unknown one is ruled out.
TEST(MountTableDriveProbe, TheRealMountTableKnowsTheRootFolder)
{
    const TDriveInfo info = TMountTableDriveProbe().DriveOf(QStringLiteral("/"));
    EXPECT_EQ(info.MountPoint, QStringLiteral("/"));
    EXPECT_NE(info.Kind, TDriveKind::dkUnknown);
}

} // namespace
