#pragma once

#include <QByteArray>
#include <QString>

// The one way the program reads and replaces its own files.
//
// Read: only a regular file is read (a FIFO, a device or a folder is
// refused without blocking), and only up to a size limit, so a link to
// /dev/zero or a stray huge file can neither hang nor exhaust the program.
//
// Replace: the bytes go to a temporary file beside the old one, unbuffered,
// are flushed to the disk and checked, and only then renamed over the old
// file. QSaveFile alone can report success after its final buffered write
// failed (a full disk), which left empty files behind; here any failure
// keeps the old file and is reported.
namespace UserFile {

// Generous for every text file the program keeps (options, resume file,
// presets, laps): the largest real ones are a few hundred KiB.
inline constexpr qint64 TextFileLimit = 8 * 1024 * 1024;

enum class TReadStatus
{
    Read,    // Bytes holds the whole file
    Missing, // no such file
    Refused, // not a regular file, or larger than the limit
    Failed,  // the file exists but could not be opened or read
};

struct TReadResult
{
    TReadStatus Status = TReadStatus::Missing;
    QByteArray Bytes;
    QString Error; // why, for Refused and Failed
};

TReadResult Read(const QString &fileName, qint64 limit = TextFileLimit);

// Whether fileName names a regular file of at most limit bytes, found
// without opening it (so a FIFO cannot block). Error says why not.
bool IsReadableRegularFile(const QString &fileName, qint64 limit, QString &error);

// Replaces fileName by bytes as described above. False, with the reason in
// error, when anything failed; the old file is then unchanged.
bool Replace(const QString &fileName, const QByteArray &bytes, QString &error);

} // namespace UserFile
