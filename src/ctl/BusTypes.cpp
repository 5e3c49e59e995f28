/*
 * Enters the bus value types in Qt's meta-type system in two ways: the QtDBus classes get a type
 * id, while the variant map and the string list also get the operators that stream them to and
 * from D-Bus.
 */
#include "BusTypes.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusSignature>
#include <QDBusUnixFileDescriptor>
#include <QDBusVariant>
#include <QStringList>
#include <QVariantMap>

void RegisterBusTypes()
{
    qRegisterMetaType<QDBusVariant>();
    qRegisterMetaType<QDBusArgument>();
    qRegisterMetaType<QDBusObjectPath>();
    qRegisterMetaType<QDBusSignature>();
    qRegisterMetaType<QDBusUnixFileDescriptor>();
    qRegisterMetaType<QDBusMessage>();
    qRegisterMetaType<QDBusError>();
    // What the answers and the property signals of the timer carry.
    qDBusRegisterMetaType<QVariantMap>();
    qDBusRegisterMetaType<QStringList>();
}
