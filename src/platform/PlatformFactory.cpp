/*
 * Picks an implementation for each desktop facility at run time, mostly by trying candidates in a
 * fixed order and returning the first that can be created. A TBackendChoice goes along with each
 * search: Skipped rules a candidate out before it is tried, PassOver records why one was not used,
 * Choose names the one taken. The idle-time and hot-key chains are cut into helpers so that a
 * backend which may fail later can be given a callback that runs the rest of its chain. Creators
 * end in a real object even when the candidates run out, so callers get no null pointer.
 */
#include "platform/PlatformFactory.h"

#include "platform/BackendChoice.h"
#include "platform/CanberraAlertSound.h"
#include "platform/DBusNotifier.h"
#include "platform/DBusRemoteControl.h"
#include "platform/ExtIdleNotifyLastInputSource.h"
#include "platform/KGlobalAccelHotkeys.h"
#include "platform/KdeIdleLastInputSource.h"
#include "platform/LogindSleepSource.h"
#include "platform/MutterIdleLastInputSource.h"
#include "platform/NullAwaySignalSource.h"
#include "platform/NullGlobalHotkeys.h"
#include "platform/NullLastInputSource.h"
#include "platform/NullNotifier.h"
#include "platform/NullRemoteControl.h"
#include "platform/NullSoundSettings.h"
#include "platform/PortalGlobalHotkeys.h"
#include "platform/ScreenSaverLockSource.h"
#include "platform/PortalSoundSettings.h"
#include "platform/X11GlobalHotkeys.h"
#include "platform/X11LastInputSource.h"
#include "platform/X11SyncLastInputSource.h"
#include "platform/XSettingsSoundSettings.h"

#include <QDBusConnectionInterface>
#include <QGuiApplication>

