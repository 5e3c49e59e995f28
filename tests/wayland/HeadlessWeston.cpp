/*
 * Runs Weston without a screen as a child process, with its socket and log in a temporary folder.
 * Start prepares the environment, launches the process and polls until the socket file appears,
 * the process ends or time runs out. Log reads the output back, and Start adds it to its later
 * error texts.
 */
#include "HeadlessWeston.h"

#include "support/EndProcess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>

THeadlessWeston::~THeadlessWeston()
{
    // Ends the process before the members are destroyed, so the temporary folder is removed only
    // afterwards.
    EndProcess(FProcess);
}

// Gives an empty string when the log cannot be opened, for example before Start has run.
QString THeadlessWeston::Log() const
{
    QFile log(FRuntimeDir.filePath(QStringLiteral("weston.log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
}

bool THeadlessWeston::Start(int timeoutMs)
{
    if (!FRuntimeDir.isValid()) {
        FError = QStringLiteral("cannot create a runtime folder");
        return false;
    }
    QFile::setPermissions(FRuntimeDir.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), FRuntimeDir.path());
    // Keeps the child away from the desktop session that runs the tests.
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("DISPLAY"));
    FProcess.setProcessEnvironment(env);
    // The log goes to a file: a pipe nobody reads would stall the compositor.
    FProcess.setProcessChannelMode(QProcess::MergedChannels);
    FProcess.setStandardOutputFile(FRuntimeDir.filePath(QStringLiteral("weston.log")));
    FProcess.start(QStringLiteral("weston"),
                   {QStringLiteral("--backend=headless-backend.so"),
                    QStringLiteral("--socket=") + SocketName, QStringLiteral("--idle-time=0")});
    if (!FProcess.waitForStarted()) {
        FError = FProcess.errorString();
        return false;
    }

    const QString socket = FRuntimeDir.filePath(SocketName);
    QElapsedTimer clock;
    clock.start();
    while (!clock.hasExpired(timeoutMs)) {
        if (FProcess.state() == QProcess::NotRunning) {
            FError = QStringLiteral("weston ended: ") + Log();
            return false;
        }
        if (QFile::exists(socket))
            return true;
        QThread::msleep(50);
    }
    FError = QStringLiteral("weston opened no socket in time: ") + Log();
    return false;
}
