#pragma once

#include "platform/INotifier.h"
#include "platform/OnceReporter.h"

#include <QDBusConnection>
#include <optional>

class QDBusPendingCallWatcher;
class QTimer;

// Notifications over org.freedesktop.Notifications on the session bus,
// with actions, the urgency and the desktop-entry hints. Every call is
// asynchronous; the bus signals of the service are listened to from the
// first notice on.
//
// A service that has not answered Notify within AnswerTimeoutMs counts as
// unavailable for that notice (the caller shows it another way), but its
// answer is still awaited, for up to LateAnswerMs: a notification the
// service put on screen late is kept track of while it is still the one
// wanted (its actions, its closing and Withdraw work), and closed at once
// when it was withdrawn or replaced meanwhile.
class DBusNotifier final : public INotifier
{
    Q_OBJECT

public:
    static constexpr char Service[] = "org.freedesktop.Notifications";
    static constexpr char Path[] = "/org/freedesktop/Notifications";
    static constexpr int AnswerTimeoutMs = 25000;
    static constexpr int LateAnswerMs = 600000;

    // desktopEntry: the id of the installed desktop file, without ".desktop".
    DBusNotifier(const QDBusConnection &bus, QString desktopEntry,
                 int answerTimeoutMs = AnswerTimeoutMs);

    void Show(const TNotice &notice) override;
    void Withdraw() override;

private slots:
    void OnActionInvoked(uint id, const QString &key);
    void OnNotificationClosed(uint id, uint reason);

private:
    void Send(const TNotice &notice);
    void SendDone(QDBusPendingCallWatcher *call, quint64 serial);
    void LateAnswer(const QDBusPendingCallWatcher &call, quint64 serial);
    void GiveUpWaiting();
    void Close(uint id);

    QDBusConnection FBus;
    QString FDesktopEntry;
    QTimer *FAnswerTimer;
    bool FListening = false;
    uint FId = 0;                 // the notice on display; 0: none
    quint64 FWanted = 0;          // the notice shown last; 0 after Withdraw
    quint64 FShown = 0;           // how many notices were shown
    quint64 FAwaited = 0;         // the notice whose Notify call is under way; 0: none
    bool FSending = false;        // a Notify call is under way and awaited
    std::optional<TNotice> FNext; // shown once the call under way has answered
    bool FWithdrawn = false;      // withdrawn while a call was under way
    TOnceReporter FReporter;
};
