#pragma once

#include "platform/IRemoteControl.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <exception>

class IRemoteTarget;

// The remote control on the D-Bus session bus: exports the object
// /com/mirrowen/VaziVazor with the interface com.mirrowen.VaziVazor
// (data/dbus/com.mirrowen.VaziVazor.xml), owns the instance's own bus name
// com.mirrowen.VaziVazor.pid<PID> and queues for com.mirrowen.VaziVazor,
// which the first instance holds and a later one takes over when it ends.
//
// The properties State, Value, Direction, Alarm and Laps come from the
// target's queries; TargetChanged sends org.freedesktop.DBus.Properties.
// PropertiesChanged with those that changed, Value at most once a second
// (a later change is sent when the second is up; a tenth of a second of
// slack lets the count's own seconds go out with their ticks). Nothing runs
// while nothing changes.
class DBusRemoteControl final : public QObject, public IRemoteControl, protected QDBusContext
{
    Q_OBJECT
    Q_PROPERTY(QString TitleID READ TitleID)
    Q_PROPERTY(QString State READ StateName)
    Q_PROPERTY(uint Value READ Value)
    Q_PROPERTY(QString Direction READ DirectionName)
    Q_PROPERTY(bool Alarm READ Alarm)
    Q_PROPERTY(QList<uint> Laps READ Laps)

public:
    // instanceSuffix: the part after com.mirrowen.VaziVazor. of the
    // instance's name; empty gives "pid" + this process's id.
    DBusRemoteControl(IRemoteTarget &target, const QDBusConnection &connection,
                      const QString &instanceSuffix = {}, QObject *parent = nullptr);
    ~DBusRemoteControl() override;

    bool IsActive() const override { return FActive; }
    QString InstanceAddress() const override;

    // True while this instance holds com.mirrowen.VaziVazor.
    bool OwnsMainName() const;
    // The instance's own name, and whether it has it: another program may
    // hold it, and the instance is then reached through the main name only
    // (InstanceAddress gives that).
    QString InstanceName() const;
    bool OwnsInstanceName() const { return FInstanceNameOwned; }

    QString TitleID() const;
    QString StateName() const;
    uint Value() const;
    QString DirectionName() const;
    bool Alarm() const;
    QList<uint> Laps() const;

    void TargetChanged() override;

public slots:
    // The exported methods (called by the adaptor).
    uint Command(uint command, uint argument);
    uint Query(uint query);

private:
    // A command call whose answer is sent once the command has run.
    struct TPendingCall
    {
        QDBusMessage Call;
        QDBusConnection Connection;
        bool Answered = false;

        void Finish();
        void Fail(const std::exception &error);
    };

    // An error that escaped the target: reported to the caller and the log.
    void ReportFailure(const std::exception &error);
    quint32 SafeQuery(quint32 query) const;
    void EmitPropertiesChanged(const QVariantMap &changed);

    IRemoteTarget &FTarget;
    QDBusConnection FConnection;
    QString FInstanceName;
    bool FActive = false;
    bool FObjectRegistered = false;
    bool FInstanceNameOwned = false;
    bool FMainNameRequested = false;

    // What the listeners were told last.
    QString FToldState;
    QString FToldDirection;
    bool FToldAlarm = false;
    QList<uint> FToldLaps;
    quint32 FToldValue = 0;
    QElapsedTimer FValueToldAt; // monotonic
    QTimer FValueTimer;         // single shot: a held-back value change
};
