/*
 * Turns the compositor's idle notifications into the callbacks that the base class hands to
 * Notify. Create checks that the protocol is offered, takes the connection over and starts the
 * source; the constructor binds the notifier, from which Notify makes one notification object per
 * call, for the seat and timeout given.
 */
#include "platform/ExtIdleNotifyLastInputSource.h"

#include "ext-idle-notify-v1-client-protocol.h"

namespace {

class TExtIdleNotification final : public TWaylandIdleLastInputSource::TNotificationBase
{
public:
    TExtIdleNotification(ext_idle_notifier_v1 *notifier, wl_seat *seat, quint32 timeoutMs,
                         TWaylandIdleLastInputSource::TNotificationEvents events)
        : FEvents(std::move(events)),
          FNotification(ext_idle_notifier_v1_get_idle_notification(notifier, timeoutMs, seat))
    {
        // Static because libwayland keeps the pointer to the listener and copies nothing. It also
        // keeps this as the data of both callbacks, so the object must stay at its address until
        // the destructor destroys the notification.
        static const ext_idle_notification_v1_listener listener = {
            .idled =
                [](void *data, ext_idle_notification_v1 *) {
                    static_cast<TExtIdleNotification *>(data)->FEvents.Idled();
                },
            .resumed =
                [](void *data, ext_idle_notification_v1 *) {
                    static_cast<TExtIdleNotification *>(data)->FEvents.Resumed();
                },
        };
        ext_idle_notification_v1_add_listener(FNotification, &listener, this);
    }

    ~TExtIdleNotification() override { ext_idle_notification_v1_destroy(FNotification); }

private:
    TWaylandIdleLastInputSource::TNotificationEvents FEvents;
    ext_idle_notification_v1 *FNotification;
};

} // namespace

std::unique_ptr<TExtIdleNotifyLastInputSource>
TExtIdleNotifyLastInputSource::Create(std::unique_ptr<TWaylandConnection> &connection,
                                      TIdleTimeout idleTimeout, QString &reason)
{
    // Version 0 means not offered. Returning before the move below leaves the connection with the
    // caller, who can still use it.
    if (connection->GlobalVersion(ext_idle_notifier_v1_interface.name) == 0) {
        reason = QStringLiteral("the compositor does not offer it");
        return nullptr;
    }
    std::unique_ptr<TExtIdleNotifyLastInputSource> source(
        new TExtIdleNotifyLastInputSource(std::move(connection), std::move(idleTimeout)));
    // Start has to wait for the finished object: during the base constructor a virtual call would
    // not reach this class's Notify, and FNotifier would not be bound yet.
    source->Start();
    return source;
}

TExtIdleNotifyLastInputSource::TExtIdleNotifyLastInputSource(
    std::unique_ptr<TWaylandConnection> connection, TIdleTimeout idleTimeout)
    : TWaylandIdleLastInputSource(std::move(connection), std::move(idleTimeout),
                                  QString::fromLatin1(BackendName)),
      FNotifier(
          static_cast<ext_idle_notifier_v1 *>(Connection().Bind(ext_idle_notifier_v1_interface, 1)))
{}

TExtIdleNotifyLastInputSource::~TExtIdleNotifyLastInputSource()
{
    // Destroying only queues the request; the flush sends it while the base class still holds the
    // connection.
    ext_idle_notifier_v1_destroy(FNotifier);
    Connection().Flush();
}

std::unique_ptr<TWaylandIdleLastInputSource::TNotificationBase>
TExtIdleNotifyLastInputSource::Notify(quint32 timeoutMs, TNotificationEvents events)
{
    return std::make_unique<TExtIdleNotification>(FNotifier, Connection().Seat(), timeoutMs,
                                                  std::move(events));
}
