/*
 * Brings up the two processes of KDE's desktop portal and ties them to a test compositor. Start
 * locates the back end, then sends it and the front end through StartOne, which waits for the
 * service name on the private bus; if the first fails, the second is not started. Both use the log
 * folder as their home. The compositor and the bus are held by reference and must outlive this
 * object.
 */
#include "DesktopPortal.h"

#include "Compositor.h"
#include "PrivateBus.h"
#include "support/EndProcess.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QFile>

namespace {

// Debian keeps the back end in the multiarch libexec folder.
QString KdeBackEnd()
{
    // The folder's name depends on the architecture, for example x86_64-linux-gnu, so the entries
    // are tried in turn and the first hit wins. The listing includes ".", so /usr/lib/libexec is
    // covered too.
    for (const QString &folder : QDir(QStringLiteral("/usr/lib")).entryList(QDir::Dirs))
        if (const QString path =
                QStringLiteral("/usr/lib/%1/libexec/xdg-desktop-portal-kde").arg(folder);
            QFile::exists(path))
            return path;
    return QString();
}

} // namespace

TDesktopPortal::TDesktopPortal(const TCompositor &compositor, const TPrivateBus &bus)
    : FCompositor(compositor), FBus(bus)
{}

TDesktopPortal::~TDesktopPortal()
{
    // The front end goes first, as it is the one that calls the back end; ended the other way
    // round, it could have the bus start a new one.
    EndProcess(FFrontEnd, 10000);
    EndProcess(FBackEnd, 10000);
}

QString TDesktopPortal::Log() const
{
    QString text;
    for (const char *name : {"backend.log", "frontend.log"}) {
        QFile log(FLogDir.filePath(QString::fromLatin1(name)));
        if (log.open(QIODevice::ReadOnly))
            text += QString::fromLatin1(name) + QStringLiteral(":\n") +
                    QString::fromLocal8Bit(log.readAll());
    }
    return text;
}

bool TDesktopPortal::Start(int timeoutMs)
{
    const QString backEnd = KdeBackEnd();
    if (backEnd.isEmpty()) {
        FError = QStringLiteral("xdg-desktop-portal-kde is not installed");
        return false;
    }
    // The back end first, so the bus does not start one of its own for the
    // front end, without the test's environment.
    return StartOne(FBackEnd, backEnd, QStringLiteral("org.freedesktop.impl.portal.desktop.kde"),
                    QStringLiteral("offscreen"), timeoutMs) &&
           StartOne(FFrontEnd, QStringLiteral("/usr/libexec/xdg-desktop-portal"),
                    QStringLiteral("org.freedesktop.portal.Desktop"), QString(), timeoutMs);
}

bool TDesktopPortal::StartOne(QProcess &process, const QString &program, const QString &service,
                              const QString &platform, int timeoutMs)
{
    if (!QFile::exists(program)) {
        FError = program + QStringLiteral(" is not installed");
        return false;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    FCompositor.AddClientEnvironment(env);
    // The front end chooses its back end by this variable, so without it KDE's might not be used.
    env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
    env.insert(QStringLiteral("HOME"), FLogDir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), FLogDir.filePath(QStringLiteral(".config")));
    // An empty platform means no variable at all: a value set for the test run itself must not
    // reach the process.
    if (platform.isEmpty())
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    else
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The reference is bound to one of the two members, so its address tells which log belongs to
    // it.
    process.setStandardOutputFile(FLogDir.filePath(
        &process == &FBackEnd ? QStringLiteral("backend.log") : QStringLiteral("frontend.log")));
    process.start(program, {});
    if (!process.waitForStarted()) {
        FError = program + QStringLiteral(": ") + process.errorString();
        return false;
    }
    const bool up = WaitUntil(
        [&] { return process.state() == QProcess::NotRunning || FBus.WaitForName(service, 0); },
        timeoutMs);
    // A process that died also ends the wait with true, hence the second look at its state. Log
    // returns the output of both, which helps when the front end fails because of the back end.
    if (!up || process.state() == QProcess::NotRunning) {
        FError = program + QStringLiteral(" did not come up: ") + Log();
        return false;
    }
    return true;
}
