#pragma once

#include "config/DriveProbe.h"

#include <QByteArray>
#include <vector>

// IDriveProbe on Linux: finds the mount that holds a file in
// /proc/self/mountinfo and classifies it by its file-system type, its mount
// point and the block device's attributes in /sys. A USB or SD device counts
// as removable only when it is mounted in a media folder (/media,
// /run/media, /mnt) or carries the kernel's removable flag, and never when
// it holds one of the system's own file systems (/, /usr, /home, /var, /opt
// or the user's home).
class TMountTableDriveProbe : public IDriveProbe
{
public:
    struct TMountEntry
    {
        QString DeviceNumber; // "major:minor"
        QString MountPoint;
        QString FsType;
        QString Source;
    };

    // An empty homeDir stands for the user's home folder.
    explicit TMountTableDriveProbe(QString mountInfoPath = QStringLiteral("/proc/self/mountinfo"),
                                   QString sysRoot = QStringLiteral("/sys"), QString homeDir = {});

    TDriveInfo DriveOf(const QString &filePath) const override;

    // The entries of a mountinfo text in file order; malformed lines are skipped.
    static std::vector<TMountEntry> ParseMountInfo(const QByteArray &text);
    // The mount whose mount point holds path (the last of the longest), or nullptr.
    static const TMountEntry *FindMount(const std::vector<TMountEntry> &entries,
                                        const QString &path);
    static bool IsNetworkFileSystem(const QString &fsType);

    TDriveKind KindOf(const TMountEntry &entry) const;

private:
    QString BlockDevicePath(const TMountEntry &entry) const;
    static QString DiskOf(const QString &devicePath);
    static bool HasRemovableFlag(const QString &devicePath);
    bool IsRemovableBlockDevice(const QString &devicePath) const;
    bool IsSystemMount(const QString &mountPoint) const;
    static bool IsMediaMountPoint(const QString &mountPoint);

    QString FMountInfoPath;
    QString FSysRoot;
    QString FHomeDir;
};
