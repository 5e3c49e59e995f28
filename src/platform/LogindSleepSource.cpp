/*
 * Passes logind's sleep signal on as AwayChanged. Create gives a source only when the service is
 * on the bus; the constructor subscribes, and the slot reports changes of state.
 */
#include "platform/LogindSleepSource.h"

#include "platform/DBusServicePresence.h"

std::unique_ptr<TLogindSleepSource> TLogindSleepSource::Create(const QDBusConnection &systemBus,
                                                               QString &reason)
{
    if (!IsServiceOnBus(systemBus, QString::fromLatin1(Service), reason,
                        QStringLiteral("system bus")))
        return nullptr;
    return std::unique_ptr<TLogindSleepSource>(new TLogindSleepSource(systemBus));
}

TLogindSleepSource::TLogindSleepSource(const QDBusConnection &systemBus) : FBus(systemBus)
{
    FBus.connect(QString::fromLatin1(Service), QString::fromLatin1(Path),
                 QString::fromLatin1(Interface), QStringLiteral("PrepareForSleep"), this,
                 SLOT(PrepareForSleep(bool)));
}

void TLogindSleepSource::PrepareForSleep(bool start)
{
    // Repeated values are dropped. FAsleep starts as false, so a first false emits nothing.
    if (start == FAsleep)
        return;
    FAsleep = start;
    emit AwayChanged(start);
}
