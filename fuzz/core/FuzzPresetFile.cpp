// Arbitrary bytes as a preset file: the reader takes what it can, and what
// it took is saved and reads back as the same entries in the same order.
#include "core/Exceptions.h"
#include "core/TimeValueList.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

void Check(bool condition)
{
    if (!condition)
        abort();
}

// A file of this process in memory-backed storage when there is some, so
// that the fuzzer does not wear the disk.
const QString &ScratchFile()
{
    static const QString path = [] {
        const QString folder = QDir(QStringLiteral("/dev/shm")).exists()
                                   ? QStringLiteral("/dev/shm")
                                   : QDir::tempPath();
        return QStringLiteral("%1/fuzz_preset_file_%2.presets").arg(folder).arg(getpid());
    }();
    return path;
}

void WriteScratchFile(const uint8_t *data, size_t size)
{
    QFile file(ScratchFile());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        abort();
    if (file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size)) !=
        static_cast<qint64>(size))
        abort();
}

bool IsBlank(QChar c)
{
    return c.unicode() <= 32;
}

// A name the file format can carry: not empty, no blanks at either end, no
// separator and no line break.
bool IsStorableName(const QString &name)
{
    return !name.isEmpty() && !IsBlank(name.front()) && !IsBlank(name.back()) &&
           !name.contains(u';') && !name.contains(u'\r') && !name.contains(u'\n');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    WriteScratchFile(data, size);
    TTimeValueList first;
    first.Add(QStringLiteral("left over"), 1); // a load replaces the entries
    first.LoadFromFile(ScratchFile());
    for (int i = 0; i < first.GetCount(); ++i)
        Check(IsStorableName(first.GetItemName(i)));

    first.SaveToFile(ScratchFile());
    TTimeValueList second;
    second.LoadFromFile(ScratchFile());
    Check(second.GetCount() == first.GetCount());
    for (int i = 0; i < first.GetCount(); ++i) {
        Check(second.GetItemName(i) == first.GetItemName(i));
        Check(second.GetItemSeconds(i) == first.GetItemSeconds(i));
    }
    QFile::remove(ScratchFile());
    return 0;
}
