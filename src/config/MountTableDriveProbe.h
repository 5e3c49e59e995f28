#pragma once

#include "config/DriveProbe.h"

#include <QByteArray>
#include <vector>

// IDriveProbe on Linux: finds the mount that holds a file in
// /proc/self/mountinfo and classifies it by its file-system type and by the
// block device's attributes in /sys.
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

    explicit TMountTableDriveProbe(QString mountInfoPath = QStringLiteral("/proc/self/mountinfo"),
                                   QString sysRoot = QStringLiteral("/sys"));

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
    bool IsRemovableBlockDevice(const QString &devicePath) const;

    QString FMountInfoPath;
    QString FSysRoot;
};
