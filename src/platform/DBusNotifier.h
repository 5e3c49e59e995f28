#pragma once

#include "platform/INotifier.h"
#include "platform/OnceReporter.h"

#include <QDBusConnection>
#include <optional>

class QDBusPendingCallWatcher;

// Notifications over org.freedesktop.Notifications on the session bus,
// with actions, the urgency and the desktop-entry hints. Every call is
// asynchronous; the bus signals of the service are listened to from the
// first notice on.
class DBusNotifier final : public INotifier
{
    Q_OBJECT

public:
    static constexpr char Service[] = "org.freedesktop.Notifications";
    static constexpr char Path[] = "/org/freedesktop/Notifications";

    // desktopEntry: the id of the installed desktop file, without ".desktop".
    DBusNotifier(const QDBusConnection &bus, QString desktopEntry);

    void Show(const TNotice &notice) override;
    void Withdraw() override;

private slots:
    void OnActionInvoked(uint id, const QString &key);
    void OnNotificationClosed(uint id, uint reason);

private:
    void Send(const TNotice &notice);
    void SendDone(QDBusPendingCallWatcher *call);
    void Close(uint id);

    QDBusConnection FBus;
    QString FDesktopEntry;
    bool FListening = false;
    uint FId = 0;                 // the notice on display; 0: none
    bool FSending = false;        // a Notify call is under way
    std::optional<TNotice> FNext; // shown once the call under way has answered
    bool FWithdrawn = false;      // withdrawn while a call was under way
    TOnceReporter FReporter;
};
