#pragma once

#include "platform/HotkeyModifiers.h"

#include <QObject>

// Hot keys that work while another program has the focus. Each is
// registered under an id chosen by the caller (not 0); HotkeyPressed(id)
// reports a press. A combination that cannot be had (another program holds
// it, or the key does not exist on this keyboard) is simply not registered.
class IGlobalHotkeys : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~IGlobalHotkeys() override = default;

    // Registers keySym (an X key symbol) with modifiers under id, replacing
    // what id held before. False when the combination cannot be registered;
    // nothing stays registered under id then.
    virtual bool Register(int id, quint32 keySym, THotkeyModifiers modifiers) = 0;
    virtual void Unregister(int id) = 0;
    virtual void UnregisterAll() = 0;
    virtual bool IsRegistered(int id) const = 0;

    // Registers a hot-key text ("F9": a bare key name, see KeyText.h).
    bool RegisterKeyText(int id, const QString &keyText, THotkeyModifiers modifiers);

    // How a desktop service that lists the hot keys (KDE's System Settings)
    // names a hot-key id, and what it tells the user the key does.
    static QString ActionName(int id);
    static QString ActionDescription(int id);

signals:
    void HotkeyPressed(int id);
};
