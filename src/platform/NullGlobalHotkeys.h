#pragma once

#include "platform/IGlobalHotkeys.h"

// Used where the desktop offers no global hot keys (Wayland, no display):
// nothing can be registered and no press is ever reported.
class NullGlobalHotkeys final : public IGlobalHotkeys
{
    Q_OBJECT

public:
    using IGlobalHotkeys::IGlobalHotkeys;

    bool Register(int id, quint32 keySym, THotkeyModifiers modifiers) override;
    void Unregister(int id) override;
    void UnregisterAll() override;
    bool IsRegistered(int id) const override;
};
