#pragma once

#include "platform/IRemoteControl.h"
#include "platform/RemoteCountLine.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QObject>
#include <exception>

class IRemoteTarget;

// The remote control on the D-Bus session bus: exports the object
// /com/mirrowen/VaziVazor with the interface com.mirrowen.VaziVazor
// (data/dbus/com.mirrowen.VaziVazor.xml), owns the instance's own bus name
// com.mirrowen.VaziVazor.pid<PID> and queues for com.mirrowen.VaziVazor,
// which the first instance holds and a later one takes over when it ends.
//
// The properties come from the target; TargetChanged sends
// org.freedesktop.DBus.Properties.PropertiesChanged with those that changed.
// The count's own seconds are not sent: Value goes out, together with Text,
// ValueTime, Rate and Fraction, only when the count leaves the line clients
// work out from them (TRemoteCountLine). A new lap goes out as LapAdded,
// with Laps announced as invalidated. Nothing runs while nothing changes.
// EntryId goes out when the journal starts or ends an entry.
class DBusRemoteControl final : public QObject, public IRemoteControl, protected QDBusContext
{
    Q_OBJECT
    Q_PROPERTY(QString TitleID READ TitleID)
    Q_PROPERTY(QString State READ StateName)
    Q_PROPERTY(uint Value READ Value)
    Q_PROPERTY(QString Direction READ DirectionName)
    Q_PROPERTY(bool Alarm READ Alarm)
    Q_PROPERTY(QList<uint> Laps READ Laps)
    Q_PROPERTY(QString Text READ Text)
    Q_PROPERTY(QString Name READ Name)
    Q_PROPERTY(double Fraction READ Fraction)
    Q_PROPERTY(qlonglong ValueTime READ ValueTime)
    Q_PROPERTY(int Rate READ Rate)
    Q_PROPERTY(qlonglong EntryId READ EntryId)
    Q_PROPERTY(bool Away READ Away)
    Q_PROPERTY(uint AwaySeconds READ AwaySeconds)
    Q_PROPERTY(QString AwayChoice READ AwayChoice)
    Q_PROPERTY(QString Step READ Step)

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
    QString Text() const;
    QString Name() const;
    double Fraction() const;
    qlonglong ValueTime() const;
    int Rate() const;
    qlonglong EntryId() const;
    bool Away() const;
    uint AwaySeconds() const;
    QString AwayChoice() const;
    QString Step() const;

    void TargetChanged() override;

signals:
    // A lap was recorded: its number (from 1) and its split in seconds.
    void LapAdded(uint number, uint split);

public slots:
    // The exported methods (called by the adaptor).
    uint Command(uint command, uint argument);
    uint Query(uint query);
    uint StartRoutine(const QString &name);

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
    TRemoteCount SafeCount() const;
    // The moment the count's value was exact, on the told line while the
    // count follows it.
    qint64 ValueTimeOf(const TRemoteCount &count) const;
    void NoteCount(QVariantMap &changed);
    void NoteLaps(QStringList &invalidated);
    void EmitPropertiesChanged(const QVariantMap &changed, const QStringList &invalidated);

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
    qsizetype FToldLapCount = 0;
    TRemoteCountLine FToldCount;
    qlonglong FToldEntryId = 0;
    bool FToldAway = false;
    uint FToldAwaySeconds = 0;
    QString FToldAwayChoice;
    QString FToldStep;
};
