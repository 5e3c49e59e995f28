#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>

// A session bus of the test's own (a dbus-daemon started for it), so that
// a desktop's services (KWin, Mutter, kglobalaccel) and the program meet
// there and nowhere else. The daemon ends with the object.
class TPrivateBus
{
public:
    TPrivateBus() = default;
    ~TPrivateBus();

    TPrivateBus(const TPrivateBus &) = delete;
    TPrivateBus &operator=(const TPrivateBus &) = delete;

    // Starts the daemon; false, with the reason in ErrorText, on failure.
    bool Start();

    QString Address() const { return FAddress; }
    // The test's own connection to the bus.
    QDBusConnection Connection() const;
    bool WaitForName(const QString &name, int timeoutMs) const;
    QString ErrorText() const { return FError; }

private:
    QProcess FDaemon;
    QString FAddress;
    QString FConnectionName;
    QString FError;
};
