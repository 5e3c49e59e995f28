#pragma once

#include <QObject>
#include <QString>
#include <memory>

struct wl_display;
struct wl_registry;
struct wl_seat;
struct wl_interface;
class QSocketNotifier;

// A connection of our own to the Wayland compositor, beside the one Qt's
// platform plugin holds (Qt does not share its wl_seat): the globals the
// compositor announces, the first seat, and the events read on the GUI
// thread whenever the socket has data, never blocking.
class TWaylandConnection : public QObject
{
    Q_OBJECT

public:
    // Connects to $WAYLAND_DISPLAY and waits for the list of globals; empty,
    // with the reason, when there is no compositor or no seat.
    static std::unique_ptr<TWaylandConnection> Connect(QString &reason);
    ~TWaylandConnection() override;

    // The highest version of a global the compositor offers, 0 when absent.
    quint32 GlobalVersion(const char *interfaceName) const;
    // Binds the named global at version (at most what is offered); null when
    // absent.
    void *Bind(const wl_interface &interface, quint32 version) const;
    wl_seat *Seat() const { return FSeat; }
    wl_display *Display() const { return FDisplay; }

    // Sends what was queued (after requests).
    void Flush();
    bool IsBroken() const { return FBroken; }

    struct TGlobal
    {
        quint32 Name;
        QString Interface;
        quint32 Version;
    };

signals:
    // The compositor closed the connection or sent a protocol error.
    void Broken(const QString &reason);

private:
    TWaylandConnection(wl_display *display);
    void ReadEvents();
    void Fail(const QString &reason);

    static void GlobalAdded(void *data, wl_registry *registry, quint32 name, const char *interface,
                            quint32 version);
    static void GlobalRemoved(void *data, wl_registry *registry, quint32 name);

    wl_display *FDisplay;
    wl_registry *FRegistry = nullptr;
    wl_seat *FSeat = nullptr;
    QList<TGlobal> FGlobals;
    QSocketNotifier *FNotifier = nullptr;
    bool FBroken = false;
};
