/*
 * Replaces the content of a file in one step: the bytes go into a temporary file, which takes the
 * target's name only after writing, flushing and closing have succeeded. Every error ends in Fail,
 * which throws and does not return.
 */
#include "journal/ExportFile.h"

#include "core/Exceptions.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

[[noreturn]] void Fail(const QString &path, int error)
{
    throw EInOutError(QCoreApplication::translate("Files", "Cannot write file \"%1\". %2")
                          .arg(path, QString::fromLocal8Bit(std::strerror(error))));
}

// write() may take fewer bytes than offered: if 4096 of 10000 went out, the next round starts at
// 4096. A call interrupted by a signal is repeated.
bool WriteAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

} // namespace

void WriteFileReplacing(const QString &path, const QByteArray &bytes)
{
    const QFileInfo target(path);
    // In the target's own directory, because rename() cannot cross file systems. mkstemp() writes
    // the final name into this buffer, and the later steps use it.
    QByteArray temporary = QFile::encodeName(target.absolutePath() + QLatin1String("/.") +
                                             target.fileName() + QLatin1String(".XXXXXX"));
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        Fail(path, errno);
    // A new file gets the mode it would have had without the detour.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        const int error = errno != 0 ? errno : EIO;
        ::close(fd);
        ::unlink(temporary.constData());
        Fail(path, error);
    }
    if (::close(fd) != 0 ||
        ::rename(temporary.constData(), QFile::encodeName(path).constData()) != 0) {
        // Kept before unlink(), which may overwrite errno.
        const int error = errno;
        ::unlink(temporary.constData());
        Fail(path, error);
    }
}
