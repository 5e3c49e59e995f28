#pragma once

#include "platform/IGlobalHotkeys.h"

#include <QList>
#include <QMap>

// Global hot keys for tests: remembers what was registered, refuses the
// combinations the test marks as taken, and reports a press on Press(id).
class FakeGlobalHotkeys final : public IGlobalHotkeys
{
    Q_OBJECT

public:
    struct TRegistration
    {
        quint32 KeySym = 0;
        THotkeyModifiers Modifiers;
        bool operator==(const TRegistration &other) const = default;
    };

    bool Register(int id, quint32 keySym, THotkeyModifiers modifiers) override;
    void Unregister(int id) override { FRegistered.remove(id); }
    void UnregisterAll() override { FRegistered.clear(); }
    bool IsRegistered(int id) const override { return FRegistered.contains(id); }

    // Another program holds this combination: registering it fails.
    void MarkTaken(quint32 keySym, THotkeyModifiers modifiers);
    // The user pressed the hot key registered under id (if any).
    void Press(int id);

    const QMap<int, TRegistration> &Registered() const { return FRegistered; }

private:
    QMap<int, TRegistration> FRegistered;
    QList<TRegistration> FTaken;
};
