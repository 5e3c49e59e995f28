#pragma once

// The outside tools the remote-control tests drive the program with:
// dbus-send and vazivazorctl on the session bus, xdotool and xwininfo on
// the X display.

#include <QList>
#include <QString>
#include <QStringList>

namespace RemoteTools {

struct TToolRun
{
    bool Finished = false; // ran to its end in time
    int ExitCode = -1;
    QString Output; // standard output, trimmed
    QString Errors; // standard error, trimmed
};

TToolRun RunTool(const QString &program, const QStringList &arguments, int timeoutMs = 20000);

// vazivazorctl from the build folder.
QString CtlPath();
TToolRun Ctl(const QStringList &arguments);

// dbus-send --session --print-reply to the program's object on the bus
// name dest: method is Command or Query, arguments in dbus-send's form
// ("uint32:1").
TToolRun DBusSend(const QString &dest, const QString &method, const QStringList &arguments);

// The number in a reply printed by dbus-send ("   uint32 2"); false when
// the output holds none.
bool ReplyNumber(const QString &printed, quint32 &value);

// The process id the window belongs to (_NET_WM_PID); 0 when unknown.
qint64 WindowPid(quint32 window);

// Whether the window is mapped and shown on the screen.
bool IsViewable(quint32 window);

// The window's absolute position and size on the screen.
bool WindowGeometry(quint32 window, int &x, int &y, int &width, int &height);

// The window that has the keyboard focus; 0 when none could be read.
quint32 FocusedWindow();

// Visible windows of the process with the class, as xdotool finds them.
QList<quint32> WindowsOf(qint64 pid, const QString &windowClass);

} // namespace RemoteTools