namespace {

// These names serve both for the Skipped test and for the log entries, so a changed spelling
// changes what can be skipped as well as what is logged.
const QString X11SyncIdleCounter = QStringLiteral("X11 SYNC idle counter");
const QString X11ScreenSaver = QStringLiteral("X11 screen saver");
const QString X11KeyGrabs = QStringLiteral("X11 key grabs");
const QString NotX11 = QStringLiteral("the GUI does not run on X11 (platform %1)");

// The platform name is read at each call, so this is meant to run once the QGuiApplication exists.
QString NotX11Reason()
{
    return NotX11.arg(QGuiApplication::platformName());
}

// On X11 the server itself tells the idle time; asking GNOME's Mutter
// first is worth the session bus (whose connection would otherwise wait
// until the window is shown) only inside a GNOME session.
bool MutterWorthAsking(QString &reason)
{
    // Other platforms than X11 pass without a look at the desktop's name. The reason is written
    // only on the path that returns false.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    // The variable may hold a list such as "ubuntu:GNOME", so it is searched for the word rather
    // than compared with it.
    if (qEnvironmentVariable("XDG_CURRENT_DESKTOP")
            .contains(QLatin1String("GNOME"), Qt::CaseInsensitive))
        return true;
    reason = QStringLiteral("an X11 session outside GNOME (the X server tells the idle time)");
    return false;
}

// The Wayland idle protocols on a connection of their own; null when none
// is there, each reason logged.
std::unique_ptr<ILastInputSource> CreateWaylandIdleSource(const TBackendChoice &choice,
                                                          std::function<quint32()> idleTimeoutMs)
{
    const QString ext = QString::fromLatin1(TExtIdleNotifyLastInputSource::BackendName);
    const QString kde = QString::fromLatin1(TKdeIdleLastInputSource::BackendName);
    // With both protocols skipped no connection is opened at all; with one skipped it is still
    // needed for the other.
    if (choice.Skipped(ext) && choice.Skipped(kde))
        return nullptr;
    QString reason;
    // One connection serves both attempts. It is handed to the first protocol and, if that fails,
    // to the second, so a Create that fails has to leave it in place.
    std::unique_ptr<TWaylandConnection> connection = TWaylandConnection::Connect(reason);
    if (!connection) {
        // Without the connection neither protocol can be tried, so both are passed over in one
        // entry under a joined name.
        choice.PassOver(ext + QStringLiteral(", ") + kde, reason);
        return nullptr;
    }
    if (!choice.Skipped(ext)) {
        if (auto source =
                TExtIdleNotifyLastInputSource::Create(connection, idleTimeoutMs, reason)) {
            choice.Choose(ext);
            return source;
        }
        choice.PassOver(ext, reason);
    }
    if (!choice.Skipped(kde)) {
        if (auto source = TKdeIdleLastInputSource::Create(connection, idleTimeoutMs, reason)) {
            choice.Choose(kde);
            return source;
        }
        choice.PassOver(kde, reason);
    }
    // Null without a Choose tells CreateLastInputSource to go on with the next backend; "none" is
    // chosen only at the end of the whole chain.
    return nullptr;
}

// The idle time from the X server: its SYNC idle counter can watch with
// alarms; the screen saver can only be asked. None elsewhere.
std::unique_ptr<ILastInputSource> CreateX11IdleSourceOrNone(const TBackendChoice &choice)
{
    // Two failures are told apart in the log: no X11 display at all, and a display whose server
    // has no such counter. Either way the search goes on to the screen saver.
    if (!choice.Skipped(X11SyncIdleCounter)) {
        if (const std::optional<TX11Display> display = ApplicationX11Display()) {
            if (auto source = X11SyncLastInputSource::Create(*display)) {
                choice.Choose(X11SyncIdleCounter,
                              QStringLiteral("alarms, no questions while counting"));
                return source;
            }
            choice.PassOver(X11SyncIdleCounter,
                            QStringLiteral("the X server has no SYNC idle counter"));
        } else {
            choice.PassOver(X11SyncIdleCounter, NotX11Reason());
        }
    }
    // The display is asked for again because this block must also work when the one above was
    // skipped.
    if (!choice.Skipped(X11ScreenSaver)) {
        if (const std::optional<TX11Display> display = ApplicationX11Display()) {
            if (std::unique_ptr<X11LastInputSource> source = X11LastInputSource::Create(*display)) {
                choice.Choose(X11ScreenSaver);
                return source;
            }
            choice.PassOver(X11ScreenSaver, QStringLiteral("the X server lacks the extension"));
        } else {
            choice.PassOver(X11ScreenSaver, NotX11Reason());
        }
    }
    // Reached when both X11 sources were skipped or failed, as in a Wayland session. It also ends
    // the search when this function runs later as Mutter's fallback, so that caller gets an object
    // too.
    choice.Choose(QStringLiteral("none"), QStringLiteral("idle suspension stays inert"));
    return std::make_unique<NullLastInputSource>();
}

// The hot keys after the desktop's services: the X server's key grabs, or none.
std::unique_ptr<IGlobalHotkeys> CreateKeyGrabsOrNone(const TBackendChoice &choice)
{
    // Unlike the idle sources there is no creation step here that can report failure: having an
    // X11 display is enough for the key grabs to be chosen.
    if (!choice.Skipped(X11KeyGrabs)) {
        if (const std::optional<TX11Display> display = ApplicationX11Display()) {
            choice.Choose(X11KeyGrabs);
            return std::make_unique<X11GlobalHotkeys>(*display);
        }
        choice.PassOver(X11KeyGrabs, NotX11Reason());
    }
    choice.Choose(QStringLiteral("none"), QStringLiteral("no global hot keys"));
    return std::make_unique<NullGlobalHotkeys>();
}

// The hot keys after KDE's daemon: the desktop portal, then the X server's
// key grabs, or none.
std::unique_ptr<IGlobalHotkeys> CreateHotkeysAfterKGlobalAccel(const TBackendChoice &choice)
{
    const QString portal = QString::fromLatin1(TPortalGlobalHotkeys::BackendName);
    if (!choice.Skipped(portal)) {
        QString reason;
        // In a Wayland desktop session nothing else gives hot keys, so a
        // portal the bus starts on demand is worth starting.
        const bool mayStart = !ApplicationX11Display().has_value() &&
                              !qEnvironmentVariableIsEmpty("XDG_CURRENT_DESKTOP");
        // mayStart is true only without an X11 display and with XDG_CURRENT_DESKTOP set: Wayland
        // with "GNOME" gives true, X11 with "GNOME" gives false, and so does Wayland with the
        // variable empty. The callback makes a TBackendChoice of its own instead of capturing this
        // one, which may be gone by the time the portal gives up.
        if (auto hotkeys = TPortalGlobalHotkeys::Create(
                QDBusConnection::sessionBus(), mayStart,
                [] { return CreateKeyGrabsOrNone(TBackendChoice(QStringLiteral("hot keys"))); },
                reason)) {
            choice.Choose(portal, QStringLiteral("the next in line if the portal gives up"));
            return hotkeys;
        }
        choice.PassOver(portal, reason);
    }
    return CreateKeyGrabsOrNone(choice);
}

} // namespace

