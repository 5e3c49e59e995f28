#pragma once

#include <QString>

// The kind of medium a file lies on, in the roles the configuration needs.
enum class TDriveKind
{
    dkUnknown,   // the mount table could not be read
    dkFixed,     // a local disk (or anything not listed below)
    dkRemovable, // a USB stick or an SD card in a media folder, a disk with the removable flag
    dkRemote,    // a network file system (NFS, SMB/CIFS, SSHFS, ...)
    dkCDROM,     // optical media: an sr device or an ISO 9660 file system
};

struct TDriveInfo
{
    QString MountPoint; // the mount point that holds the file; empty when unknown
    TDriveKind Kind = TDriveKind::dkUnknown;
};

// Tells which mounted file system holds a file and what kind of medium it is.
// The real implementation reads the mount table; tests inject their own.
class IDriveProbe
{
public:
    virtual ~IDriveProbe() = default;
    virtual TDriveInfo DriveOf(const QString &filePath) const = 0;
};
