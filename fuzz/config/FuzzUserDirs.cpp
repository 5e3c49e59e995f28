// Arbitrary bytes as xdg-user-dirs' user-dirs.dirs: reading a folder never
// crashes and gives either nothing or an absolute path.
#include "../options/FuzzScratchFile.h"
#include "config/XdgUserDirs.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString path = FuzzScratchFile("fuzz_user_dirs");
    WriteFuzzScratchFile(path, data, size);
    for (const char *key : {"XDG_DOCUMENTS_DIR", "XDG_DESKTOP_DIR"}) {
        const QString folder =
            ReadXdgUserDir(path, QString::fromLatin1(key), QStringLiteral("/home/user"));
        if (!folder.isEmpty() && !folder.startsWith(u'/'))
            std::abort();
    }
    return 0;
}
