/*
 * Runs KWin or Mutter as a child process with folders, a display and a bus apart from the user's
 * session, and decides when it is ready for clients. Start picks the program and its arguments,
 * builds the environment, launches it and polls for the Wayland socket and a service name on the
 * bus. Clients then get the same runtime folder, socket name and bus address from
 * AddClientEnvironment. When Start fails, FError holds the reason. The bus is held by reference
 * and must outlive this object.
 */
#include "Compositor.h"

#include "PrivateBus.h"
#include "support/EndProcess.h"
#include "support/WaitUntil.h"

#include <QFile>
#include <QStandardPaths>

TCompositor::TCompositor(TKind kind, const TPrivateBus &bus) : FKind(kind), FBus(bus) {}

// Members are destroyed after this body, so the process is ended before its runtime folder, home
// and log file are removed.
TCompositor::~TCompositor()
{
    EndProcess(FProcess, 10000);
}

QString TCompositor::Log() const
{
    QFile log(FHome.filePath(QStringLiteral("compositor.log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
}

// Sets just these three variables; anything else in env, such as DISPLAY or QT_QPA_PLATFORM, stays
// as the caller left it.
void TCompositor::AddClientEnvironment(QProcessEnvironment &env) const
{
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), FRuntimeDir.path());
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), SocketName);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), FBus.Address());
}

// A copy of the binary carries no file capabilities.
bool TCompositor::PrepareKWinCopy(QString &program)
{
    const QString original = QStandardPaths::findExecutable(QStringLiteral("kwin_wayland"));
    if (original.isEmpty()) {
        FError = QStringLiteral("kwin_wayland is not installed (package kwin-wayland)");
        return false;
    }
    program = FHome.filePath(QStringLiteral("kwin_wayland"));
    // QFile::copy does not overwrite, so a second call on the same object fails here. Read and
    // execute rights for the owner are enough to run the copy.
    if (!QFile::copy(original, program) ||
        !QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner)) {
        FError = QStringLiteral("cannot copy ") + original;
        return false;
    }
    return true;
}

bool TCompositor::Start(int timeoutMs)
{
    if (!FRuntimeDir.isValid() || !FHome.isValid()) {
        FError = QStringLiteral("cannot create temporary folders");
        return false;
    }
    QFile::setPermissions(FRuntimeDir.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QString program;
    QStringList arguments;
    QString service;
    if (FKind == TKind::KWin) {
        if (!PrepareKWinCopy(program))
            return false;
        arguments = {QStringLiteral("--virtual"), QStringLiteral("--no-lockscreen"),
                     QStringLiteral("--socket"), SocketName};
        service = QStringLiteral("org.kde.KWin");
    } else {
        program = QStandardPaths::findExecutable(QStringLiteral("mutter"));
        if (program.isEmpty()) {
            FError = QStringLiteral("mutter is not installed");
            return false;
        }
        arguments = {QStringLiteral("--headless"),
                     QStringLiteral("--wayland"),
                     QStringLiteral("--no-x11"),
                     QStringLiteral("--virtual-monitor"),
                     QStringLiteral("800x600"),
                     QStringLiteral("--wayland-display"),
                     SocketName};
        service = QStringLiteral("org.gnome.Mutter.IdleMonitor");
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The environment starts from the test's own, so PATH and the like survive. These variables
    // describe the desktop the tests run on and would steer the compositor towards it.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                             "QT_QPA_PLATFORM_PLUGIN_PATH", "XDG_SESSION_TYPE"})
        env.remove(QString::fromLatin1(name));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), FRuntimeDir.path());
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), FBus.Address());
    env.insert(QStringLiteral("HOME"), FHome.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), FHome.filePath(QStringLiteral(".config")));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), FHome.filePath(QStringLiteral(".cache")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), FHome.filePath(QStringLiteral(".local/share")));
    // The tests' key presses come through KWin's fake-input protocol, which
    // KWin otherwise grants only to programs of its own desktop files.
    if (FKind == TKind::KWin)
        env.insert(QStringLiteral("KWIN_WAYLAND_NO_PERMISSION_CHECKS"), QStringLiteral("1"));
    FProcess.setProcessEnvironment(env);
    // The log goes to a file: a pipe nobody reads would stall the compositor.
    FProcess.setProcessChannelMode(QProcess::MergedChannels);
    FProcess.setStandardOutputFile(FHome.filePath(QStringLiteral("compositor.log")));
    FProcess.start(program, arguments);
    // This tells just that the program could be executed; whether it is ready is found out by the
    // polling below.
    if (!FProcess.waitForStarted()) {
        FError = program + QStringLiteral(": ") + FProcess.errorString();
        return false;
    }

    const QString socket = FRuntimeDir.filePath(SocketName);
    // The wait also ends when the process dies, so a failed startup is reported at once and not
    // after the whole timeout. WaitForName gets 0 ms, which leaves the waiting to WaitUntil.
    const bool up = WaitUntil(
        [&] {
            return FProcess.state() == QProcess::NotRunning ||
                   (QFile::exists(socket) && FBus.WaitForName(service, 0));
        },
        timeoutMs);
    // Tested before up, because the wait yields true for a dead process as well.
    if (FProcess.state() == QProcess::NotRunning) {
        FError = program + QStringLiteral(" ended: ") + Log();
        return false;
    }
    if (!up) {
        FError = program + QStringLiteral(" did not come up in time: ") + Log();
        return false;
    }
    return true;
}

// SIGKILL gives the compositor no chance to take leave of its clients or remove its socket file.
// The wait, 30 s at most by default, lets callers find the process gone on return.
void TCompositor::Kill()
{
    FProcess.kill();
    FProcess.waitForFinished();
}
