#pragma once

#include "platform/IAwaySignalSource.h"

#include <QDBusConnection>
#include <memory>

// The screen lock as a screen-saver service on the session bus tells it:
// its ActiveChanged signal. KDE Plasma, Xfce and others own
// org.freedesktop.ScreenSaver; GNOME owns org.gnome.ScreenSaver, with the
// same signal. The state at start-up is asked once, asynchronously.
class TScreenSaverLockSource final : public IAwaySignalSource
{
    Q_OBJECT

public:
    struct TService
    {
        const char *Name; // bus name, also the interface
        const char *Path;
    };
    static constexpr TService Freedesktop{"org.freedesktop.ScreenSaver",
                                          "/org/freedesktop/ScreenSaver"};
    static constexpr TService Gnome{"org.gnome.ScreenSaver", "/org/gnome/ScreenSaver"};

    // Null, with the reason, when the service is not on the bus.
    static std::unique_ptr<TScreenSaverLockSource> Create(const QDBusConnection &bus,
                                                          const TService &service, QString &reason);

private slots:
    void ActiveChanged(bool active);

private:
    TScreenSaverLockSource(const QDBusConnection &bus, const TService &service);

    QDBusConnection FBus;
    bool FActive = false;
    bool FHeard = false; // a signal came before the answer to GetActive
};
