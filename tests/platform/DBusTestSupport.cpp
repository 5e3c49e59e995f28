/*
 * Sends bus calls and runs programs to their end in nested event loops, so a service living on the
 * calling thread can still answer its own client. Both waits have one shape: start the work,
 * connect its end to the loop's quit, arm a timer as upper bound, and enter the loop only if the
 * work is still going on. The result is then read from the final state, not from what ended the
 * loop, so a timeout comes back as an ordinary error message or result.
 */
#include "DBusTestSupport.h"

#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

QDBusConnection ClientConnection(const QString &name)
{
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
}

QDBusMessage CallAndWait(const QDBusConnection &connection, const QDBusMessage &call, int timeoutMs)
{
    QDBusPendingCall pending = connection.asyncCall(call, timeoutMs);
    QDBusPendingCallWatcher watcher(pending);
    QEventLoop loop;
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &loop, &QEventLoop::quit);
    // One second more than the call's own timeout, so that the bus library can report its error
    // first; with 10000 ms this timer acts at 11000 ms.
    QTimer::singleShot(timeoutMs + 1000, &loop, &QEventLoop::quit);
    if (!watcher.isFinished())
        loop.exec();
    return watcher.isFinished() ? watcher.reply()
                                : call.createErrorReply(QStringLiteral("vv.test.Timeout"),
                                                        QStringLiteral("no answer"));
}

QDBusMessage NewRemoteCall(const QString &service, const char *method, const QVariantList &args)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        service, QStringLiteral("/com/mirrowen/VaziVazor"),
        QStringLiteral("com.mirrowen.VaziVazor"), QLatin1String(method));
    call.setArguments(args);
    return call;
}

TProcessResult RunProcess(const QString &program, const QStringList &arguments,
                          const QProcessEnvironment &environment, int timeoutMs)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    QEventLoop loop;
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    process.start(program, arguments);
    // A failed start can be reported inside start(), before the loop runs. That quit would be lost
    // and the loop would sit out the whole timeout.
    if (process.state() != QProcess::NotRunning)
        loop.exec();
    TProcessResult result;
    // Still running means the timer ended the loop. The wait after the kill makes the exit status
    // and the output final before they are read.
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished();
        result.Crashed = true;
    }
    result.Crashed = result.Crashed || process.exitStatus() == QProcess::CrashExit ||
                     process.error() == QProcess::FailedToStart;
    result.ExitCode = process.exitCode();
    result.Out = process.readAllStandardOutput();
    result.Err = process.readAllStandardError();
    return result;
}

QString CtlProgram()
{
    return QStringLiteral(VV_BINARY_DIR "/src/ctl/vazivazorctl");
}

QString StubProgram()
{
    return QStringLiteral(VV_BINARY_DIR "/tests/platform/platform_remote_stub");
}

QString NameOwner(const QString &name)
{
    const QDBusReply<QString> owner = QDBusConnection::sessionBus().interface()->serviceOwner(name);
    return owner.isValid() ? owner.value() : QString();
}
