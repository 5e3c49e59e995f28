#include "PropertyWatch.h"

#include "core/StopWatchTypes.h"
#include "platform/RemoteProtocol.h"

#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>

using namespace RemoteProtocol;

namespace {
const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
} // namespace

QString WatchLine(const QString &state, quint32 value)
{
    return state + u' ' + SecondsToText(value);
}

TPropertyWatch::TPropertyWatch(const QDBusConnection &bus, const TRemoteInstance &instance,
                               QTextStream &out, QObject *parent)
    : QObject(parent), FBus(bus), FInstance(instance), FOut(out)
{}

bool TPropertyWatch::Start(QString &error)
{
    // Listen first, so that no change between reading and listening is lost.
    if (!FBus.connect(FInstance.Service, QLatin1String(ObjectPath), PropertiesInterface,
                      QStringLiteral("PropertiesChanged"), this,
                      SLOT(PropertiesChanged(QString, QVariantMap, QStringList)))) {
        error = FBus.lastError().message();
        return false;
    }
    auto *watcher = new QDBusServiceWatcher(FInstance.Service, FBus,
                                            QDBusServiceWatcher::WatchForUnregistration, this);
    connect(watcher, &QDBusServiceWatcher::serviceUnregistered, this, &TPropertyWatch::Finished);

    QDBusMessage call =
        QDBusMessage::createMethodCall(FInstance.Service, QLatin1String(ObjectPath),
                                       PropertiesInterface, QStringLiteral("GetAll"));
    call << QLatin1String(InterfaceName);
    const QDBusReply<QVariantMap> reply = FBus.call(call);
    if (!reply.isValid()) {
        error = reply.error().message();
        return false;
    }
    Take(reply.value());
    PrintIfChanged();
    return true;
}

void TPropertyWatch::PropertiesChanged(const QString &interfaceName, const QVariantMap &changed,
                                       const QStringList &)
{
    if (interfaceName != QLatin1String(InterfaceName))
        return;
    Take(changed);
    PrintIfChanged();
}

void TPropertyWatch::Take(const QVariantMap &properties)
{
    const auto state = properties.constFind(QStringLiteral("State"));
    if (state != properties.constEnd())
        FState = state->toString();
    const auto value = properties.constFind(QStringLiteral("Value"));
    if (value != properties.constEnd())
        FValue = value->toUInt();
}

void TPropertyWatch::PrintIfChanged()
{
    const QString line = WatchLine(FState, FValue);
    if (line == FPrinted)
        return;
    FPrinted = line;
    FOut << line << Qt::endl;
}
