/*
 * Opens a private Wayland connection and services it from the Qt event loop. Connect runs the
 * first round trips itself and only then hands reading to a socket notifier, which calls
 * ReadEvents. The registry callbacks fill the table that GlobalVersion and Bind search, and take
 * the first seat. Requests wait in libwayland's buffer until Flush. A later read or write error
 * ends in Fail, which stops reading for good and emits Broken.
 */
#include "platform/WaylandConnection.h"

#include <QSocketNotifier>
#include <cerrno>
#include <cstring>
#include <wayland-client.h>

std::unique_ptr<TWaylandConnection> TWaylandConnection::Connect(QString &reason)
{
    // With neither variable set, wl_display_connect would still try the default socket wayland-0,
    // a compositor this session does not name.
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_SOCKET")) {
        reason = QStringLiteral("not a Wayland session (WAYLAND_DISPLAY is not set)");
        return nullptr;
    }
    wl_display *display = wl_display_connect(nullptr);
    if (!display) {
        reason = QStringLiteral("cannot connect to the Wayland compositor: %1")
                     .arg(QString::fromLocal8Bit(std::strerror(errno)));
        return nullptr;
    }
    // The object owns display from here on, so each early return below also disconnects it through
    // the destructor.
    std::unique_ptr<TWaylandConnection> connection(new TWaylandConnection(display));
    // Two round trips: the globals, then the events of what was bound.
    if (wl_display_roundtrip(display) < 0 || wl_display_roundtrip(display) < 0) {
        reason = QStringLiteral("the Wayland compositor did not answer");
        return nullptr;
    }
    if (!connection->FSeat) {
        reason = QStringLiteral("the Wayland compositor offers no seat");
        return nullptr;
    }
    connection->FNotifier =
        new QSocketNotifier(wl_display_get_fd(display), QSocketNotifier::Read, connection.get());
    connect(connection->FNotifier, &QSocketNotifier::activated, connection.get(),
            &TWaylandConnection::ReadEvents);
    return connection;
}

TWaylandConnection::TWaylandConnection(wl_display *display) : FDisplay(display)
{
    static const wl_registry_listener listener = {
        .global = &TWaylandConnection::GlobalAdded,
        .global_remove = &TWaylandConnection::GlobalRemoved,
    };
    FRegistry = wl_display_get_registry(FDisplay);
    wl_registry_add_listener(FRegistry, &listener, this);
}

TWaylandConnection::~TWaylandConnection()
{
    // The notifier goes first: left to QObject's child cleanup, it would outlive the disconnect
    // and watch a closed descriptor. The proxies must go while their display still exists.
    delete FNotifier;
    if (FSeat)
        wl_seat_destroy(FSeat);
    if (FRegistry)
        wl_registry_destroy(FRegistry);
    wl_display_disconnect(FDisplay);
}

void TWaylandConnection::GlobalAdded(void *data, wl_registry *registry, quint32 name,
                                     const char *interface, quint32 version)
{
    auto *self = static_cast<TWaylandConnection *>(data);
    self->FGlobals.append({name, QString::fromLatin1(interface), version});
    if (!self->FSeat && std::strcmp(interface, wl_seat_interface.name) == 0)
        self->FSeat =
            static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
}

void TWaylandConnection::GlobalRemoved(void *data, wl_registry *, quint32 name)
{
    auto *self = static_cast<TWaylandConnection *>(data);
    self->FGlobals.removeIf([name](const TGlobal &global) { return global.Name == name; });
}

quint32 TWaylandConnection::GlobalVersion(const char *interfaceName) const
{
    const QString wanted = QString::fromLatin1(interfaceName);
    quint32 version = 0;
    for (const TGlobal &global : FGlobals)
        if (global.Interface == wanted)
            version = std::max(version, global.Version);
    return version;
}

// Asking for more than the offered version is a protocol error that ends the connection, hence the
// minimum: 2 wanted and 1 offered binds 1. The caller must destroy the proxy before this object
// goes.
void *TWaylandConnection::Bind(const wl_interface &interface, quint32 version) const
{
    const QString wanted = QString::fromLatin1(interface.name);
    for (const TGlobal &global : FGlobals)
        if (global.Interface == wanted)
            return wl_registry_bind(FRegistry, global.Name, &interface,
                                    std::min(version, global.Version));
    return nullptr;
}

void TWaylandConnection::Flush()
{
    // EAGAIN means the socket is full, not broken: the unsent rest stays queued for a later flush.
    if (!FBroken && wl_display_flush(FDisplay) < 0 && errno != EAGAIN)
        Fail(QStringLiteral("cannot write to the Wayland compositor: %1")
                 .arg(QString::fromLocal8Bit(std::strerror(errno))));
}

// The socket has data: read it without blocking and run the listeners.
void TWaylandConnection::ReadEvents()
{
    if (FBroken)
        return;
    // libwayland refuses to prepare a read while events are still queued, so those are dispatched
    // first. The read below then ends the prepared state, even when it fails.
    while (wl_display_prepare_read(FDisplay) != 0)
        if (wl_display_dispatch_pending(FDisplay) < 0)
            return Fail(QStringLiteral("protocol error"));
    if (wl_display_read_events(FDisplay) < 0)
        return Fail(QStringLiteral("the Wayland compositor closed the connection"));
    if (wl_display_dispatch_pending(FDisplay) < 0)
        return Fail(QStringLiteral("protocol error"));
    Flush();
}

void TWaylandConnection::Fail(const QString &reason)
{
    // Set before the signal, so that a Flush from a slot does nothing.
    FBroken = true;
    // A closed socket stays readable and would wake the event loop again and again.
    if (FNotifier)
        FNotifier->setEnabled(false);
    const int error = wl_display_get_error(FDisplay);
    emit Broken(error != 0 && error != EPIPE
                    ? reason +
                          QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(error)))
                    : reason);
}
