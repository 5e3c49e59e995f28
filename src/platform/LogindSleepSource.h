#pragma once

#include "platform/IAwaySignalSource.h"

#include <QDBusConnection>
#include <memory>

// The computer's sleep as systemd-logind tells it on the system bus: its
// manager's PrepareForSleep(true) before the computer sleeps and
// PrepareForSleep(false) when it woke up (also after a sleep that failed).
// The system bus is the one DBUS_SYSTEM_BUS_ADDRESS names, else the
// standard one.
class TLogindSleepSource final : public IAwaySignalSource
{
    Q_OBJECT

public:
    static constexpr char Service[] = "org.freedesktop.login1";
    static constexpr char Path[] = "/org/freedesktop/login1";
    static constexpr char Interface[] = "org.freedesktop.login1.Manager";

    // Null, with the reason, when logind is not on the bus.
    static std::unique_ptr<TLogindSleepSource> Create(const QDBusConnection &systemBus,
                                                      QString &reason);

private slots:
    void PrepareForSleep(bool start);

private:
    explicit TLogindSleepSource(const QDBusConnection &systemBus);

    QDBusConnection FBus;
    bool FAsleep = false;
};
