#include "platform/PlatformFactory.h"

#include "platform/DBusRemoteControl.h"
#include "platform/NullGlobalHotkeys.h"
#include "platform/NullLastInputSource.h"
#include "platform/NullRemoteControl.h"
#include "platform/X11GlobalHotkeys.h"
#include "platform/X11LastInputSource.h"

std::unique_ptr<ILastInputSource> CreateLastInputSource()
{
    if (const std::optional<TX11Display> display = ApplicationX11Display())
        if (std::unique_ptr<X11LastInputSource> source = X11LastInputSource::Create(*display))
            return source;
    return std::make_unique<NullLastInputSource>();
}

std::unique_ptr<IGlobalHotkeys> CreateGlobalHotkeys()
{
    if (const std::optional<TX11Display> display = ApplicationX11Display())
        return std::make_unique<X11GlobalHotkeys>(*display);
    return std::make_unique<NullGlobalHotkeys>();
}

std::unique_ptr<IRemoteControl> CreateRemoteControl(IRemoteTarget &target)
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        auto control = std::make_unique<DBusRemoteControl>(target, bus);
        if (control->IsActive())
            return control;
    }
    return std::make_unique<NullRemoteControl>();
}
