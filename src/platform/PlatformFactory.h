#pragma once

#include "platform/IAlertSound.h"
#include "platform/IAwaySignalSource.h"
#include "platform/IGlobalHotkeys.h"
#include "platform/ILastInputSource.h"
#include "platform/INotifier.h"
#include "platform/IRemoteControl.h"
#include "platform/ISoundSettings.h"

#include <functional>
#include <memory>

class IRemoteTarget;

// The facilities of the desktop the program runs on, chosen at run time:
// the X11 forms when the GUI runs on X11 ("xcb" platform), the do-nothing
// forms otherwise (Wayland, offscreen). Call after the QGuiApplication
// exists; the objects must not outlive it.

// The last input, from the first of: the Wayland idle protocols
// (ext-idle-notify-v1, then org_kde_kwin_idle), GNOME's Mutter, the X
// server's idle counter (SYNC), the X screen saver; "unknown" elsewhere.
// While Mutter does not answer, the X11 sources after it serve. idleTimeoutMs
// tells the idle time after which the engine suspends (the protocols report
// that moment).
std::unique_ptr<ILastInputSource> CreateLastInputSource(std::function<quint32()> idleTimeoutMs);

// The clock's source, for the log (-log).
void LogClockChoice();

// Which notification area the tray icon goes to, for the log (-log);
// trayAvailable: whether Qt sees a tray at all.
void LogTrayChoice(bool trayAvailable);

// Global hot keys through KDE's kglobalaccel where it runs, else the desktop
// portal's GlobalShortcuts, else grabbed from the X server; none elsewhere.
// A kglobalaccel or portal that fails hands the keys to the next in line.
std::unique_ptr<IGlobalHotkeys> CreateGlobalHotkeys();

// The remote control on the session bus for target, which must outlive it;
// an inactive one when there is no session bus or the names are taken.
std::unique_ptr<IRemoteControl> CreateRemoteControl(IRemoteTarget &target);

// The desktop's sound theme and event-sound switch from the X display's
// XSETTINGS manager, else the running desktop portal's Settings; none
// elsewhere.
std::unique_ptr<ISoundSettings> CreateSoundSettings();

// The alarm sound through libcanberra (which loads its sound driver at the
// first sound), following the desktop's sound settings.
std::unique_ptr<IAlertSound> CreateAlertSound();

// Desktop notifications on the session bus; without a bus, a notifier that
// reports every notice unavailable.
std::unique_ptr<INotifier> CreateNotifier();

// The screen lock, from the first screen-saver service on the session bus:
// GNOME's, then the freedesktop one (KDE Plasma, Xfce, ...); none elsewhere.
std::unique_ptr<IAwaySignalSource> CreateScreenLockSource();

// The computer's sleep, from systemd-logind on the system bus; none
// elsewhere (then a long gap between two ticks counts as the engine's
// MaxSkippedTimerEvents rule says).
std::unique_ptr<IAwaySignalSource> CreateSleepSource();
