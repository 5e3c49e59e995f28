#pragma once

#include <QSet>
#include <QString>

// Writes a failure of a desktop service to stderr once per cause, so that a
// failure repeated at every alarm does not flood the terminal or the log.
class TOnceReporter
{
public:
    // Writes "<program>: <line>" when cause has not been reported before.
    void Report(const QString &cause, const QString &line);

private:
    QSet<QString> FReported;
};
