// Arbitrary argument vectors (NUL-separated UTF-8) as vazivazorctl's command
// line: reading them never crashes, a refusal always says why, and a
// command line that is taken reads the same way again.
#include "core/DateTime.h"
#include "ctl/CtlRequest.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const TDateTime now =
        DateTimeFromQDateTime(QDateTime(QDate(2026, 3, 29), QTime(1, 30, 15)));
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    QStringList arguments;
    if (!bytes.isEmpty())
        for (const QByteArray &argument : bytes.split('\0'))
            arguments << QString::fromUtf8(argument);

    TCtlRequest request;
    QString error;
    if (!ParseCtlArguments(arguments, request, error, now)) {
        if (error.isEmpty())
            std::abort();
        return 0;
    }
    TCtlRequest again;
    QString secondError;
    if (!ParseCtlArguments(arguments, again, secondError, now) || again.Action != request.Action ||
        again.Number != request.Number || again.Argument != request.Argument ||
        again.InstanceId != request.InstanceId || again.NoWait != request.NoWait)
        std::abort();
    if (request.HasInstanceId == false && !request.InstanceId.isEmpty())
        std::abort();
    return 0;
}
