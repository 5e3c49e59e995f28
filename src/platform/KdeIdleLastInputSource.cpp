/*
 * Turns the events of KDE's Wayland idle timeouts into the callbacks the base class hands over.
 * Create checks for the protocol, moves the connection into a new source, which binds the idle
 * object, and starts it; each Notify call then makes one timeout object that runs its own
 * callbacks.
 */
#include "platform/KdeIdleLastInputSource.h"

#include "kde-idle-client-protocol.h"

namespace {

class TKdeIdleNotification final : public TWaylandIdleLastInputSource::TNotificationBase
{
public:
    TKdeIdleNotification(org_kde_kwin_idle *idle, wl_seat *seat, quint32 timeoutMs,
                         TWaylandIdleLastInputSource::TNotificationEvents events)
        : FEvents(std::move(events)),
          FTimeout(org_kde_kwin_idle_get_idle_timeout(idle, seat, timeoutMs))
    {
        // Static because libwayland keeps the pointer to this table and makes no copy. The data
        // pointer is this object, which must therefore keep its address until its destructor
        // releases the timeout.
        static const org_kde_kwin_idle_timeout_listener listener = {
            .idle =
                [](void *data, org_kde_kwin_idle_timeout *) {
                    static_cast<TKdeIdleNotification *>(data)->FEvents.Idled();
                },
            .resumed =
                [](void *data, org_kde_kwin_idle_timeout *) {
                    static_cast<TKdeIdleNotification *>(data)->FEvents.Resumed();
                },
        };
        org_kde_kwin_idle_timeout_add_listener(FTimeout, &listener, this);
    }

    ~TKdeIdleNotification() override { org_kde_kwin_idle_timeout_release(FTimeout); }

private:
    TWaylandIdleLastInputSource::TNotificationEvents FEvents;
    org_kde_kwin_idle_timeout *FTimeout;
};

} // namespace

std::unique_ptr<TKdeIdleLastInputSource>
TKdeIdleLastInputSource::Create(std::unique_ptr<TWaylandConnection> &connection,
                                TIdleTimeout idleTimeout, QString &reason)
{
    // Returning here leaves the connection with the caller, who can use it for something else.
    if (connection->GlobalVersion(org_kde_kwin_idle_interface.name) == 0) {
        reason = QStringLiteral("the compositor does not offer it");
        return nullptr;
    }
    std::unique_ptr<TKdeIdleLastInputSource> source(
        new TKdeIdleLastInputSource(std::move(connection), std::move(idleTimeout)));
    // Runs on the finished object: virtual calls made from the base constructor would not reach
    // this class's Notify.
    source->Start();
    return source;
}

// The base takes the connection first, so FIdle is bound through Connection(); the parameter is
// already empty by then.
TKdeIdleLastInputSource::TKdeIdleLastInputSource(std::unique_ptr<TWaylandConnection> connection,
                                                 TIdleTimeout idleTimeout)
    : TWaylandIdleLastInputSource(std::move(connection), std::move(idleTimeout),
                                  QString::fromLatin1(BackendName)),
      FIdle(static_cast<org_kde_kwin_idle *>(Connection().Bind(org_kde_kwin_idle_interface, 1)))
{}

TKdeIdleLastInputSource::~TKdeIdleLastInputSource()
{
    org_kde_kwin_idle_destroy(FIdle);
    Connection().Flush();
}

std::unique_ptr<TWaylandIdleLastInputSource::TNotificationBase>
TKdeIdleLastInputSource::Notify(quint32 timeoutMs, TNotificationEvents events)
{
    return std::make_unique<TKdeIdleNotification>(FIdle, Connection().Seat(), timeoutMs,
                                                  std::move(events));
}
