/*
 * Runs command-line programs and turns what they print into numbers, flags and window ids. Calls
 * go through RunTool, which blocks until the program exits or its time is up and hands back a
 * TToolRun by value, so no state is kept between calls. The window functions treat a run as usable
 * only when Finished is set and the exit code is 0, except WindowsOf, which reads whatever was
 * printed.
 */
#include "RemoteTools.h"

#include <QProcess>
#include <QRegularExpression>

namespace RemoteTools {

TToolRun RunTool(const QString &program, const QStringList &arguments, int timeoutMs)
{
    TToolRun run;
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(timeoutMs)) {
        // A program that could not be started also gets here. The second wait lets the killed
        // process end before QProcess is destroyed; the caller gets the defaults, Finished false
        // and ExitCode -1, without any partial output.
        process.kill();
        process.waitForFinished();
        return run;
    }
    // A crash within the time limit leaves Finished false, though the exit code and both texts are
    // still filled in.
    run.Finished = process.exitStatus() == QProcess::NormalExit;
    run.ExitCode = process.exitCode();
    run.Output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    run.Errors = QString::fromUtf8(process.readAllStandardError()).trimmed();
    return run;
}

QString CtlPath()
{
    return QStringLiteral(VV_BINARY_DIR "/src/ctl/vazivazorctl");
}

TToolRun Ctl(const QStringList &arguments)
{
    return RunTool(CtlPath(), arguments);
}

TToolRun DBusSend(const QString &dest, const QString &method, const QStringList &arguments)
{
    // The order matters: dbus-send takes the object path, then the interface and method joined by
    // a dot, then the message's arguments.
    return RunTool(QStringLiteral("dbus-send"),
                   QStringList{QStringLiteral("--session"), QStringLiteral("--print-reply"),
                               QStringLiteral("--dest=") + dest,
                               QStringLiteral("/com/mirrowen/VaziVazor"),
                               QStringLiteral("com.mirrowen.VaziVazor.") + method} +
                       arguments);
}

bool ReplyNumber(const QString &printed, quint32 &value)
{
    static const QRegularExpression number(QStringLiteral("uint32 (\\d+)"));
    const QRegularExpressionMatch match = number.match(printed);
    if (!match.hasMatch())
        return false;
    bool ok = false;
    // Digits too large for 32 bits, such as 4294967296, match the pattern but fail here: value
    // becomes 0 and the result is false.
    value = match.captured(1).toUInt(&ok);
    return ok;
}

qint64 WindowPid(quint32 window)
{
    const TToolRun run = RunTool(QStringLiteral("xdotool"),
                                 {QStringLiteral("getwindowpid"), QString::number(window)});
    return run.Finished && run.ExitCode == 0 ? run.Output.toLongLong() : 0;
}

namespace {

TToolRun WindowInfo(quint32 window)
{
    return RunTool(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::number(window)});
}

// Clears ok when the label is missing and never sets it, so one flag can gather several lookups.
// The number may be negative, as for a window partly off the left edge.
int InfoField(const QString &info, const QString &label, bool &ok)
{
    const QRegularExpression field(QRegularExpression::escape(label) +
                                   QStringLiteral(":\\s+(-?\\d+)"));
    const QRegularExpressionMatch match = field.match(info);
    ok = ok && match.hasMatch();
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace

bool IsViewable(quint32 window)
{
    const TToolRun run = WindowInfo(window);
    return run.Finished && run.ExitCode == 0 &&
           run.Output.contains(QStringLiteral("Map State: IsViewable"));
}

bool WindowGeometry(quint32 window, int &x, int &y, int &width, int &height)
{
    const TToolRun run = WindowInfo(window);
    if (!run.Finished || run.ExitCode != 0)
        return false;
    // Must start true, since InfoField only clears it. A missing field is written as 0, while a
    // failed xwininfo leaves the four outputs untouched.
    bool ok = true;
    x = InfoField(run.Output, QStringLiteral("Absolute upper-left X"), ok);
    y = InfoField(run.Output, QStringLiteral("Absolute upper-left Y"), ok);
    width = InfoField(run.Output, QStringLiteral("Width"), ok);
    height = InfoField(run.Output, QStringLiteral("Height"), ok);
    return ok;
}

quint32 FocusedWindow()
{
    const TToolRun run = RunTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
    return run.Finished && run.ExitCode == 0 ? run.Output.toUInt() : 0;
}

QList<quint32> WindowsOf(qint64 pid, const QString &windowClass)
{
    // With --all a window must meet both the pid and the class; xdotool otherwise accepts either.
    const TToolRun run = RunTool(QStringLiteral("xdotool"),
                                 {QStringLiteral("search"), QStringLiteral("--all"),
                                  QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                  QString::number(pid), QStringLiteral("--class"), windowClass});
    QList<quint32> windows;
    // Skipping empty parts makes empty output an empty list instead of one window 0.
    for (const QString &line : run.Output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        windows << line.toUInt();
    return windows;
}

} // namespace RemoteTools
