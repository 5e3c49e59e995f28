#pragma once

#include "platform/IGlobalHotkeys.h"

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QMap>
#include <QSet>
#include <QVariantMap>
#include <functional>
#include <memory>

class QTimer;

// Global hot keys through the desktop portal's GlobalShortcuts interface
// (org.freedesktop.portal.Desktop on the session bus: KDE Plasma, newer
// GNOME, Hyprland and others). The program holds one session with a fixed
// token ("vazivazor"; KDE names the shortcuts' group after it); the hot
// keys go both into CreateSession's options (KDE 5.27 takes them only from
// there) and to BindShortcuts, and the portal's Activated signal is the
// press.
//
// The portal answers each request with a Response signal, so everything is
// asynchronous and the GUI thread never waits: Register records the key
// and answers true at once, the session is made and bound when the event
// loop runs, and a key the portal then leaves out counts as not registered
// from that moment. A portal that answers an error, refuses, or does not
// answer within AnswerTimeoutMs gives up: the fallback (the next backend in
// line) is made, takes every hot key registered so far, and serves from
// then on; -log says why.
class TPortalGlobalHotkeys final : public IGlobalHotkeys
{
    Q_OBJECT

public:
    static constexpr char BackendName[] = "org.freedesktop.portal.GlobalShortcuts";
    static constexpr char SessionToken[] = "vazivazor";
    static constexpr int AnswerTimeoutMs = 10000;

    using TFallback = std::function<std::unique_ptr<IGlobalHotkeys>()>;

    // Empty, with the reason, when no portal runs on the bus; mayStart: a
    // portal the bus can start on demand will do too (the factory allows it
    // only in a Wayland desktop session, where nothing else gives hot keys:
    // a portal started elsewhere would stay on the bus and change the
    // choices of every program after it).
    static std::unique_ptr<TPortalGlobalHotkeys> Create(const QDBusConnection &bus, bool mayStart,
                                                        TFallback fallback, QString &reason,
                                                        int answerTimeoutMs = AnswerTimeoutMs);
    ~TPortalGlobalHotkeys() override;

    bool Register(int id, quint32 keySym, THotkeyModifiers modifiers) override;
    void Unregister(int id) override;
    void UnregisterAll() override;
    bool IsRegistered(int id) const override;

    // The shortcut's trigger as the portal reads it ("SHIFT+LOGO+F9"); empty
    // for a key without a name there.
    static QString Trigger(quint32 keySym, THotkeyModifiers modifiers);

private slots:
    void Activated(const QDBusObjectPath &session, const QString &shortcutId, qulonglong timestamp,
                   const QVariantMap &options);
    void Responded(uint response, const QVariantMap &results);

private:
    TPortalGlobalHotkeys(const QDBusConnection &bus, TFallback fallback, int answerTimeoutMs);
    void ScheduleBind();
    void Bind();
    void Ask(const QString &method, QVariantList arguments, const QString &token,
             void (TPortalGlobalHotkeys::*answered)(const QVariantMap &));
    void Listen(const QString &requestPath);
    void StopListening();
    void SessionCreated(const QVariantMap &results);
    void ShortcutsBound(const QVariantMap &results);
    void Fail(const QString &reason);
    QVariant ShortcutList() const;

    struct THotkey
    {
        quint32 KeySym;
        THotkeyModifiers Modifiers;
    };

    QDBusConnection FBus;
    TFallback FMakeFallback;
    int FAnswerTimeoutMs;
    QTimer *FAnswerTimer;
    QMap<int, THotkey> FWanted;
    // What the portal bound; until its first answer every wanted key counts.
    QSet<int> FBound;
    bool FBoundKnown = false;
    QString FSession;
    bool FBindScheduled = false;
    bool FBindAgain = false;
    int FRequests = 0;
    QString FRequestPath;
    void (TPortalGlobalHotkeys::*FAnswered)(const QVariantMap &) = nullptr;
    std::unique_ptr<IGlobalHotkeys> FFallback;
    bool FFailed = false;
};
