#include "platform/KdeIdleLastInputSource.h"

#include "kde-idle-client-protocol.h"

std::unique_ptr<TKdeIdleLastInputSource>
TKdeIdleLastInputSource::Create(std::unique_ptr<TWaylandConnection> &connection,
                                TIdleTimeout idleTimeout, QString &reason)
{
    if (connection->GlobalVersion(org_kde_kwin_idle_interface.name) == 0) {
        reason = QStringLiteral("the compositor does not offer it");
        return nullptr;
    }
    std::unique_ptr<TKdeIdleLastInputSource> source(
        new TKdeIdleLastInputSource(std::move(connection), std::move(idleTimeout)));
    source->Start();
    return source;
}

TKdeIdleLastInputSource::TKdeIdleLastInputSource(std::unique_ptr<TWaylandConnection> connection,
                                                 TIdleTimeout idleTimeout)
    : TWaylandIdleLastInputSource(std::move(connection), std::move(idleTimeout),
                                  QString::fromLatin1(BackendName))
{
    FIdle = static_cast<org_kde_kwin_idle *>(Connection().Bind(org_kde_kwin_idle_interface, 1));
}

TKdeIdleLastInputSource::~TKdeIdleLastInputSource()
{
    DestroyNotification();
    if (FIdle)
        org_kde_kwin_idle_destroy(FIdle);
    Connection().Flush();
}

void TKdeIdleLastInputSource::CreateNotification(quint32 timeoutMs)
{
    static const org_kde_kwin_idle_timeout_listener listener = {
        .idle =
            [](void *data, org_kde_kwin_idle_timeout *) {
                static_cast<TKdeIdleLastInputSource *>(data)->Idled();
            },
        .resumed =
            [](void *data, org_kde_kwin_idle_timeout *) {
                static_cast<TKdeIdleLastInputSource *>(data)->Resumed();
            },
    };
    FTimeout = org_kde_kwin_idle_get_idle_timeout(FIdle, Connection().Seat(), timeoutMs);
    org_kde_kwin_idle_timeout_add_listener(FTimeout, &listener, this);
}

void TKdeIdleLastInputSource::DestroyNotification()
{
    if (!FTimeout)
        return;
    org_kde_kwin_idle_timeout_release(FTimeout);
    FTimeout = nullptr;
}
