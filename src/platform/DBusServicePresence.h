#pragma once

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QString>

// Whether a desktop service a backend depends on answers on the bus; when it
// does not, reason says why, in the words the -log report uses.
// busName names the bus in the reason ("session bus", "system bus").
inline bool IsServiceOnBus(const QDBusConnection &bus, const QString &service, QString &reason,
                           const QString &busName = QStringLiteral("session bus"))
{
    if (!bus.isConnected() || !bus.interface()) {
        reason = QStringLiteral("no %1").arg(busName);
        return false;
    }
    if (!bus.interface()->isServiceRegistered(service).value()) {
        reason = QStringLiteral("%1 is not on the %2").arg(service, busName);
        return false;
    }
    return true;
}
