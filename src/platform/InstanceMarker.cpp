#include "platform/InstanceMarker.h"

#include <QDir>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder that belongs to this user alone: a real folder (not a link),
// owned by the user, writable by nobody else.
bool IsPrivateFolder(const QByteArray &path)
{
    struct stat info
    {
    };
    if (lstat(path.constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == geteuid() &&
           (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

int OpenMarkerFile(const QString &filePath)
{
    const QByteArray path = QFile::encodeName(filePath);
    int descriptor = -1;
    do {
        descriptor = open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    } while (descriptor < 0 && errno == EINTR);
    return descriptor;
}

// A tool testing for the program holds an exclusive lock for a moment;
// wait a little for it, but never block the start-up on a stuck holder.
bool TakeSharedLock(int descriptor)
{
    constexpr int Attempts = 25;
    constexpr useconds_t PauseMicroseconds = 20000;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        if (flock(descriptor, LOCK_SH | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        usleep(PauseMicroseconds);
    }
    return false;
}

} // namespace

QString InstanceMarker::RuntimeFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && runtime.startsWith('/') && IsPrivateFolder(runtime))
        return QFile::decodeName(runtime);

    const QByteArray fallback = "/tmp/" + QByteArray::number(geteuid());
    if (mkdir(fallback.constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return IsPrivateFolder(fallback) ? QFile::decodeName(fallback) : QString();
}

InstanceMarker::InstanceMarker(const QString &folder)
{
    const QString markerFolder = folder.isEmpty() ? RuntimeFolder() : folder;
    if (markerFolder.isEmpty())
        return;
    FFilePath = QDir(markerFolder).filePath(QLatin1String(MarkerName) + QLatin1String(".lock"));
    const int descriptor = OpenMarkerFile(FFilePath);
    if (descriptor < 0)
        return;
    if (!TakeSharedLock(descriptor)) {
        close(descriptor);
        return;
    }
    FDescriptor = descriptor;
}

InstanceMarker::~InstanceMarker()
{
    // The file stays: removing it could split the instances still running
    // between two files of the same name.
    if (FDescriptor >= 0)
        close(FDescriptor);
}

bool InstanceMarker::IsHeldByAnyProcess(const QString &filePath)
{
    const int descriptor =
        open(QFile::encodeName(filePath).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descriptor < 0)
        return false;
    const bool held = flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    close(descriptor);
    return held;
}
