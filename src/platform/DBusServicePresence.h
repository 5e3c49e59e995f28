#pragma once

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QString>

// Whether a desktop service a backend depends on answers on the bus; when it
// does not, reason says why, in the words the -log report uses.
inline bool IsServiceOnBus(const QDBusConnection &bus, const QString &service, QString &reason)
{
    if (!bus.isConnected() || !bus.interface()) {
        reason = QStringLiteral("no session bus");
        return false;
    }
    if (!bus.interface()->isServiceRegistered(service).value()) {
        reason = QStringLiteral("%1 is not on the session bus").arg(service);
        return false;
    }
    return true;
}
