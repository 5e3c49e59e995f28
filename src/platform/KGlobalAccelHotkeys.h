#pragma once

#include "platform/IGlobalHotkeys.h"

#include <QDBusConnection>
#include <QMap>
#include <memory>

// Global hot keys through KDE's shortcut daemon (org.kde.kglobalaccel on the
// session bus; inside KWin on Plasma), on Wayland and X11 alike. Each hot
// key is an action of the component "vazivazor", so it also shows in
// System Settings; the option's combination is set on it, and a
// combination the daemon gives to someone else leaves it unregistered.
// Presses arrive as the component's globalShortcutPressed signal.
// Registering asks the daemon and waits for its answer (at most
// CallTimeoutMs), as hot keys are registered once, at start-up.
class TKGlobalAccelHotkeys final : public IGlobalHotkeys
{
    Q_OBJECT

public:
    static constexpr char BackendName[] = "org.kde.kglobalaccel";
    static constexpr char ComponentName[] = "vazivazor";
    static constexpr int CallTimeoutMs = 3000;

    // Empty, with the reason, when the daemon is not on the bus.
    static std::unique_ptr<TKGlobalAccelHotkeys> Create(const QDBusConnection &bus,
                                                        QString &reason);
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
    explicit TKGlobalAccelHotkeys(const QDBusConnection &bus);
    QStringList ActionId(int id) const;
    bool ListenToComponent();

    QDBusConnection FBus;
    QMap<int, int> FKeys; // id -> Qt key with modifiers
    bool FListening = false;
};
