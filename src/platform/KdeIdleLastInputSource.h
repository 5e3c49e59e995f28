#pragma once

#include "platform/WaylandIdleLastInputSource.h"

struct org_kde_kwin_idle;

// Idle time from KDE's older Wayland protocol org_kde_kwin_idle (KWin
// before 5.27, sway 1.7 and other wlroots compositors before 0.17).
class TKdeIdleLastInputSource final : public TWaylandIdleLastInputSource
{
    Q_OBJECT

public:
    static constexpr char BackendName[] = "org_kde_kwin_idle";

    // Empty, with the reason, when the compositor lacks the protocol; the
    // connection is taken only on success.
    static std::unique_ptr<TKdeIdleLastInputSource>
    Create(std::unique_ptr<TWaylandConnection> &connection, TIdleTimeout idleTimeout,
           QString &reason);
    ~TKdeIdleLastInputSource() override;

private:
    TKdeIdleLastInputSource(std::unique_ptr<TWaylandConnection> connection,
                            TIdleTimeout idleTimeout);
    std::unique_ptr<TNotificationBase> Notify(quint32 timeoutMs,
                                              TNotificationEvents events) override;

    org_kde_kwin_idle *FIdle = nullptr;
};