std::unique_ptr<ILastInputSource> CreateLastInputSource(std::function<quint32()> idleTimeoutMs)
{
    const TBackendChoice choice(QStringLiteral("idle time"));
    // The time-out callback is copied, not moved, because the Mutter attempt below needs it again.
    // A null result has its reasons logged already, so nothing is added here.
    if (auto source = CreateWaylandIdleSource(choice, idleTimeoutMs))
        return source;

    const QString mutter = QString::fromLatin1(TMutterIdleLastInputSource::BackendName);
    // The desktop test stands before the call to sessionBus(), so an X11 session outside GNOME,
    // say with "XFCE", goes straight to the X server's sources without touching the bus here. The
    // variable reason stays in scope through the else branch, where Create fills it.
    if (QString reason; !MutterWorthAsking(reason)) {
        choice.PassOver(mutter, reason);
    } else if (!choice.Skipped(mutter)) {
        // The fallback starts after Mutter in the chain, since the Wayland protocols have already
        // been ruled out. It captures nothing and makes its own TBackendChoice, because the source
        // keeps the callback beyond this function's end. Mutter can fail, return and fail again,
        // so each call has to build a fresh source.
        if (auto source = TMutterIdleLastInputSource::Create(
                QDBusConnection::sessionBus(), idleTimeoutMs,
                [] {
                    return CreateX11IdleSourceOrNone(TBackendChoice(QStringLiteral("idle time")));
                },
                reason)) {
            choice.Choose(mutter, QStringLiteral("idle and user-active watches; the next in line "
                                                 "while Mutter does not answer"));
            return source;
        }
        choice.PassOver(mutter, reason);
    }
    // Three ways lead here: Mutter was not worth asking, was skipped, or could not be created.
    return CreateX11IdleSourceOrNone(choice);
}

std::unique_ptr<IGlobalHotkeys> CreateGlobalHotkeys()
{
    const TBackendChoice choice(QStringLiteral("hot keys"));
    const QString kde = QString::fromLatin1(TKGlobalAccelHotkeys::BackendName);
    if (!choice.Skipped(kde)) {
        QString reason;
        // Fallbacks nest: if the daemon fails later, the callback may return a portal object,
        // which in turn carries its own fallback to the key grabs. Each stage therefore knows only
        // the one after it.
        if (auto hotkeys = TKGlobalAccelHotkeys::Create(
                QDBusConnection::sessionBus(),
                [] {
                    return CreateHotkeysAfterKGlobalAccel(
                        TBackendChoice(QStringLiteral("hot keys")));
                },
                reason)) {
            choice.Choose(kde, QStringLiteral("the next in line if the daemon does not answer"));
            return hotkeys;
        }
        choice.PassOver(kde, reason);
    }
    // Here the same choice is passed on, as the search is still going on within this call; only
    // the delayed callback needs a new one.
    return CreateHotkeysAfterKGlobalAccel(choice);
}

std::unique_ptr<IRemoteControl> CreateRemoteControl(IRemoteTarget &target)
{
    const TBackendChoice choice(QStringLiteral("remote control"));
    const QString dbus = QStringLiteral("D-Bus session bus");
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        choice.PassOver(dbus, QStringLiteral("no session bus: %1").arg(bus.lastError().message()));
    } else {
        // The object has to be built before IsActive can tell whether it got its place on the bus.
        // An inactive one is destroyed at the end of this block, before the do-nothing form is
        // made.
        auto control = std::make_unique<DBusRemoteControl>(target, bus);
        if (control->IsActive()) {
            choice.Choose(dbus, control->InstanceAddress());
            // Not owning the instance name is no reason to give the control up: the entry concerns
            // that name alone, and the control is still returned, to be reached by its own
            // address.
            if (!control->OwnsInstanceName())
                choice.PassOver(control->InstanceName(),
                                QStringLiteral("another program holds it; this instance is "
                                               "reached as %1 only, once it has that name")
                                    .arg(control->InstanceAddress()));
            return control;
        }
        choice.PassOver(dbus, QStringLiteral("the bus names cannot be had"));
    }
    choice.Choose(QStringLiteral("none"), QStringLiteral("no remote control"));
    return std::make_unique<NullRemoteControl>();
}

