#pragma once

#include <QProcess>
#include <QString>
#include <memory>
#include <vector>

// A desktop of its own for window tests that need a real window manager: a
// fresh virtual X server with openbox on it and, when asked for, the
// xcompmgr compositor and the trayer tray host. While the object lives,
// DISPLAY points at this server, so every program the test starts (the
// program under test, xdotool) lands there; the previous display comes back
// when it goes.
class TWindowManagerDesktop
{
public:
    struct TParts
    {
        bool Compositor = false;
        bool Tray = false;
    };

    explicit TWindowManagerDesktop(TParts parts);
    ~TWindowManagerDesktop();

    TWindowManagerDesktop(const TWindowManagerDesktop &) = delete;
    TWindowManagerDesktop &operator=(const TWindowManagerDesktop &) = delete;

    // Every part started and ready; otherwise Problem() says what failed.
    bool Ready() const { return FProblem.isEmpty(); }
    const QString &Problem() const { return FProblem; }
    const QString &Display() const { return FDisplay; }

private:
    QProcess *Start(const QString &program, const QStringList &arguments);
    bool StartWindowManager();

    QString FDisplay;
    QByteArray FPreviousDisplay;
    QString FProblem;
    std::vector<std::unique_ptr<QProcess>> FProcesses; // in start order
};
