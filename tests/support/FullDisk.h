#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/mount.h>
#include <unistd.h>

// A small file system of its own (tmpfs, mounted by the test; the tests run
// as root, as CI does) that the test can fill to the last byte: a real
// full disk. Unmounted when the object goes.
class TFullDisk
{
public:
    // Mounted on a temporary folder of its own, or on mountPoint (made when
    // missing), such as the program's configuration folder.
    explicit TFullDisk(const QString &mountPoint = QString(), int kibibytes = 256)
        : FPath(mountPoint.isEmpty() ? FDir.path() : QDir::cleanPath(mountPoint))
    {
        if (!QDir().mkpath(FPath))
            throw std::runtime_error("no folder to mount on");
        const QByteArray options = "size=" + QByteArray::number(kibibytes) + "k";
        if (::mount("tmpfs", QFile::encodeName(FPath).constData(), "tmpfs", 0,
                    options.constData()) != 0)
            throw std::runtime_error(std::string("cannot mount a tmpfs (run as root): ") +
                                     std::strerror(errno));
    }
    ~TFullDisk() { ::umount2(QFile::encodeName(FPath).constData(), MNT_DETACH); }
    TFullDisk(const TFullDisk &) = delete;
    TFullDisk &operator=(const TFullDisk &) = delete;

    // The mounted folder, ending with "/".
    QString Path() const { return FPath + u'/'; }

    // Takes every byte left: a filler file grows until the disk says no.
    void Fill() const
    {
        const QByteArray name = QFile::encodeName(Path() + QStringLiteral(".filler"));
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (fd < 0)
            throw std::runtime_error("cannot create the filler");
        const QByteArray block(4096, 'x');
        while (::write(fd, block.constData(), size_t(block.size())) > 0) {
        }
        const QByteArray byte(1, 'x');
        while (::write(fd, byte.constData(), 1) > 0) {
        }
        ::close(fd);
    }

    // The names in the folder, the filler left out: no temporary file may
    // stay behind after a failed save.
    QStringList Names(const QString &subfolder = QString()) const
    {
        QStringList names = QDir(Path() + subfolder).entryList(QDir::Files | QDir::Hidden);
        names.removeAll(QStringLiteral(".filler"));
        return names;
    }

private:
    QTemporaryDir FDir;
    QString FPath;
};
