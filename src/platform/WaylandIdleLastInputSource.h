#pragma once

#include "platform/BackendChoice.h"
#include "platform/IdleEventState.h"
#include "platform/ILastInputSource.h"
#include "platform/WaylandConnection.h"

#include <QObject>
#include <functional>
#include <memory>

// The last input from a Wayland idle protocol: the compositor is asked to
// report when the user has been idle for the idle-suspension timeout and
// when input returns, and the answer is worked out from those two events
// (TIdleEventState). When the timeout option changes, the notification is
// asked for again with the new one. Each protocol is a subclass.
class TWaylandIdleLastInputSource : public QObject, public ILastInputSource
{
    Q_OBJECT

public:
    // The idle time after which the engine suspends, in milliseconds.
    using TIdleTimeout = std::function<quint32()>;

    ~TWaylandIdleLastInputSource() override;

    bool LastInputTick(quint32 &tick) const override;

protected:
    TWaylandIdleLastInputSource(std::unique_ptr<TWaylandConnection> connection,
                                TIdleTimeout idleTimeout, const QString &backendName);

    // Call at the end of the subclass's constructor.
    void Start();
    virtual void CreateNotification(quint32 timeoutMs) = 0;
    virtual void DestroyNotification() = 0;

    // From the protocol's listeners.
    void Idled();
    void Resumed();

    TWaylandConnection &Connection() const { return *FConnection; }

private:
    void Register(quint32 timeoutMs);
    void ConnectionBroken(const QString &reason);

    std::unique_ptr<TWaylandConnection> FConnection;
    TIdleTimeout FIdleTimeout;
    QString FBackendName;
    TIdleEventState FState;
    bool FWorking = false;
};
