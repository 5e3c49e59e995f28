/*
 * Finds the mount a file lives on and says what kind of drive it is. DriveOf reads the mount table
 * anew on each call, ParseMountInfo turns it into entries, FindMount picks the one for the path
 * and KindOf classifies it. KindOf asks the file-system type first, then the device's folder in
 * sysfs, then the mount point. The mount table, the sysfs root and the home folder come in through
 * the constructor, so a prepared folder tree can stand in for the real system.
 */
#include "config/MountTableDriveProbe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

bool IsOctal(char c)
{
    return c >= '0' && c <= '7';
}

// mountinfo escapes blanks, tabs, newlines and backslashes as \ooo.
QString UnescapeMountField(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const char c = field.at(i);
        // An escape counts only with three octal digits after it; "\040" gives 0 * 64 + 4 * 8 + 0
        // = 32, a blank. A backslash without them is kept as it is.
        if (c == '\\' && i + 3 < field.size() && IsOctal(field.at(i + 1)) &&
            IsOctal(field.at(i + 2)) && IsOctal(field.at(i + 3))) {
            const int code = (field.at(i + 1) - '0') * 64 + (field.at(i + 2) - '0') * 8 +
                             (field.at(i + 3) - '0');
            // Three octal digits reach 511 ("\777"), more than a byte holds; such a text is left
            // unchanged.
            if (code < 256) {
                out.append(static_cast<char>(code));
                // Passes the three digits; the loop's own step passes the backslash.
                i += 3;
                continue;
            }
        }
        out.append(c);
    }
    // Decoded only after all bytes are in place, since the bytes of one UTF-8 character may come
    // from several escapes.
    return QString::fromUtf8(out);
}

// A file that cannot be opened reads as empty, so the comparisons with "1" and "SD" simply fail
// for it. Trimming removes the newline that ends a sysfs attribute.
QByteArray ReadSmallFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(4096).trimmed();
}

bool IsUnder(const QString &path, const QString &mountPoint)
{
    // The root already ends in "/", so the test below, which looks for a "/" after the mount
    // point, would fail for "/usr".
    if (mountPoint == u'/')
        return path.startsWith(u'/');
    // Whole folder names must match: "/media/stick" is under "/media", "/media2" is not. The index
    // is within range, because a path that starts with the mount point and differs from it is
    // longer.
    return path == mountPoint ||
           (path.startsWith(mountPoint) && path.at(mountPoint.size()) == u'/');
}

} // namespace

// IsSystemMount compares the home folder as a whole text, so a given "/home/ann/" is cleaned to
// "/home/ann" first.
TMountTableDriveProbe::TMountTableDriveProbe(QString mountInfoPath, QString sysRoot,
                                             QString homeDir)
    : FMountInfoPath(std::move(mountInfoPath)), FSysRoot(std::move(sysRoot)),
      FHomeDir(homeDir.isEmpty() ? QDir::homePath() : QDir::cleanPath(homeDir))
{}

std::vector<TMountTableDriveProbe::TMountEntry>
TMountTableDriveProbe::ParseMountInfo(const QByteArray &text)
{
    std::vector<TMountEntry> entries;
    for (const QByteArray &line : text.split('\n')) {
        // Blanks inside a field are escaped in mountinfo, so splitting at blanks cannot cut a
        // field in two.
        const QList<QByteArray> fields = line.simplified().split(' ');
        // id parent major:minor root mount-point options [optional...] - type source super
        const qsizetype separator = fields.indexOf(QByteArrayLiteral("-"), 6);
        // The number of optional fields varies, so type and source are found from the lone "-",
        // looked for from field 6 on. In "25 1 8:2 / / rw - ext4 /dev/sda2 rw" it is field 6, the
        // type field 7 and the source field 8.
        if (fields.size() < 7 || separator < 0 || separator + 2 >= fields.size())
            continue;
        TMountEntry entry;
        entry.DeviceNumber = QString::fromLatin1(fields.at(2));
        entry.MountPoint = UnescapeMountField(fields.at(4));
        entry.FsType = UnescapeMountField(fields.at(separator + 1));
        entry.Source = UnescapeMountField(fields.at(separator + 2));
        if (entry.MountPoint.startsWith(u'/'))
            entries.push_back(std::move(entry));
    }
    return entries;
}

