/*
 * Starts the program in a test home and drives its windows from outside, through one xdotool
 * process per action or query. Searches are limited to the process id of the child, so windows of
 * other programs on the display are not picked up. The waiting methods share one polling loop that
 * runs a fresh search on each turn; the two that look for a window also stop when the process has
 * ended. Closing a window bypasses xdotool and speaks to the X server directly. WaitForMainWindow
 * has to succeed before MainWindowTitle or WaitForMainTitle can see a title.
 */
#include "RunningApp.h"

#include "TestHome.h"

#include <QRegularExpression>
#include <QThread>
#include <xcb/xcb.h>

namespace {

const QString MainWindowClass = QStringLiteral("ZEVivoRovoz10Idare");

xcb_atom_t InternAtom(xcb_connection_t *connection, const char *name)
{
    // The 0 asks the server to create the atom if no client has named it yet, so XCB_ATOM_NONE
    // comes back only when the request itself fails.
    const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    // The reply is allocated by xcb and belongs to the caller, so the atom is copied out before it
    // is freed.
    free(reply);
    return atom;
}

} // namespace

bool RunXdotool(const QStringList &arguments, QString *output)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), arguments);
    // A missing xdotool also ends up here, because waitForFinished returns false for a process
    // that did not start.
    if (!xdotool.waitForFinished(10000)) {
        xdotool.kill();
        xdotool.waitForFinished();
        return false;
    }
    // The output is filled in even when xdotool exits with an error, but after a timeout it keeps
    // its old value.
    if (output)
        *output = QString::fromUtf8(xdotool.readAllStandardOutput()).trimmed();
    return xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
}

TRunningApp::TRunningApp(const TTestHome &home, const QStringList &arguments,
                         const QString &errorFile)
{
    FProcess.setProcessEnvironment(home.Environment());
    FProcess.setWorkingDirectory(home.Path());
    // The program's own output goes to the test log; nothing to read back.
    if (errorFile.isEmpty()) {
        FProcess.setProcessChannelMode(QProcess::ForwardedChannels);
    } else {
        // Only stdout is forwarded here; forwarding both channels would keep stderr from reaching
        // the file.
        FProcess.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        FProcess.setStandardErrorFile(errorFile);
    }
    // The virtual display sees no input for minutes in a long test run; a
    // pointer nudge makes every program start with the user just present, so
    // a count does not begin suspended for idleness. Without X it does nothing.
    RunXdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("1"),
                QStringLiteral("0")});
    FProcess.start(BinaryPath(), arguments);
    FStarted = FProcess.waitForStarted(10000);
}

TRunningApp::~TRunningApp()
{
    if (FProcess.state() != QProcess::NotRunning)
        Kill();
}

QString TRunningApp::BinaryPath()
{
    return QStringLiteral(VV_BINARY_DIR "/src/app/vazivazor");
}

bool TRunningApp::IsRunning()
{
    // QProcess learns of the end of its child only while it handles events or waits. The zero wait
    // lets it catch up, otherwise state() could still say Running for a dead process.
    FProcess.waitForFinished(0);
    return FProcess.state() == QProcess::Running;
}

void TRunningApp::Pause(int ms)
{
    // Waiting on the process also notices its end; once it has ended, sleep.
    if (FProcess.state() == QProcess::NotRunning || FProcess.waitForFinished(ms))
        QThread::msleep(static_cast<unsigned long>(ms));
}

