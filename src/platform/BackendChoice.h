#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// How the platform factory tells which backend it chose for a facility
// (the clock, idle time, hot keys, remote control, tray) and why it passed
// over the others. With logging on (-log, -diag) every line goes to
// standard error as "vazivazor: <facility>: ..."; otherwise nowhere.
//
// The environment variable VAZIVAZOR_SKIP_BACKENDS holds backend names,
// separated by commas, that the factory passes over as if they were
// absent: for a desktop whose compositor misbehaves with one protocol, and
// for tests that need the next backend in line.
class TBackendChoice
{
public:
    explicit TBackendChoice(QString facility);

    // Whether backend was named in VAZIVAZOR_SKIP_BACKENDS; logs, the first
    // time it is asked, that it was passed over for that reason.
    bool Skipped(const QString &backend) const;
    void PassOver(const QString &backend, const QString &reason) const;
    void Choose(const QString &backend, const QString &detail = QString()) const;
    // A backend chosen before gave up while the program ran.
    void GaveUp(const QString &backend, const QString &reason) const;

    // Process-wide switch, set once from the command line.
    static void SetLoggingEnabled(bool enabled);
    static bool LoggingEnabled();
    // Where lines go instead of standard error (tests); empty: stderr.
    using TSink = std::function<void(const QString &line)>;
    static void SetSink(TSink sink);

private:
    void Write(const QString &text) const;

    QString FFacility;
    QStringList FSkipped;
    mutable QStringList FSkippedReported;
};
