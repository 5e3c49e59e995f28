/*
 * Keeps a text stream in step with one instance on the bus. A change of name owners leads to
 * FollowInstance, which picks a service, subscribes to its property changes and reads all
 * properties into FCount; later signals merge into the same FCount. FService is set only once that
 * reading has succeeded, so while it is empty the printed line is the one for no instance.
 */
#include "PropertyWatch.h"

#include "RemoteInstance.h"
#include "platform/RemoteProtocol.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDateTime>

using namespace RemoteProtocol;

namespace {
const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString BusService = QStringLiteral("org.freedesktop.DBus");
const QString BusPath = QStringLiteral("/org/freedesktop/DBus");
constexpr int GetAllTimeoutMs = 10000;

// The short name counts too: with several instances running, ChosenService goes by its owner, so a
// new owner can change the choice.
bool IsOurName(const QString &name)
{
    return name == QLatin1String(ServiceName) ||
           name.startsWith(QLatin1String(InstanceServicePrefix));
}
} // namespace

TPropertyWatch::TPropertyWatch(const QDBusConnection &bus, QTextStream &out, TWatchFormat format,
                               QString templateText, QString instanceId, bool hasInstanceId,
                               QObject *parent)
    : QObject(parent), FBus(bus), FOut(out), FFormat(format), FTemplate(std::move(templateText)),
      FInstanceId(std::move(instanceId)), FHasInstanceId(hasInstanceId)
{
    FSecondTimer.setSingleShot(true);
    FSecondTimer.setTimerType(Qt::PreciseTimer);
    connect(&FSecondTimer, &QTimer::timeout, this, [this] {
        Print();
        ScheduleNextSecond();
    });
}

bool TPropertyWatch::Start(QString &error)
{
    // Subscribed before the first choice, so an instance that starts in between still leads to
    // FollowInstance.
    if (!FBus.connect(BusService, BusPath, BusService, QStringLiteral("NameOwnerChanged"), this,
                      SLOT(NameOwnerChanged(QString, QString, QString)))) {
        error = FBus.lastError().message();
        return false;
    }
    FollowInstance();
    return true;
}

void TPropertyWatch::NameOwnerChanged(const QString &name, const QString &, const QString &)
{
    if (IsOurName(name))
        FollowInstance();
}

// Empty means none to follow, also when the bus cannot list them. The list is ordered by process
// id, so of two instances with the same id the lower process id wins.
QString TPropertyWatch::ChosenService() const
{
    QList<TRemoteInstance> instances;
    QString error;
    if (!ListRemoteInstances(FBus, instances, error))
        return {};
    if (FHasInstanceId) {
        for (const TRemoteInstance &instance : instances)
            if (instance.TitleId == FInstanceId)
                return instance.Service;
        return {};
    }
    if (instances.size() == 1)
        return instances.first().Service;
    // Several: the one that holds the short name.
    const QDBusReply<QString> main = FBus.interface()->serviceOwner(QLatin1String(ServiceName));
    if (!main.isValid())
        return {};
    // Both names of one process resolve to the same unique connection name, such as :1.42, which
    // ties the short name to an instance.
    for (const TRemoteInstance &instance : instances) {
        const QDBusReply<QString> owner = FBus.interface()->serviceOwner(instance.Service);
        if (owner.isValid() && owner.value() == main.value())
            return instance.Service;
    }
    return {};
}

void TPropertyWatch::FollowInstance()
{
    const QString service = ChosenService();
    // At the start both names may be empty, and the first line still has to be printed; after
    // that, none following none is no news.
    if (service == FService && (!service.isEmpty() || FPrintedOnce))
        return;
    if (!FService.isEmpty())
        FBus.disconnect(FService, QLatin1String(ObjectPath), PropertiesInterface,
                        QStringLiteral("PropertiesChanged"), this,
                        SLOT(PropertiesChanged(QString, QVariantMap, QStringList)));
    FService.clear();
    // A fresh count, since Take leaves absent properties alone and the last instance's would show
    // through.
    FCount = TWatchCount{};
    if (!service.isEmpty()) {
        // Listen first, so that no change between reading and listening is lost.
        FBus.connect(service, QLatin1String(ObjectPath), PropertiesInterface,
                     QStringLiteral("PropertiesChanged"), this,
                     SLOT(PropertiesChanged(QString, QVariantMap, QStringList)));
        QDBusMessage call = QDBusMessage::createMethodCall(
            service, QLatin1String(ObjectPath), PropertiesInterface, QStringLiteral("GetAll"));
        call << QLatin1String(InterfaceName);
        const QDBusReply<QVariantMap> reply = FBus.call(call, QDBus::Block, GetAllTimeoutMs);
        if (reply.isValid()) {
            FService = service;
            FCount.Take(reply.value());
        } else {
            FBus.disconnect(service, QLatin1String(ObjectPath), PropertiesInterface,
                            QStringLiteral("PropertiesChanged"), this,
                            SLOT(PropertiesChanged(QString, QVariantMap, QStringList)));
        }
    }
    Print();
    ScheduleNextSecond();
}

void TPropertyWatch::PropertiesChanged(const QString &interfaceName, const QVariantMap &changed,
                                       const QStringList &)
{
    // The signal can concern another interface of the object, or arrive when no instance is
    // followed any more.
    if (interfaceName != QLatin1String(InterfaceName) || FService.isEmpty())
        return;
    FCount.Take(changed);
    Print();
    ScheduleNextSecond();
}

void TPropertyWatch::Print()
{
    const QString line =
        WatchOutputLine(FFormat, FTemplate, FService.isEmpty() ? nullptr : &FCount,
                        QDateTime::currentMSecsSinceEpoch());
    // Signal and timer can both come up with the same line, which is printed once. FPrintedOnce
    // lets a first line through that is empty like the initial FPrinted.
    if (FPrintedOnce && line == FPrinted)
        return;
    FPrinted = line;
    FPrintedOnce = true;
    FOut << line << Qt::endl;
}

void TPropertyWatch::ScheduleNextSecond()
{
    FSecondTimer.stop();
    if (FService.isEmpty())
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 next = FCount.NextChangeAfter(now);
    // With ValueTime 10000 and now 12300 the next change is at 13000, so the wait is 700 ms. The
    // cap matters when the clock was set back behind ValueTime: the wait is then worked out anew
    // each second.
    if (next != 0)
        FSecondTimer.start(int(qBound(qint64(0), next - now, qint64(1000))));
}
