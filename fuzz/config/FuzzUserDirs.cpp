// Arbitrary bytes as xdg-user-dirs' user-dirs.dirs: reading a folder never
// crashes and gives either nothing or an absolute path.
#include "config/XdgUserDirs.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray text =
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const char *key : {"XDG_DOCUMENTS_DIR", "XDG_DESKTOP_DIR"}) {
        const QString folder =
            XdgUserDirFromText(text, QString::fromLatin1(key), QStringLiteral("/home/user"));
        if (!folder.isEmpty() && !folder.startsWith(u'/'))
            std::abort();
    }
    return 0;
}
