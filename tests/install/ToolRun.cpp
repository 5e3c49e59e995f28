/*
 * Runs outside programs for the tests and folds a failed start, a time-out, a crash and the exit
 * code into one TToolRun.
 */
#include "ToolRun.h"

#include <QProcess>
#include <QStandardPaths>

QString FindTool(const QString &name)
{
    return QStandardPaths::findExecutable(name);
}

TToolRun RunTool(const QString &program, const QStringList &arguments, int timeoutMs,
                 const QProcessEnvironment &environment)
{
    TToolRun run;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    if (!process.waitForStarted()) {
        // Finished is still false, so Succeeded() fails and Output tells why.
        run.Output = process.errorString();
        return run;
    }
    run.Finished = process.waitForFinished(timeoutMs);
    if (!run.Finished) {
        process.kill();
        process.waitForFinished();
    }
    run.Output = QString::fromLocal8Bit(process.readAll());
    // A crash counts as not finished, which leaves ExitCode at -1.
    if (run.Finished && process.exitStatus() == QProcess::NormalExit)
        run.ExitCode = process.exitCode();
    else
        run.Finished = false;
    return run;
}
