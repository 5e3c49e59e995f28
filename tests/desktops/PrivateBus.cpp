/*
 * Runs a dbus-daemon as a child process, reads the address it prints on standard output and
 * connects to it under a name of its own. Start has to succeed before Connection and WaitForName
 * are of use, since both work from the address and name it stores.
 */
#include "PrivateBus.h"

#include "support/WaitUntil.h"

#include <QDBusConnectionInterface>
#include <QElapsedTimer>

TPrivateBus::~TPrivateBus()
{
    if (!FConnectionName.isEmpty())
        QDBusConnection::disconnectFromBus(FConnectionName);
    if (FDaemon.state() != QProcess::NotRunning) {
        FDaemon.kill();
        FDaemon.waitForFinished();
    }
}

bool TPrivateBus::Start()
{
    FDaemon.setProcessChannelMode(QProcess::SeparateChannels);
    FDaemon.setStandardErrorFile(QProcess::nullDevice());
    FDaemon.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"),
                   QStringLiteral("--print-address=1")});
    if (!FDaemon.waitForStarted()) {
        FError = QStringLiteral("dbus-daemon: ") + FDaemon.errorString();
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    // The daemon prints its address some time after starting, so this polls in steps of up to 500
    // ms for a complete line.
    while (!FDaemon.canReadLine() && !clock.hasExpired(30000))
        FDaemon.waitForReadyRead(500);
    if (!FDaemon.canReadLine()) {
        FError = QStringLiteral("dbus-daemon printed no address");
        return false;
    }
    FAddress = QString::fromLocal8Bit(FDaemon.readLine()).trimmed();
    static int connections = 0;
    // Qt returns the existing connection for a name already in use, so the counter keeps two buses
    // in one process apart.
    FConnectionName = QStringLiteral("vv-private-bus-%1").arg(++connections);
    if (!Connection().isConnected()) {
        FError = QStringLiteral("cannot connect to ") + FAddress;
        return false;
    }
    return true;
}

QDBusConnection TPrivateBus::Connection() const
{
    return QDBusConnection::connectToBus(FAddress, FConnectionName);
}

bool TPrivateBus::WaitForName(const QString &name, int timeoutMs) const
{
    const QDBusConnection bus = Connection();
    return WaitUntil([&] { return bus.interface()->isServiceRegistered(name).value(); }, timeoutMs);
}
