/*
 * Keeps the laps of a saved count as lines of decimal numbers. Save rewrites the whole file,
 * Append adds one line to it, and Load reads the lines back into a TLapList.
 */
#include "config/LapFile.h"

#include "core/Exceptions.h"
#include "core/LapList.h"
#include "core/UserFile.h"

#include <QCoreApplication>
#include <QFile>

namespace LapFile {

namespace {
// A file of more than this cannot hold MaxLaps splits: it is no lap file.
constexpr qint64 MaxFileSize = qint64(TLapList::MaxLaps) * 12;
} // namespace

void Save(const QString &path, const TLapList &laps)
{
    if (laps.IsEmpty()) {
        Erase(path);
        return;
    }
    // join sets CR LF only between the lines; the last one is added so that Append starts on a
    // fresh line.
    const QByteArray text = laps.SplitLines().join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
    QString error;
    if (!UserFile::Replace(path, text, error))
        throw EInOutError(
            QCoreApplication::translate("Files", "Cannot write file \"%1\". %2").arg(path, error));
}

void Append(const QString &path, quint32 split)
{
    const QByteArray line = QByteArray::number(split) + "\r\n";
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        throw EInOutError(QCoreApplication::translate("Files", "Cannot create file \"%1\". %2")
                              .arg(path, file.errorString()));
    const qint64 before = file.size();
    // write may only fill QFile's buffer, so a full disk can first show at flush.
    if (file.write(line) != line.size() || !file.flush()) {
        // Taken before resize, which can change the error text.
        const QString reason = file.errorString();
        file.resize(before); // no half line for the next lap to run into
        throw EInOutError(
            QCoreApplication::translate("Files", "Cannot write file \"%1\". %2").arg(path, reason));
    }
}

bool Load(const QString &path, TLapList &laps)
{
    laps.Clear();
    const UserFile::TReadResult read = UserFile::Read(path, MaxFileSize);
    if (read.Status == UserFile::TReadStatus::Missing)
        return true;
    if (read.Status != UserFile::TReadStatus::Read)
        return false;
    // Splitting at LF leaves a CR on each line and an empty last piece, which FromSplitLines has
    // to accept.
    return laps.FromSplitLines(QString::fromUtf8(read.Bytes).split(u'\n'));
}

void Erase(const QString &path)
{
    QFile::remove(path);
}

} // namespace LapFile
