/*
 * Finds the running instances by their bus names and calls their methods over D-Bus.
 * ListRemoteInstances fills the entries that the three senders take as their target, and each
 * sender builds its message with NewCall. Failures come back as false with a text in error;
 * nothing is thrown or printed here.
 */
#include "RemoteInstance.h"

#include "platform/RemoteProtocol.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <algorithm>
#include <climits>

using namespace RemoteProtocol;

namespace {

// A command may open a dialog in the program (a count-down asks for its
// value); the answer comes when the user has closed it.
constexpr int CommandTimeoutMs = INT_MAX;
// Also bounds the listing, which asks the instances for their ids one after the other: one that
// hangs holds it up for ten seconds at most.
constexpr int QueryTimeoutMs = 10000;

QDBusMessage NewCall(const TRemoteInstance &instance, const char *method)
{
    return QDBusMessage::createMethodCall(instance.Service, QLatin1String(ObjectPath),
                                          QLatin1String(InterfaceName), QLatin1String(method));
}

// Get wraps its answer in a D-Bus variant, hence the double unpacking. A failed call gives an
// empty id, and the instance stays in the list.
QString TitleIdOf(const QDBusConnection &bus, const QString &service)
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        service, QLatin1String(ObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << QLatin1String(InterfaceName) << QStringLiteral("TitleID");
    const QDBusReply<QDBusVariant> reply = bus.call(get, QDBus::Block, QueryTimeoutMs);
    return reply.isValid() ? reply.value().variant().toString() : QString();
}

// The bus knows the process behind a name. If it does not answer, the digits after the prefix
// serve instead: 4711 behind the prefix gives 4711, and anything that is not a number gives 0.
quint32 PidOf(const QDBusConnection &bus, const QString &service)
{
    const QDBusReply<uint> pid = bus.interface()->servicePid(service);
    if (pid.isValid())
        return pid.value();
    bool ok = false;
    const uint fromName = service.mid(int(qstrlen(InstanceServicePrefix))).toUInt(&ok);
    return ok ? fromName : 0;
}

} // namespace

bool ListRemoteInstances(const QDBusConnection &bus, QList<TRemoteInstance> &instances,
                         QString &error)
{
    instances.clear();
    const QDBusReply<QStringList> names = bus.interface()->registeredServiceNames();
    if (!names.isValid()) {
        error = names.error().message();
        return false;
    }
    for (const QString &name : names.value()) {
        if (!name.startsWith(QLatin1String(InstanceServicePrefix)))
            continue;
        // An instance that ends between the listing and these questions still gets an entry, with
        // the process id from its name and an empty id.
        instances.append({name, PidOf(bus, name), TitleIdOf(bus, name)});
    }
    // The bus promises no order of names; sorting keeps printed lists steady and decides which
    // instance counts as the first with an id.
    std::sort(instances.begin(), instances.end(),
              [](const TRemoteInstance &a, const TRemoteInstance &b) { return a.Pid < b.Pid; });
    return true;
}

// With wait false, true means only that the message was sent: an error in the program itself goes
// unnoticed.
bool SendRemoteCommand(const QDBusConnection &bus, const TRemoteInstance &instance, quint32 command,
                       quint32 argument, bool wait, QString &error)
{
    QDBusMessage call = NewCall(instance, "Command");
    call << command << argument;
    if (!wait) {
        // send() marks the call as wanting no answer. The round trip to the
        // bus after it makes sure the call has left before this process ends.
        if (!bus.send(call)) {
            error = bus.lastError().message();
            return false;
        }
        bus.interface()->isServiceRegistered(instance.Service);
        return true;
    }
    const QDBusMessage reply = bus.call(call, QDBus::Block, CommandTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    // The program ends with "exit"; when it went before its answer arrived,
    // the command has still done what it should.
    if (command == rcExit &&
        (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
         reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown")))
        return true;
    // A D-Bus error may come without a text, but it has a name.
    error = reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
    return false;
}

// Waits as long as a command does, not the ten seconds of a query, since a routine may keep the
// program busy with the user.
bool SendRemoteRoutine(const QDBusConnection &bus, const TRemoteInstance &instance,
                       const QString &name, QString &error)
{
    QDBusMessage call = NewCall(instance, "StartRoutine");
    call << name;
    const QDBusMessage reply = bus.call(call, QDBus::Block, CommandTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return true;
    error = reply.errorMessage().isEmpty() ? reply.errorName() : reply.errorMessage();
    return false;
}

// answer is written only on success. A reply of another type than uint counts as a failure too.
bool SendRemoteQuery(const QDBusConnection &bus, const TRemoteInstance &instance, quint32 query,
                     quint32 &answer, QString &error)
{
    QDBusMessage call = NewCall(instance, "Query");
    call << query;
    const QDBusReply<uint> reply = bus.call(call, QDBus::Block, QueryTimeoutMs);
    if (!reply.isValid()) {
        error = reply.error().message();
        return false;
    }
    answer = reply.value();
    return true;
}
