#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <unistd.h>

// A file of this process in memory-backed storage (when there is some), so
// that the fuzzers do not wear the disk.
inline const QString &FuzzScratchFile(const char *name)
{
    static const QString path = [name] {
        const QString folder = QDir(QStringLiteral("/dev/shm")).exists()
                                   ? QStringLiteral("/dev/shm")
                                   : QDir::tempPath();
        return QStringLiteral("%1/%2_%3.ini").arg(folder, QString::fromLatin1(name)).arg(getpid());
    }();
    return path;
}

inline void WriteFuzzScratchFile(const QString &path, const uint8_t *data, size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        abort();
    file.write(reinterpret_cast<const char *>(data), qint64(size));
}
