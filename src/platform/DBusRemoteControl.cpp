#include "platform/DBusRemoteControl.h"

#include "RemoteControlAdaptor.h"
#include "platform/IRemoteTarget.h"
#include "platform/RemoteProtocol.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDateTime>
#include <exception>

using namespace RemoteProtocol;

DBusRemoteControl::DBusRemoteControl(IRemoteTarget &target, const QDBusConnection &connection,
                                     const QString &instanceSuffix, QObject *parent)
    : QObject(parent), FTarget(target), FConnection(connection)
{
    const QString suffix = instanceSuffix.isEmpty()
                               ? QStringLiteral("pid%1").arg(QCoreApplication::applicationPid())
                               : instanceSuffix;
    FInstanceName = QLatin1String(ServiceName) + u'.' + suffix;
    if (!FConnection.isConnected() || !FConnection.interface())
        return;

    new RemoteControlAdaptor(this); // owned by this object
    FObjectRegistered = FConnection.registerObject(QLatin1String(ObjectPath), this,
                                                   QDBusConnection::ExportAdaptors);
    if (!FObjectRegistered)
        return;

    QDBusConnectionInterface *bus = FConnection.interface();
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> instanceReply =
        bus->registerService(FInstanceName, QDBusConnectionInterface::DontQueueService,
                             QDBusConnectionInterface::DontAllowReplacement);
    FInstanceNameOwned = instanceReply.isValid() &&
                         instanceReply.value() == QDBusConnectionInterface::ServiceRegistered;

    // The first instance gets the short name; later ones wait in the bus's
    // queue and receive it when the holder ends. An instance whose own name
    // another program holds is still reached through the short name.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> mainReply =
        bus->registerService(QLatin1String(ServiceName), QDBusConnectionInterface::QueueService,
                             QDBusConnectionInterface::AllowReplacement);
    FMainNameRequested =
        mainReply.isValid() && mainReply.value() != QDBusConnectionInterface::ServiceNotRegistered;
    FActive = FInstanceNameOwned || FMainNameRequested;
    // Nothing has been told yet: the first change tells every property.
}

DBusRemoteControl::~DBusRemoteControl()
{
    if (!FConnection.isConnected())
        return;
    if (FObjectRegistered)
        FConnection.unregisterObject(QLatin1String(ObjectPath));
    if (QDBusConnectionInterface *bus = FConnection.interface()) {
        // Releasing the short name also leaves the bus's queue for it.
        if (FMainNameRequested)
            bus->unregisterService(QLatin1String(ServiceName));
        if (FInstanceNameOwned)
            bus->unregisterService(FInstanceName);
    }
}

QString DBusRemoteControl::InstanceAddress() const
{
    if (!FActive)
        return QString();
    return FInstanceNameOwned ? FInstanceName : QLatin1String(ServiceName);
}

QString DBusRemoteControl::InstanceName() const
{
    return FInstanceName;
}

bool DBusRemoteControl::OwnsMainName() const
{
    if (!FActive)
        return false;
    const QDBusReply<QString> owner =
        FConnection.interface()->serviceOwner(QLatin1String(ServiceName));
    return owner.isValid() && owner.value() == FConnection.baseService();
}

QString DBusRemoteControl::TitleID() const
{
    return FTarget.TitleID();
}

quint32 DBusRemoteControl::SafeQuery(quint32 query) const
{
    try {
        return FTarget.Query(query);
    } catch (const std::exception &error) {
        qWarning("Remote control: %s", error.what());
        return AnswerNoQuery;
    }
}

QString DBusRemoteControl::StateName() const
{
    return QLatin1String(RemoteStateName(SafeQuery(rqState)));
}

uint DBusRemoteControl::Value() const
{
    return SafeQuery(rqValue);
}

QString DBusRemoteControl::DirectionName() const
{
    return QLatin1String(RemoteDirectionName(SafeQuery(rqDirection)));
}

bool DBusRemoteControl::Alarm() const
{
    return SafeQuery(rqAlarm) != 0;
}

QList<uint> DBusRemoteControl::Laps() const
{
    return FTarget.LapSplits();
}

TRemoteCount DBusRemoteControl::SafeCount() const
{
    try {
        return FTarget.RemoteCount();
    } catch (const std::exception &error) {
        qWarning("Remote control: %s", error.what());
        return {};
    }
}

QString DBusRemoteControl::Text() const
{
    return SafeCount().Text;
}

QString DBusRemoteControl::Name() const
{
    return SafeCount().Name;
}

double DBusRemoteControl::Fraction() const
{
    return SafeCount().Fraction;
}

int DBusRemoteControl::Rate() const
{
    return SafeCount().Rate;
}

qlonglong DBusRemoteControl::ValueTime() const
{
    return ValueTimeOf(SafeCount());
}

qint64 DBusRemoteControl::ValueTimeOf(const TRemoteCount &count) const
{
    const qint64 measured =
        TRemoteCountLine::ValueTimeOf(count, QDateTime::currentMSecsSinceEpoch());
    return FToldCount.Follows(count, measured) ? FToldCount.ValueTimeFor(count.Value) : measured;
}

qlonglong DBusRemoteControl::EntryId() const
{
    return FTarget.EntryId();
}

bool DBusRemoteControl::Away() const
{
    return SafeQuery(rqAway) == 1;
}

uint DBusRemoteControl::AwaySeconds() const
{
    return SafeQuery(rqAwaySeconds);
}

QString DBusRemoteControl::AwayChoice() const
{
    return QLatin1String(RemoteAwayChoiceName(SafeQuery(rqAwayChoice)));
}

