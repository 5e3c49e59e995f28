#include "core/UserFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace UserFile {

namespace {

QString ErrnoText(int error)
{
    return qt_error_string(error);
}

QString NotRegularText()
{
    return QCoreApplication::translate("Files", "It is not a regular file.");
}

QString TooLargeText(qint64 limit)
{
    return QCoreApplication::translate("Files", "It is larger than %1 KiB.").arg(limit / 1024);
}

// Closes a descriptor when it goes out of scope.
class TFd
{
public:
    explicit TFd(int fd) : FFd(fd) {}
    ~TFd()
    {
        if (FFd >= 0)
            ::close(FFd);
    }
    TFd(const TFd &) = delete;
    TFd &operator=(const TFd &) = delete;
    int Get() const { return FFd; }

private:
    int FFd;
};

} // namespace

bool IsReadableRegularFile(const QString &fileName, qint64 limit, QString &error)
{
    struct stat info
    {
    };
    if (::stat(QFile::encodeName(fileName).constData(), &info) != 0) {
        error = ErrnoText(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        error = NotRegularText();
        return false;
    }
    if (info.st_size > limit) {
        error = TooLargeText(limit);
        return false;
    }
    return true;
}

TReadResult Read(const QString &fileName, qint64 limit)
{
    TReadResult result;
    const QByteArray path = QFile::encodeName(fileName);
    struct stat info
    {
    };
    if (::stat(path.constData(), &info) != 0) {
        const int error = errno;
        result.Status = error == ENOENT ? TReadStatus::Missing : TReadStatus::Failed;
        result.Error = ErrnoText(error);
        return result;
    }
    // Checked before opening: opening a device can have effects of its own.
    if (!S_ISREG(info.st_mode)) {
        result.Status = TReadStatus::Refused;
        result.Error = NotRegularText();
        return result;
    }
    // Non-blocking, so a file swapped for a FIFO meanwhile cannot hang the
    // open; checked again on the descriptor itself.
    const TFd fd(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.Get() < 0 || ::fstat(fd.Get(), &info) != 0) {
        result.Status = errno == ENOENT ? TReadStatus::Missing : TReadStatus::Failed;
        result.Error = ErrnoText(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.Status = TReadStatus::Refused;
        result.Error = NotRegularText();
        return result;
    }
    if (info.st_size > limit) {
        result.Status = TReadStatus::Refused;
        result.Error = TooLargeText(limit);
        return result;
    }
    // The size may change while reading; never more than limit + 1 bytes.
    QByteArray bytes;
    bytes.reserve(qsizetype(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(fd.Get(), buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            result.Status = TReadStatus::Failed;
            result.Error = ErrnoText(errno);
            return result;
        }
        if (count == 0)
            break;
        bytes.append(buffer, qsizetype(count));
        if (bytes.size() > limit) {
            result.Status = TReadStatus::Refused;
            result.Error = TooLargeText(limit);
            return result;
        }
    }
    result.Status = TReadStatus::Read;
    result.Bytes = std::move(bytes);
    return result;
}

bool Replace(const QString &fileName, const QByteArray &bytes, QString &error)
{
    QSaveFile file(fileName);
    // Unbuffered: every write reaches the file at once and its failure is
    // seen here, not lost in a flush inside commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error = file.errorString();
        return false;
    }
    const auto fail = [&](const QString &reason) {
        error = reason;
        file.cancelWriting();
        return false;
    };
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    // Space for the data is only certain once it is on the disk (delayed
    // allocation, network and quota file systems report late).
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != ENOTSUP)
        return fail(ErrnoText(errno));
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

} // namespace UserFile
