#pragma once

#include <QString>

// The program's remote-control service: other programs drive an
// IRemoteTarget through it while the object lives.
class IRemoteControl
{
public:
    virtual ~IRemoteControl() = default;

    // True when other programs can reach the target.
    virtual bool IsActive() const = 0;

    // The name under which this instance can be reached; empty when inactive.
    virtual QString InstanceAddress() const = 0;

    // The target's state, value, direction, alarm or laps may have changed: the
    // service tells its listeners what did. Cheap when nothing changed.
    virtual void TargetChanged() {}
};