void DBusRemoteControl::TargetChanged()
{
    if (!FActive)
        return;
    QVariantMap changed;
    const auto note = [&changed](const char *name, auto &told, const auto &now) {
        if (told != now) {
            told = now;
            changed.insert(QLatin1String(name), QVariant::fromValue(now));
        }
    };
    note("State", FToldState, StateName());
    note("Direction", FToldDirection, DirectionName());
    note("Alarm", FToldAlarm, Alarm());
    note("EntryId", FToldEntryId, EntryId());
    // The time away goes out as it begins and ends and when it is decided,
    // not with each of its seconds.
    const bool away = Away();
    if (away != FToldAway || !away) {
        note("Away", FToldAway, away);
        note("AwaySeconds", FToldAwaySeconds, AwaySeconds());
    }
    note("AwayChoice", FToldAwayChoice, AwayChoice());
    note("Step", FToldStep, Step());
    NoteCount(changed);
    QStringList invalidated;
    NoteLaps(invalidated);
    if (!changed.isEmpty() || !invalidated.isEmpty())
        EmitPropertiesChanged(changed, invalidated);
}

// The count goes out when it leaves the line clients work out from what
// they were told: never for its own seconds.
void DBusRemoteControl::NoteCount(QVariantMap &changed)
{
    const TRemoteCount count = SafeCount();
    const qint64 valueTime =
        TRemoteCountLine::ValueTimeOf(count, QDateTime::currentMSecsSinceEpoch());
    if (FToldCount.Follows(count, valueTime))
        return;
    FToldCount.Tell(count, valueTime);
    changed.insert(QStringLiteral("Value"), QVariant::fromValue(uint(count.Value)));
    changed.insert(QStringLiteral("Text"), count.Text);
    changed.insert(QStringLiteral("Name"), count.Name);
    changed.insert(QStringLiteral("Fraction"), count.Fraction);
    changed.insert(QStringLiteral("ValueTime"), QVariant::fromValue(qlonglong(valueTime)));
    changed.insert(QStringLiteral("Rate"), QVariant::fromValue(int(count.Rate)));
}

// A new lap is sent alone (LapAdded); the list itself is only announced
// as changed, so that its cost does not grow with every lap.
void DBusRemoteControl::NoteLaps(QStringList &invalidated)
{
    const qsizetype count = FTarget.LapCount();
    if (count == FToldLapCount)
        return;
    if (count == FToldLapCount + 1)
        emit LapAdded(uint(count), FTarget.LapSplit(count - 1));
    FToldLapCount = count;
    invalidated << QStringLiteral("Laps");
}

void DBusRemoteControl::EmitPropertiesChanged(const QVariantMap &changed,
                                              const QStringList &invalidated)
{
    QDBusMessage signal = QDBusMessage::createSignal(
        QLatin1String(ObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"));
    signal << QLatin1String(InterfaceName) << changed << invalidated;
    FConnection.send(signal);
}

uint DBusRemoteControl::Query(uint query)
{
    if (!IsKnownQuery(query))
        return AnswerNoQuery;
    try {
        return FTarget.Query(query);
    } catch (const std::exception &error) {
        ReportFailure(error);
        return AnswerNoQuery;
    }
}

uint DBusRemoteControl::Command(uint command, uint argument)
{
    if (!IsKnownCommand(command))
        return 0;
    if (!calledFromDBus()) {
        try {
            FTarget.Command(command, argument);
        } catch (const std::exception &error) {
            ReportFailure(error);
        }
        return 0;
    }

    // The command runs from the event loop, not inside the bus's dispatch:
    // it may open a modal dialog, and the caller's answer (when it wants
    // one) is sent when the command has finished.
    setDelayedReply(true);
    TPendingCall call{message(), FConnection};
    if (command == rcExit) {
        // The program ends with this command: answer before the connection
        // goes away with it.
        call.Finish();
    }
    QMetaObject::invokeMethod(
        this,
        [this, call, command, argument]() mutable {
            try {
                FTarget.Command(command, argument);
                call.Finish();
            } catch (const std::exception &error) {
                call.Fail(error);
            }
        },
        Qt::QueuedConnection);
    return 0;
}

// As Command: run from the event loop, answered once it has run; the
// reason goes back to the caller when it cannot.
uint DBusRemoteControl::StartRoutine(const QString &name)
{
    if (!calledFromDBus()) {
        try {
            FTarget.StartRoutine(name);
        } catch (const std::exception &error) {
            ReportFailure(error);
        }
        return 0;
    }
    setDelayedReply(true);
    QMetaObject::invokeMethod(
        this,
        [this, call = TPendingCall{message(), FConnection}, name]() mutable {
            try {
                FTarget.StartRoutine(name);
                call.Finish();
            } catch (const std::exception &error) {
                call.Fail(error);
            }
        },
        Qt::QueuedConnection);
    return 0;
}

QString DBusRemoteControl::Step() const
{
    try {
        return FTarget.RoutineStep();
    } catch (const std::exception &) {
        return {};
    }
}

void DBusRemoteControl::ReportFailure(const std::exception &error)
{
    qWarning("Remote control: %s", error.what());
    if (calledFromDBus())
        sendErrorReply(QDBusError::Failed, QString::fromUtf8(error.what()));
}

void DBusRemoteControl::TPendingCall::Finish()
{
    if (!Answered && Call.isReplyRequired())
        Connection.send(Call.createReply(QVariant::fromValue(0u)));
    Answered = true;
}

void DBusRemoteControl::TPendingCall::Fail(const std::exception &error)
{
    qWarning("Remote control: %s", error.what());
    if (!Answered && Call.isReplyRequired())
        Connection.send(Call.createErrorReply(QDBusError::Failed, QString::fromUtf8(error.what())));
    Answered = true;
}
