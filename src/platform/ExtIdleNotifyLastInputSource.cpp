#include "platform/ExtIdleNotifyLastInputSource.h"

#include "ext-idle-notify-v1-client-protocol.h"

std::unique_ptr<TExtIdleNotifyLastInputSource>
TExtIdleNotifyLastInputSource::Create(std::unique_ptr<TWaylandConnection> &connection,
                                      TIdleTimeout idleTimeout, QString &reason)
{
    if (connection->GlobalVersion(ext_idle_notifier_v1_interface.name) == 0) {
        reason = QStringLiteral("the compositor does not offer it");
        return nullptr;
    }
    std::unique_ptr<TExtIdleNotifyLastInputSource> source(
        new TExtIdleNotifyLastInputSource(std::move(connection), std::move(idleTimeout)));
    source->Start();
    return source;
}

TExtIdleNotifyLastInputSource::TExtIdleNotifyLastInputSource(
    std::unique_ptr<TWaylandConnection> connection, TIdleTimeout idleTimeout)
    : TWaylandIdleLastInputSource(std::move(connection), std::move(idleTimeout),
                                  QString::fromLatin1(BackendName))
{
    FNotifier = static_cast<ext_idle_notifier_v1 *>(
        Connection().Bind(ext_idle_notifier_v1_interface, 1));
}

TExtIdleNotifyLastInputSource::~TExtIdleNotifyLastInputSource()
{
    DestroyNotification();
    if (FNotifier)
        ext_idle_notifier_v1_destroy(FNotifier);
    Connection().Flush();
}

void TExtIdleNotifyLastInputSource::CreateNotification(quint32 timeoutMs)
{
    static const ext_idle_notification_v1_listener listener = {
        .idled = [](void *data,
                    ext_idle_notification_v1 *) { static_cast<TExtIdleNotifyLastInputSource *>(data)->Idled(); },
        .resumed = [](void *data,
                      ext_idle_notification_v1 *) { static_cast<TExtIdleNotifyLastInputSource *>(data)->Resumed(); },
    };
    FNotification =
        ext_idle_notifier_v1_get_idle_notification(FNotifier, timeoutMs, Connection().Seat());
    ext_idle_notification_v1_add_listener(FNotification, &listener, this);
}

void TExtIdleNotifyLastInputSource::DestroyNotification()
{
    if (!FNotification)
        return;
    ext_idle_notification_v1_destroy(FNotification);
    FNotification = nullptr;
}