void LogClockChoice()
{
    // Nothing is tried here; the entry is written so that the log names the clock beside the
    // backends that were really chosen.
    TBackendChoice(QStringLiteral("clock"))
        .Choose(QStringLiteral("CLOCK_BOOTTIME"),
                QStringLiteral("ticks; the date and time from the system clock"));
}

// Qt hands the icon to a StatusNotifierItem host when one is registered on
// the session bus, else to an XEmbed tray on X11.
void LogTrayChoice(bool trayAvailable)
{
    const TBackendChoice choice(QStringLiteral("tray"));
    const QString sni = QStringLiteral("StatusNotifierItem");
    const QString xembed = QStringLiteral("XEmbed system tray");
    const QDBusConnection bus = QDBusConnection::sessionBus();
    // The order of the tests matters: the interface is asked for only on a connected bus and used
    // only when it is not null. The question to the bus waits for its answer.
    const bool watcher = bus.isConnected() && bus.interface() &&
                         bus.interface()
                             ->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher"))
                             .value();
    const bool available = trayAvailable;
    // Both signs are needed, because a watcher can be on the bus with no host to show icons. With
    // a watcher but no tray the log ends at "none"; with a tray but no watcher it names XEmbed on
    // X11 and "none" elsewhere.
    if (watcher && available) {
        choice.Choose(sni, QStringLiteral("org.kde.StatusNotifierWatcher"));
        return;
    }
    choice.PassOver(
        sni, QStringLiteral("no org.kde.StatusNotifierWatcher with a host on the session bus"));
    if (available && ApplicationX11Display()) {
        choice.Choose(xembed);
        return;
    }
    // With an X11 display present, trayAvailable must be false at this point, since the other case
    // returned above. That leaves a missing tray or a missing X11 display as the reason.
    choice.PassOver(xembed, ApplicationX11Display() ? QStringLiteral("no tray on the X display")
                                                    : NotX11Reason());
    choice.Choose(QStringLiteral("none"),
                  QStringLiteral("minimising leaves an ordinary minimised window"));
}

namespace {

// Returns null when skipped or unusable, so that CreateSoundSettings can try the portal next.
std::unique_ptr<ISoundSettings> XSettingsSource(const TBackendChoice &choice)
{
    const QString name = QStringLiteral("XSETTINGS");
    if (choice.Skipped(name))
        return nullptr;
    const auto display = ApplicationX11Display();
    if (!display) {
        choice.PassOver(name, NotX11Reason());
        return nullptr;
    }
    auto settings =
        std::make_unique<XSettingsSoundSettings>(display->Connection, display->RootWindow);
    // Only the finished object can tell whether a manager is there, so it is built first and
    // dropped again when there is none.
    if (!settings->HasManager()) {
        choice.PassOver(name, QStringLiteral("no XSETTINGS manager on the X display"));
        return nullptr;
    }
    choice.Choose(name, QStringLiteral("Net/SoundThemeName, Net/EnableEventSounds"));
    return settings;
}

std::unique_ptr<ISoundSettings> PortalSource(const TBackendChoice &choice)
{
    const QString name = QStringLiteral("org.freedesktop.portal.Settings");
    if (choice.Skipped(name))
        return nullptr;
    const QDBusConnection bus = QDBusConnection::sessionBus();
    // This has to come before the use of interface() below, which needs a connected bus.
    if (!bus.isConnected()) {
        choice.PassOver(name, QStringLiteral("no session bus"));
        return nullptr;
    }
    // Asking a portal that does not run would start it for a setting or two.
    if (!bus.interface()
             ->isServiceRegistered(QStringLiteral("org.freedesktop.portal.Desktop"))
             .value()) {
        choice.PassOver(name, QStringLiteral("no desktop portal running"));
        return nullptr;
    }
    // The running service is enough to be chosen; whether it knows the desktop's sound settings is
    // not asked here.
    choice.Choose(name, QStringLiteral("org.gnome.desktop.sound"));
    return std::make_unique<PortalSoundSettings>(bus);
}

} // namespace