// The result points into entries and is valid only while that vector lives unchanged. With mounts
// on "/" and "/home", the path "/home/ann/a" gives "/home".
const TMountTableDriveProbe::TMountEntry *
TMountTableDriveProbe::FindMount(const std::vector<TMountEntry> &entries, const QString &path)
{
    const TMountEntry *best = nullptr;
    for (const TMountEntry &entry : entries) {
        if (!IsUnder(path, entry.MountPoint))
            continue;
        // A later mount on the same point hides the earlier one.
        if (!best || entry.MountPoint.size() >= best->MountPoint.size())
            best = &entry;
    }
    return best;
}

bool TMountTableDriveProbe::IsNetworkFileSystem(const QString &fsType)
{
    static const QStringList networkTypes = {
        QStringLiteral("nfs"),       QStringLiteral("nfs4"),  QStringLiteral("cifs"),
        QStringLiteral("smb3"),      QStringLiteral("smbfs"), QStringLiteral("ncpfs"),
        QStringLiteral("afs"),       QStringLiteral("coda"),  QStringLiteral("ceph"),
        QStringLiteral("glusterfs"), QStringLiteral("davfs"), QStringLiteral("sshfs"),
        QStringLiteral("lustre"),    QStringLiteral("ocfs2"), QStringLiteral("gfs2"),
    };
    static const QStringList fuseNetworkTypes = {
        QStringLiteral("sshfs"),     QStringLiteral("s3fs"),       QStringLiteral("rclone"),
        QStringLiteral("davfs2"),    QStringLiteral("gcsfuse"),    QStringLiteral("glusterfs"),
        QStringLiteral("cephfs"),    QStringLiteral("ceph-fuse"),  QStringLiteral("smbnetfs"),
        QStringLiteral("curlftpfs"), QStringLiteral("gvfsd-fuse"),
    };
    if (networkTypes.contains(fsType))
        return true;
    // FUSE mounts carry their program's name after the prefix: "fuse.sshfs" is looked up as
    // "sshfs". One that is not in the list counts as local.
    if (fsType.startsWith(QLatin1String("fuse.")))
        return fuseNetworkTypes.contains(fsType.mid(5));
    return false;
}

// Gives the device's real folder in sysfs with links resolved, since DiskOf steps to its parent
// and IsRemovableBlockDevice searches its segments. Empty when neither the number nor the source
// leads to a device.
QString TMountTableDriveProbe::BlockDevicePath(const TMountEntry &entry) const
{
    // /sys/dev/block/MAJ:MIN links to the device's folder under /sys/devices.
    QFileInfo byNumber(FSysRoot + QStringLiteral("/dev/block/") + entry.DeviceNumber);
    // An empty number would name the "block" folder itself, which exists, hence the first test.
    if (!entry.DeviceNumber.isEmpty() && byNumber.exists())
        return byNumber.canonicalFilePath();
    // File systems with anonymous device numbers (btrfs) still name their
    // device as the mount source.
    if (entry.Source.startsWith(QLatin1String("/dev/"))) {
        // Resolving the link turns a source such as /dev/mapper/data into its kernel name, for
        // example dm-0, which is what /class/block lists. When the source does not resolve, the
        // text after "/dev/" is used.
        const QString name = QFileInfo(QFileInfo(entry.Source).canonicalFilePath()).fileName();
        QFileInfo byName(FSysRoot + QStringLiteral("/class/block/") +
                         (name.isEmpty() ? entry.Source.mid(5) : name));
        if (byName.exists())
            return byName.canonicalFilePath();
    }
    return {};
}

QString TMountTableDriveProbe::DiskOf(const QString &devicePath)
{
    // A partition's attributes live in its disk's folder.
    if (QFileInfo::exists(devicePath + QStringLiteral("/partition")))
        return QFileInfo(devicePath).path();
    return devicePath;
}

