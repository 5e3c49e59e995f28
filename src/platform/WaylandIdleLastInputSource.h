#pragma once

#include "platform/ILastInputSource.h"
#include "platform/IdleEventState.h"
#include "platform/WaylandConnection.h"

#include <QObject>
#include <functional>
#include <memory>

// The last input from a Wayland idle protocol. The compositor is asked to
// report when the user has been idle for the idle-suspension timeout and
// when input returns, and LastInputTick is worked out from those two events
// (TIdleEventState); when the timeout option changes, that notification is
// asked for anew. A watch (WatchIdle) is a second notification with the
// watched timeout whose two events call the listener. Each protocol is a
// subclass that makes the notifications.
class TWaylandIdleLastInputSource : public QObject, public ILastInputSource
{
    Q_OBJECT

public:
    // The idle time after which the engine suspends, in milliseconds.
    using TIdleTimeout = std::function<quint32()>;

    ~TWaylandIdleLastInputSource() override;

    bool LastInputTick(quint32 &tick) const override;
    bool WatchIdle(quint32 idleTimeoutMs, TIdleListener listener) override;
    void StopWatchingIdle() override;

    // One "idle for a time" notification of a protocol; its protocol object
    // goes with it.
    class TNotificationBase
    {
    public:
        virtual ~TNotificationBase() = default;
    };
    struct TNotificationEvents
    {
        std::function<void()> Idled;
        std::function<void()> Resumed;
    };

protected:
    TWaylandIdleLastInputSource(std::unique_ptr<TWaylandConnection> connection,
                                TIdleTimeout idleTimeout, const QString &backendName);

    // Call at the end of the subclass's constructor.
    void Start();
    virtual std::unique_ptr<TNotificationBase> Notify(quint32 timeoutMs,
                                                      TNotificationEvents events) = 0;

    TWaylandConnection &Connection() const { return *FConnection; }

private:
    void Register(quint32 timeoutMs);
    void ConnectionBroken(const QString &reason);

    std::unique_ptr<TWaylandConnection> FConnection;
    TIdleTimeout FIdleTimeout;
    QString FBackendName;
    TIdleEventState FState;
    // Destroyed before the connection they live on.
    std::unique_ptr<TNotificationBase> FNotification;
    std::unique_ptr<TNotificationBase> FWatch;
    std::shared_ptr<TIdleListener> FWatchListener;
    bool FWorking = false;
};