QStringList TRunningApp::SearchWindows(const QString &field, const QString &pattern) const
{
    const QString pid = QString::number(FProcess.processId());
    QString found;
    RunXdotool({QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                QStringLiteral("--pid"), pid, field, pattern},
               &found);
    // The result of xdotool is ignored: a failed search leaves the text empty, and skipping empty
    // parts turns that into an empty list instead of one blank id.
    return found.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

quint32 TRunningApp::WaitForMainWindow(int timeoutMs)
{
    WaitUntil(
        [this] {
            // The tray icon and its balloon share the class; of the windows
            // of the class, the main window's title holds the state in
            // parentheses.
            const QStringList ofClass = SearchWindows(QStringLiteral("--class"), MainWindowClass);
            const QStringList titled =
                SearchWindows(QStringLiteral("--name"), QStringLiteral("\\(.+\\)"));
            // Cleared on each poll, so a window found earlier but gone since is not reported. If
            // several windows pass both searches, the last one in the class list wins.
            FMainWindow = 0;
            for (const QString &window : ofClass)
                if (titled.contains(window))
                    FMainWindow = window.toUInt();
            // The end of the process stops the wait early. The result of WaitUntil therefore does
            // not tell success from failure; the window id does.
            return FMainWindow != 0 || !IsRunning();
        },
        timeoutMs);
    return FMainWindow;
}

quint32 TRunningApp::WaitForWindowTitled(const QString &titlePattern, int timeoutMs)
{
    quint32 window = 0;
    WaitUntil(
        [&] {
            const QStringList windows = SearchWindows(QStringLiteral("--name"), titlePattern);
            window = windows.isEmpty() ? 0 : windows.first().toUInt();
            return window != 0 || !IsRunning();
        },
        timeoutMs);
    return window;
}

QString TRunningApp::WindowTitle(quint32 window) const
{
    QString title;
    if (window != 0)
        RunXdotool({QStringLiteral("getwindowname"), QString::number(window)}, &title);
    return title;
}

bool TRunningApp::WaitForMainTitle(const QString &title, int timeoutMs)
{
    return WaitUntil([&] { return MainWindowTitle() == title; }, timeoutMs);
}

bool TRunningApp::SendKeys(quint32 window, const QStringList &keys) const
{
    // The key command names no window and types into whatever has the focus, so it runs only after
    // the focus change has succeeded.
    return RunXdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                       QString::number(window)}) &&
           RunXdotool(
               QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50")} +
               keys);
}

bool TRunningApp::WindowPosition(quint32 window, int &x, int &y) const
{
    // "Window 123\n  Position: 200,150 (screen: 0)\n  Geometry: 368x207"
    QString text;
    if (!RunXdotool({QStringLiteral("getwindowgeometry"), QString::number(window)}, &text))
        return false;
    // The minus signs are optional because a window may lie partly left of or above the screen.
    // "Position: 200,150" gives x = 200 and y = 150; without a match both references stay
    // untouched.
    static const QRegularExpression position(QStringLiteral("Position: (-?\\d+),(-?\\d+)"));
    const QRegularExpressionMatch match = position.match(text);
    if (!match.hasMatch())
        return false;
    x = match.captured(1).toInt();
    y = match.captured(2).toInt();
    return true;
}

bool TRunningApp::MoveWindow(quint32 window, int x, int y) const
{
    return RunXdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"),
                       QString::number(window), QString::number(x), QString::number(y)});
}

bool TRunningApp::RequestClose(quint32 window) const
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even when it fails, and that object still has to be released
    // with xcb_disconnect.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = InternAtom(connection, "WM_PROTOCOLS");
    event.data.data32[0] = InternAtom(connection, "WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window. The checked form lets the next call wait for the server's verdict before the
    // connection is closed.
    const auto cookie = xcb_send_event_checked(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                                               reinterpret_cast<const char *>(&event));
    xcb_generic_error_t *error = xcb_request_check(connection, cookie);
    // True means that the server accepted the message, not that the window has closed; WaitForExit
    // tells whether the program ended.
    const bool sent = error == nullptr && event.type != XCB_ATOM_NONE;
    free(error);
    xcb_disconnect(connection);
    return sent;
}

bool TRunningApp::WaitForExit(int timeoutMs)
{
    // The state is tested first because waitForFinished returns false for a process that has
    // already ended, which would look like a timeout.
    return FProcess.state() == QProcess::NotRunning || FProcess.waitForFinished(timeoutMs);
}

void TRunningApp::Kill()
{
    FProcess.kill();
    FProcess.waitForFinished(10000);
}
