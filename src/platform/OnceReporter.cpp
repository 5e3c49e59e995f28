#include "platform/OnceReporter.h"

#include <QCoreApplication>
#include <cstdio>

void TOnceReporter::Report(const QString &cause, const QString &line)
{
    if (FReported.contains(cause))
        return;
    FReported.insert(cause);
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(QCoreApplication::applicationName()),
                 qUtf8Printable(line));
    std::fflush(stderr);
}
