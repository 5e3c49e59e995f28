// Arbitrary bytes as /proc/self/mountinfo: the reader never crashes, every
// entry it keeps is a mount point, and the mount found for a path holds it.
#include "../options/FuzzScratchFile.h"
#include "config/MountTableDriveProbe.h"

#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

bool Holds(const QString &mountPoint, const QString &path)
{
    return mountPoint == u'/' || path == mountPoint ||
           (path.startsWith(mountPoint) && path.at(mountPoint.size()) == u'/');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString path = FuzzScratchFile("fuzz_mount_table");
    static QTemporaryDir sysRoot; // an empty /sys: no block device is known
    const QByteArray text(reinterpret_cast<const char *>(data), qsizetype(size));

    const auto entries = TMountTableDriveProbe::ParseMountInfo(text);
    for (const auto &entry : entries)
        if (!entry.MountPoint.startsWith(u'/'))
            std::abort();

    static const QString paths[] = {
        QStringLiteral("/"),
        QStringLiteral("/home/user/.config/VaziVazor/VaziVazor.ini"),
        QStringLiteral("/media/user/STICK/VaziVazor/vazivazor"),
        QStringLiteral("/mnt/a b/c"),
    };
    WriteFuzzScratchFile(path, data, size);
    const TMountTableDriveProbe probe(path, sysRoot.path(), QStringLiteral("/home/user"));
    for (const QString &file : paths) {
        const auto *mount = TMountTableDriveProbe::FindMount(entries, file);
        if (mount && !Holds(mount->MountPoint, file))
            std::abort();
        const TDriveInfo drive = probe.DriveOf(file);
        if (drive.Kind != TDriveKind::dkUnknown && !drive.MountPoint.isEmpty() &&
            !Holds(drive.MountPoint, file))
            std::abort();
    }
    return 0;
}
