/*
 * Writes one log line for each backend decision and filters out the backends named in the
 * environment. The public reporting methods only word their text; Write adds the facility and
 * picks the destination. The logging switch and the sink are shared by the whole process, while
 * the skip list and the record of reported skips belong to one object.
 */
#include "platform/BackendChoice.h"

#include <cstdio>

namespace {

bool LoggingOn = false;

// A local static is built on first use, so it is ready however early it is called.
TBackendChoice::TSink &Sink()
{
    static TBackendChoice::TSink sink;
    return sink;
}

QStringList SkippedBackends()
{
    QStringList names;
    const QString value = qEnvironmentVariable("VAZIVAZOR_SKIP_BACKENDS");
    // Empty parts are dropped before trimming: "a,, b" gives "a" and "b".
    for (const QString &name : value.split(QLatin1Char(','), Qt::SkipEmptyParts))
        names << name.trimmed();
    return names;
}

} // namespace

TBackendChoice::TBackendChoice(QString facility)
    : FFacility(std::move(facility)), FSkipped(SkippedBackends())
{}

bool TBackendChoice::Skipped(const QString &backend) const
{
    if (!FSkipped.contains(backend, Qt::CaseInsensitive))
        return false;
    // A factory may ask more than once about one backend; it was passed over once.
    if (!FSkippedReported.contains(backend, Qt::CaseInsensitive)) {
        // Noted even while logging is off, so switching it on later does not bring the line out.
        FSkippedReported << backend;
        PassOver(backend, QStringLiteral("named in VAZIVAZOR_SKIP_BACKENDS"));
    }
    return true;
}

void TBackendChoice::PassOver(const QString &backend, const QString &reason) const
{
    Write(QStringLiteral("passed over %1: %2").arg(backend, reason));
}

void TBackendChoice::Choose(const QString &backend, const QString &detail) const
{
    Write(detail.isEmpty() ? QStringLiteral("using %1").arg(backend)
                           : QStringLiteral("using %1 (%2)").arg(backend, detail));
}

void TBackendChoice::GaveUp(const QString &backend, const QString &reason) const
{
    Write(QStringLiteral("%1 stopped working: %2").arg(backend, reason));
}

void TBackendChoice::SetLoggingEnabled(bool enabled)
{
    LoggingOn = enabled;
}

bool TBackendChoice::LoggingEnabled()
{
    return LoggingOn;
}

void TBackendChoice::SetSink(TSink sink)
{
    Sink() = std::move(sink);
}

void TBackendChoice::Write(const QString &text) const
{
    // The switch governs the sink too, not just stderr.
    if (!LoggingOn)
        return;
    const QString line = FFacility + QStringLiteral(": ") + text;
    if (Sink()) {
        Sink()(line);
        return;
    }
    std::fprintf(stderr, "vazivazor: %s\n", line.toLocal8Bit().constData());
    std::fflush(stderr);
}