std::unique_ptr<ISoundSettings> CreateSoundSettings()
{
    const TBackendChoice choice(QStringLiteral("sound settings"));
    // The X display's manager goes first, so the portal is not asked about when XSETTINGS can
    // serve. Both helpers log to the same choice.
    if (auto settings = XSettingsSource(choice))
        return settings;
    if (auto settings = PortalSource(choice))
        return settings;
    choice.Choose(QStringLiteral("none"),
                  QStringLiteral("libcanberra's default theme, event sounds on"));
    return std::make_unique<NullSoundSettings>();
}

std::unique_ptr<IAlertSound> CreateAlertSound()
{
    TBackendChoice(QStringLiteral("alarm sound"))
        .Choose(QStringLiteral("libcanberra"),
                QStringLiteral("its sound driver loads at the first alarm"));
    // The settings are searched for while the argument is evaluated, so their log entries follow
    // the one for the alarm sound. The sound object takes over their ownership.
    return std::make_unique<CanberraAlertSound>(CreateSoundSettings());
}

std::unique_ptr<INotifier> CreateNotifier()
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    const TBackendChoice choice(QStringLiteral("notifications"));
    if (bus.isConnected()) {
        // A connected bus suffices: whether a notification service answers is not tested here but
        // left to the notifier.
        choice.Choose(QStringLiteral("org.freedesktop.Notifications"),
                      QStringLiteral("tray balloons when no service answers"));
        return std::make_unique<DBusNotifier>(bus, QStringLiteral("com.mirrowen.VaziVazor"));
    }
    choice.PassOver(QStringLiteral("org.freedesktop.Notifications"),
                    QStringLiteral("no session bus"));
    // The name tells what the user will see, not what the object does: the notifier returned shows
    // nothing and only reports each notice unavailable.
    choice.Choose(QStringLiteral("tray balloons"));
    return std::make_unique<NullNotifier>();
}

std::unique_ptr<IAwaySignalSource> CreateScreenLockSource()
{
    const TBackendChoice choice(QStringLiteral("screen lock"));
    const QDBusConnection bus = QDBusConnection::sessionBus();
    // The order of the list is the order of preference, so GNOME's service wins when both can be
    // used. The bus is not tested first; Create gives the reason when it cannot use it.
    for (const TScreenSaverLockSource::TService &service :
         {TScreenSaverLockSource::Gnome, TScreenSaverLockSource::Freedesktop}) {
        const QString name = QString::fromLatin1(service.Name);
        if (choice.Skipped(name))
            continue;
        // Declared inside the loop so that one service's reason cannot carry over into the entry
        // for the next.
        QString reason;
        if (auto source = TScreenSaverLockSource::Create(bus, service, reason)) {
            choice.Choose(name, QStringLiteral("ActiveChanged"));
            return source;
        }
        choice.PassOver(name, reason);
    }
    choice.Choose(QStringLiteral("none"),
                  QStringLiteral("a locked screen is away once the idle time-out passes"));
    return std::make_unique<NullAwaySignalSource>();
}

std::unique_ptr<IAwaySignalSource> CreateSleepSource()
{
    const TBackendChoice choice(QStringLiteral("sleep"));
    const QString logind = QStringLiteral("systemd-logind");
    if (!choice.Skipped(logind)) {
        QString reason;
        // logind is on the system bus, unlike the other services here, so sleep can still be
        // noticed in a session without a session bus.
        if (auto source = TLogindSleepSource::Create(QDBusConnection::systemBus(), reason)) {
            choice.Choose(logind, QStringLiteral("PrepareForSleep"));
            return source;
        }
        choice.PassOver(logind, reason);
    }
    choice.Choose(QStringLiteral("none"),
                  QStringLiteral("the skipped-tick limit applies to a long gap between ticks"));
    // The same do-nothing source as for the screen lock: the caller may connect to it as usual,
    // and no signal comes.
    return std::make_unique<NullAwaySignalSource>();
}
