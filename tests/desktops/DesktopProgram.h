#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// One run of the real program on a test desktop, with -log, its output kept
// in a file; driven and read over the desktop's private bus as other
// programs would. A run still alive at the end is killed.
class TDesktopProgram
{
public:
    // The remote-control answers of the state query.
    enum TState : quint32
    {
        Idle = 1,
        Running = 2,
        Paused = 3,
        Suspended = 4,
    };

    TDesktopProgram(const QProcessEnvironment &env, const QDBusConnection &bus);
    ~TDesktopProgram();

    TDesktopProgram(const TDesktopProgram &) = delete;
    TDesktopProgram &operator=(const TDesktopProgram &) = delete;

    // Starts the program with -log and the arguments and waits until it
    // answers on the bus.
    bool Start(const QStringList &arguments, int timeoutMs = 30000);

    quint32 Query(quint32 query) const;
    bool Command(quint32 command, quint32 argument = 0) const;
    bool WaitForState(quint32 state, int timeoutMs) const;
    // Waits until the program's log holds the text.
    bool WaitForLog(const QString &text, int timeoutMs) const;
    QString Log() const;
    bool IsRunning() const { return FProcess.state() != QProcess::NotRunning; }
    qint64 ProcessId() const { return FProcess.processId(); }
    // Ends it with the exit command and waits; false when it did not end
    // normally with code 0.
    bool Exit();

private:
    QString Service() const;

    QProcessEnvironment FEnv;
    QDBusConnection FBus;
    QTemporaryDir FLogDir;
    QProcess FProcess;
};
