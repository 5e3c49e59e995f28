#pragma once

#include "platform/ILastInputSource.h"
#include "platform/IdleEventState.h"

#include <QDBusConnection>
#include <QObject>
#include <functional>
#include <memory>

class QDBusServiceWatcher;

// The last input from GNOME's Mutter (org.gnome.Mutter.IdleMonitor on the
// session bus), on X11 and Wayland alike. Mutter tells, through its watches,
// when the user has been idle for a time (AddIdleWatch) and when input
// comes back (AddUserActiveWatch), as the Wayland idle protocols do, so
// nothing is asked over and over: an idle watch with the suspension timeout
// and the user-active watch after it give LastInputTick (TIdleEventState),
// and WatchIdle is a second such pair whose firings call the listener.
//
// Nothing blocks the GUI thread: watches are added with calls whose answers
// come later. A Mutter that refuses a watch or leaves the bus makes the idle
// time unknown (the count goes on, -log says why) until it is back on the
// bus, when the watches are added anew.
class TMutterIdleLastInputSource final : public QObject, public ILastInputSource
{
    Q_OBJECT

public:
    static constexpr char BackendName[] = "org.gnome.Mutter.IdleMonitor";
    static constexpr int AnswerTimeoutMs = 5000;
    // The idle time after which the engine suspends, in milliseconds.
    using TIdleTimeout = std::function<quint32()>;

    // Empty, with the reason, when Mutter is not on the bus.
    static std::unique_ptr<TMutterIdleLastInputSource>
    Create(const QDBusConnection &bus, TIdleTimeout idleTimeout, QString &reason);
    ~TMutterIdleLastInputSource() override;

    bool LastInputTick(quint32 &tick) const override;
    bool WatchIdle(quint32 idleTimeoutMs, TIdleListener listener) override;
    void StopWatchingIdle() override;

    // One watch of Mutter's; its id is known once Mutter has answered.
    struct TWatchId;
    using TWatch = std::shared_ptr<TWatchId>;

private:
    TMutterIdleLastInputSource(const QDBusConnection &bus, TIdleTimeout idleTimeout);
    void Register(quint32 timeoutMs);
    TWatch AddWatch(quint32 idleMs);
    void RemoveWatch(TWatch &watch);
    void Fail(const QString &reason);
    void Returned();
    Q_SLOT void WatchFired(uint id);

    QDBusConnection FBus;
    TIdleTimeout FIdleTimeout;
    QDBusServiceWatcher *FPresence;
    bool FWorking = false;
    // The user's idleness for the engine's question.
    TIdleEventState FState;
    TWatch FIdle;
    TWatch FActive;
    // The watch for the listener.
    quint32 FWatchTimeoutMs = 0;
    TWatch FWatchIdle;
    TWatch FWatchActive;
    std::shared_ptr<TIdleListener> FWatchListener;
};
