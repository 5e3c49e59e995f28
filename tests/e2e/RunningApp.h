#pragma once

#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QStringList>

class TTestHome;

// One run of the real program binary inside a test home. Windows are found
// and driven with xdotool, as a user's desktop tools would; a close request
// is the window manager's WM_DELETE_WINDOW message. A run that is still
// alive when the object goes is killed.
class TRunningApp
{
public:
    // errorFile, when given, receives the program's stderr (else it goes to
    // the test log).
    TRunningApp(const TTestHome &home, const QStringList &arguments,
                const QString &errorFile = QString());
    ~TRunningApp();

    TRunningApp(const TRunningApp &) = delete;
    TRunningApp &operator=(const TRunningApp &) = delete;

    static QString BinaryPath();

    bool Started() const { return FStarted; }
    bool IsRunning();

    // Waits until the main window is mapped; 0 when it did not appear.
    quint32 WaitForMainWindow(int timeoutMs = 15000);
    quint32 MainWindow() const { return FMainWindow; }

    // Waits for a visible window of this process whose title matches the
    // regular expression; 0 when none appeared in time.
    quint32 WaitForWindowTitled(const QString &titlePattern, int timeoutMs = 10000);

    QString WindowTitle(quint32 window) const;
    QString MainWindowTitle() const { return WindowTitle(FMainWindow); }
    // Waits until the main window's title equals the text; false on timeout.
    bool WaitForMainTitle(const QString &title, int timeoutMs = 10000);

    // Focuses the window and types the key names of xdotool ("F9", "Escape").
    bool SendKeys(quint32 window, const QStringList &keys) const;

    // The top-left corner of the window on the screen.
    bool WindowPosition(quint32 window, int &x, int &y) const;
    bool MoveWindow(quint32 window, int x, int y) const;

    // Asks the window to close, as the close box of a window manager does.
    bool RequestClose(quint32 window) const;

    // Waits for the process to end by itself; false on timeout.
    bool WaitForExit(int timeoutMs = 15000);
    int ExitCode() const { return FProcess.exitCode(); }
    bool CrashedOrKilled() const { return FProcess.exitStatus() != QProcess::NormalExit; }

    // Ends the process at once with SIGKILL, as a power cut or "kill -9".
    void Kill();
    // Sends SIGTERM, as "kill <pid>" or the end of the session; does not wait.
    void Terminate() { FProcess.terminate(); }

    // Polls (a tenth of a second at a time) until the check holds or the
    // time is up; also notices the process ending meanwhile.
    template <typename Check> bool WaitUntil(Check check, int timeoutMs);

private:
    // Visible windows of the process whose field ("--name", "--class")
    // matches the regular expression.
    QStringList SearchWindows(const QString &field, const QString &pattern) const;
    void Pause(int ms);

    QProcess FProcess;
    bool FStarted = false;
    quint32 FMainWindow = 0;
};

// Runs xdotool with the arguments; true when it succeeded. output, when
// given, receives its trimmed standard output.
bool RunXdotool(const QStringList &arguments, QString *output = nullptr);

template <typename Check> bool TRunningApp::WaitUntil(Check check, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (check())
            return true;
        if (clock.hasExpired(timeoutMs))
            return false;
        Pause(100);
    }
}
