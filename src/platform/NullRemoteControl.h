#pragma once

#include "platform/IRemoteControl.h"

// Used where there is no session bus: nobody can reach the program.
class NullRemoteControl final : public IRemoteControl
{
public:
    bool IsActive() const override { return false; }
    QString InstanceAddress() const override { return {}; }
};