bool TMountTableDriveProbe::HasRemovableFlag(const QString &devicePath)
{
    return ReadSmallFile(DiskOf(devicePath) + QStringLiteral("/removable")) == "1";
}

bool TMountTableDriveProbe::IsRemovableBlockDevice(const QString &devicePath) const
{
    if (HasRemovableFlag(devicePath))
        return true;
    // An SD card in a built-in reader (eMMC soldered to the board says MMC).
    if (ReadSmallFile(DiskOf(devicePath) + QStringLiteral("/device/type")) == "SD")
        return true;
    // Anything that hangs off a USB controller.
    const QString relative = devicePath.mid(FSysRoot.size());
    // The path of a USB device passes through a folder such as "usb1". The root is cut off by
    // length, which needs FSysRoot in canonical form, as devicePath is.
    for (const QString &segment : relative.split(u'/', Qt::SkipEmptyParts)) {
        if (segment.startsWith(QLatin1String("usb")))
            return true;
    }
    return false;
}

// Matches the mount point exactly: a disk mounted on "/home/ann/disk" is not a system mount,
// although its parent may be one.
bool TMountTableDriveProbe::IsSystemMount(const QString &mountPoint) const
{
    static const QStringList systemMounts = {
        QStringLiteral("/"),    QStringLiteral("/usr"), QStringLiteral("/home"),
        QStringLiteral("/var"), QStringLiteral("/opt"),
    };
    return systemMounts.contains(mountPoint) || mountPoint == FHomeDir;
}

bool TMountTableDriveProbe::IsMediaMountPoint(const QString &mountPoint)
{
    static const QStringList mediaFolders = {
        QStringLiteral("/media"),
        QStringLiteral("/run/media"),
        QStringLiteral("/mnt"),
    };
    for (const QString &folder : mediaFolders) {
        // Any depth below the folder counts, so "/run/media/ann/stick" matches as well.
        if (IsUnder(mountPoint, folder))
            return true;
    }
    return false;
}

TDriveKind TMountTableDriveProbe::KindOf(const TMountEntry &entry) const
{
    // Has to come before the device lookup: a network mount normally has no block device and would
    // end up as fixed.
    if (IsNetworkFileSystem(entry.FsType))
        return TDriveKind::dkRemote;
    // Going by type alone, a disc image mounted through a loop device counts as a CD-ROM too.
    if (entry.FsType == QLatin1String("iso9660"))
        return TDriveKind::dkCDROM;
    const QString devicePath = BlockDevicePath(entry);
    // File systems without a device, such as tmpfs, end here.
    if (devicePath.isEmpty())
        return TDriveKind::dkFixed;
    // Catches discs with a file system other than iso9660, such as UDF on sr0.
    if (QFileInfo(devicePath).fileName().startsWith(QLatin1String("sr")))
        return TDriveKind::dkCDROM;
    // The system's own file systems are fixed whatever they live on (a Pi
    // booting from its SD card, a laptop booting from a USB disk), and so is
    // a USB disk the system mounts where it keeps its own data: removable
    // media are mounted in a media folder or carry the kernel's flag.
    if (IsSystemMount(entry.MountPoint) || !IsRemovableBlockDevice(devicePath))
        return TDriveKind::dkFixed;
    // A USB disk without the removable flag is removable on "/media/disk" but fixed on "/data".
    if (IsMediaMountPoint(entry.MountPoint) || HasRemovableFlag(devicePath))
        return TDriveKind::dkRemovable;
    return TDriveKind::dkFixed;
}

TDriveInfo TMountTableDriveProbe::DriveOf(const QString &filePath) const
{
    QFile file(FMountInfoPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const std::vector<TMountEntry> entries = ParseMountInfo(file.readAll());
    // Links are followed so that the mount that really holds the file is found. The canonical path
    // is empty for a file that does not exist; the path is then taken as given.
    const QString canonical = QFileInfo(filePath).canonicalFilePath();
    const TMountEntry *mount = FindMount(entries, canonical.isEmpty() ? filePath : canonical);
    if (!mount)
        return {};
    return {mount->MountPoint, KindOf(*mount)};
}
