// Arbitrary argument vectors (NUL-separated UTF-8) through the command-line
// reader and every question the configuration asks of it.
#include "config/CmdLineReader.h"

#include <QByteArray>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QStringList arguments;
    for (const QByteArray &argument : bytes.split('\0'))
        arguments << QString::fromUtf8(argument);

    TCmdLineReader reader(arguments);
    reader.ReadCommandLine();
    if (reader.Count() != arguments.size())
        std::abort();
    for (int i = 0; i < reader.Count(); ++i) {
        const TCmdLineParameter &parameter = reader.GetParameter(i);
        if (parameter.ParamArg() != parameter.ParamArg().toLower())
            std::abort();
        // The first parameter of a name is found by it.
        if (parameter.HasArg() && reader.IndexOfArg(parameter.ParamArg()) > i)
            std::abort();
    }
    for (const char *name : {"portable", "dev", "noreadconfig", "nrc", "nowriteconfig", "nwc",
                             "log", "diag", "id", "start", "noresume", "-version", "-help", "?"}) {
        const QString option = QString::fromLatin1(name);
        if (!reader.HasArg(option) && !reader.ValueOfArg(option).isEmpty())
            std::abort();
    }
    return 0;
}
