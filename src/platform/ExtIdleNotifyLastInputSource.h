#pragma once

#include "platform/WaylandIdleLastInputSource.h"

struct ext_idle_notifier_v1;

// Idle time from the Wayland protocol ext-idle-notify-v1 (KWin 5.27 and
// later, wlroots 0.17 and later, and others).
class TExtIdleNotifyLastInputSource final : public TWaylandIdleLastInputSource
{
    Q_OBJECT

public:
    static constexpr char BackendName[] = "ext-idle-notify-v1";

    // Empty, with the reason, when the compositor lacks the protocol; the
    // connection is taken only on success.
    static std::unique_ptr<TExtIdleNotifyLastInputSource>
    Create(std::unique_ptr<TWaylandConnection> &connection, TIdleTimeout idleTimeout,
           QString &reason);
    ~TExtIdleNotifyLastInputSource() override;

private:
    TExtIdleNotifyLastInputSource(std::unique_ptr<TWaylandConnection> connection,
                                  TIdleTimeout idleTimeout);
    std::unique_ptr<TNotificationBase> Notify(quint32 timeoutMs,
                                              TNotificationEvents events) override;

    ext_idle_notifier_v1 *FNotifier = nullptr;
};
