/*
 * Prints a line only when its cause is new to this reporter, whatever the line says.
 */
#include "platform/OnceReporter.h"

#include <QString>
#include <cstdio>

void TOnceReporter::Report(const QString &cause, const QString &line)
{
    if (FReported.contains(cause))
        return;
    FReported.insert(cause);
    std::fprintf(stderr, "vazivazor: %s\n", qUtf8Printable(line));
    std::fflush(stderr);
}
