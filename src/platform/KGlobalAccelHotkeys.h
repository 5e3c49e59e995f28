#pragma once

#include "platform/IGlobalHotkeys.h"

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QMap>
#include <functional>
#include <memory>

// Global hot keys through KDE's shortcut daemon (org.kde.kglobalaccel on the
// session bus; inside KWin on Plasma), on Wayland and X11 alike. Each hot
// key is an action of the component "vazivazor", so it also shows in
// System Settings; the option's combination is set on it, and a
// combination the daemon gives to someone else leaves it unregistered.
// Presses arrive as the component's globalShortcutPressed signal.
//
// The GUI thread never waits for the daemon: Register records the key and
// answers true at once, and the daemon's answer comes through the event
// loop; a combination the daemon then gives to someone else counts as not
// registered from that moment. A daemon that answers an error, or does not
// answer within the call timeout, gives up: the fallback (the next backend
// in line) is made, takes every hot key registered so far and serves from
// then on; -log says why.
class TKGlobalAccelHotkeys final : public IGlobalHotkeys
{
    Q_OBJECT

public:
    static constexpr char BackendName[] = "org.kde.kglobalaccel";
    static constexpr char ComponentName[] = "vazivazor";
    static constexpr int CallTimeoutMs = 3000;
    // Letting keys go is awaited at most this long at the program's end.
    static constexpr int ReleaseTimeoutMs = 1000;

    using TFallback = std::function<std::unique_ptr<IGlobalHotkeys>()>;

    // Empty, with the reason, when the daemon is not on the bus.
    static std::unique_ptr<TKGlobalAccelHotkeys> Create(const QDBusConnection &bus,
                                                        TFallback fallback, QString &reason,
                                                        int callTimeoutMs = CallTimeoutMs);
    ~TKGlobalAccelHotkeys() override;

    bool Register(int id, quint32 keySym, THotkeyModifiers modifiers) override;
    void Unregister(int id) override;
    void UnregisterAll() override;
    bool IsRegistered(int id) const override;

    // Qt's key code for an X key symbol; 0 when there is none.
    static int QtKeyFromKeySym(quint32 keySym);

private slots:
    void ShortcutPressed(const QString &component, const QString &action, qlonglong timestamp);

private:
    TKGlobalAccelHotkeys(const QDBusConnection &bus, TFallback fallback, int callTimeoutMs);
    QStringList ActionId(int id) const;
    bool ListenToComponent();
    QDBusPendingCall SetKeys(int id, const QList<int> &keys, int timeoutMs);
    void Release(int id);
    void Answered(int id, quint64 serial, const QDBusPendingCall &call);
    void Fail(const QString &reason);

    struct THotkey
    {
        quint32 KeySym;
        THotkeyModifiers Modifiers;
        int QtKey;      // with the modifiers, as the daemon reads it
        quint64 Serial; // which registration of id the daemon's answer is for
    };

    QDBusConnection FBus;
    TFallback FMakeFallback;
    int FCallTimeoutMs;
    QMap<int, THotkey> FKeys; // registered, or asked for and not yet refused
    QList<QDBusPendingCall> FReleases;
    quint64 FSerial = 0;
    bool FListening = false;
    bool FFailed = false;
    std::unique_ptr<IGlobalHotkeys> FFallback;
};
