#pragma once

#include "platform/IRemoteControl.h"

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
class DBusRemoteControl final : public QObject, public IRemoteControl, protected QDBusContext
{
    Q_OBJECT
    Q_PROPERTY(QString TitleID READ TitleID)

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

    QString TitleID() const;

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

    IRemoteTarget &FTarget;
    QDBusConnection FConnection;
    QString FInstanceName;
    bool FActive = false;
    bool FObjectRegistered = false;
    bool FInstanceNameOwned = false;
    bool FMainNameRequested = false;
};
