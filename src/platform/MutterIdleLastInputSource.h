#pragma once

#include "platform/ILastInputSource.h"
#include "platform/IdleEventState.h"

#include <QDBusConnection>
#include <QObject>
#include <functional>
#include <memory>

class QDBusServiceWatcher;
class QTimer;

// How long Mutter's answers are awaited, and the first wait before it is
// asked again once it has failed to answer.
struct TMutterIdleTimings
{
    int AnswerTimeoutMs = 5000;
    int FirstRetryMs = 5000;
};

// The last input from GNOME's Mutter (org.gnome.Mutter.IdleMonitor on the
// session bus), on X11 and Wayland alike. Mutter tells, through its watches,
// when the user has been idle for a time (AddIdleWatch) and when input
// comes back (AddUserActiveWatch), as the Wayland idle protocols do, so
// nothing is asked over and over: an idle watch with the suspension timeout
// and the user-active watch after it give LastInputTick (TIdleEventState),
// and WatchIdle is a second such pair whose firings call the listener.
//
// Nothing blocks the GUI thread: watches are added with calls whose answers
// come later. A Mutter that refuses a watch, answers too late or leaves the
// bus hands the idle time to the fallback (the next backend in line; -log
// says why). While Mutter keeps its name it is asked again after a while,
// each time a while longer (from the first retry up to MaxRetryMs); once it
// answers, or once it is back on the bus, the watches are added anew and
// the fallback goes.
class TMutterIdleLastInputSource final : public QObject, public ILastInputSource
{
    Q_OBJECT

public:
    static constexpr char BackendName[] = "org.gnome.Mutter.IdleMonitor";
    static constexpr int MaxRetryMs = 300000;
    // The idle time after which the engine suspends, in milliseconds.
    using TIdleTimeout = std::function<quint32()>;
    using TFallback = std::function<std::unique_ptr<ILastInputSource>()>;

    using TTimings = TMutterIdleTimings;

    // Empty, with the reason, when Mutter is not on the bus.
    static std::unique_ptr<TMutterIdleLastInputSource> Create(const QDBusConnection &bus,
                                                              TIdleTimeout idleTimeout,
                                                              TFallback fallback, QString &reason,
                                                              TTimings timings = {});
    ~TMutterIdleLastInputSource() override;

    bool LastInputTick(quint32 &tick) const override;
    bool WatchIdle(quint32 idleTimeoutMs, TIdleListener listener) override;
    void StopWatchingIdle() override;

    // One watch of Mutter's; its id is known once Mutter has answered.
    struct TWatchId;
    using TWatch = std::shared_ptr<TWatchId>;

private:
    TMutterIdleLastInputSource(const QDBusConnection &bus, TIdleTimeout idleTimeout,
                               TFallback fallback, TTimings timings);
    void Register(quint32 timeoutMs);
    TWatch AddWatch(quint32 idleMs);
    void RemoveWatch(TWatch &watch);
    void Fail(const QString &reason, bool retry);
    void Retry();
    void Returned(const QString &why);
    Q_SLOT void WatchFired(uint id);

    QDBusConnection FBus;
    TIdleTimeout FIdleTimeout;
    TFallback FMakeFallback;
    TTimings FTimings;
    QDBusServiceWatcher *FPresence;
    QTimer *FRetryTimer;
    int FRetryMs;
    bool FWorking = false;
    std::unique_ptr<ILastInputSource> FFallback; // serves while Mutter does not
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
