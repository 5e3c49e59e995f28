/*
 * Drives the portal as a chain of requests with one in flight at a time. Register fills FWanted
 * and queues Bind, which first sends CreateSession and, once SessionCreated has stored the handle,
 * sends BindShortcuts; ShortcutsBound then notes which keys were granted. FAnswered is both the
 * handler for the awaited Response and the mark that a request is pending, so it must be cleared
 * before another can go out. An error, refusal or timeout ends in Fail, after which the public
 * methods forward to the fallback if one was made.
 */
#include "platform/PortalGlobalHotkeys.h"

#include "platform/BackendChoice.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QTimer>
#include <X11/keysym.h>

namespace {

const QString Service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString Interface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString SessionInterface = QStringLiteral("org.freedesktop.portal.Session");

// One entry of the portal's shortcut lists, a(sa{sv}).
struct TPortalShortcut
{
    QString Id;
    QVariantMap Properties;
};

// Writes the two members as one D-Bus structure; the reading operator must take them in the same
// order.
QDBusArgument &operator<<(QDBusArgument &argument, const TPortalShortcut &shortcut)
{
    argument.beginStructure();
    argument << shortcut.Id << shortcut.Properties;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, TPortalShortcut &shortcut)
{
    argument.beginStructure();
    argument >> shortcut.Id >> shortcut.Properties;
    argument.endStructure();
    return argument;
}

// The key's name as xkbcommon spells key symbols, for the keys a hot-key
// text can name.
QString KeySymName(quint32 keySym)
{
    // The function-key symbols are consecutive, so the offset gives the number: XK_F5 - XK_F1 + 1
    // is 5, hence "F5".
    if (keySym >= XK_F1 && keySym <= XK_F35)
        return QStringLiteral("F%1").arg(keySym - XK_F1 + 1);
    // For these ranges the key symbol equals the character code, so XK_a (0x61) becomes "a".
    // Capital letters are not in the ranges and end up without a name.
    if ((keySym >= XK_a && keySym <= XK_z) || (keySym >= XK_0 && keySym <= XK_9))
        return QString(QChar(static_cast<char16_t>(keySym)));
    static const QMap<quint32, QString> special = {
        {XK_BackSpace, QStringLiteral("BackSpace")},
        {XK_Tab, QStringLiteral("Tab")},
        {XK_Return, QStringLiteral("Return")},
        {XK_Escape, QStringLiteral("Escape")},
        {XK_space, QStringLiteral("space")},
        {XK_Pause, QStringLiteral("Pause")},
        {XK_Print, QStringLiteral("Print")},
        {XK_Home, QStringLiteral("Home")},
        {XK_End, QStringLiteral("End")},
        {XK_Left, QStringLiteral("Left")},
        {XK_Up, QStringLiteral("Up")},
        {XK_Right, QStringLiteral("Right")},
        {XK_Down, QStringLiteral("Down")},
        {XK_Prior, QStringLiteral("Prior")},
        {XK_Next, QStringLiteral("Next")},
        {XK_Insert, QStringLiteral("Insert")},
        {XK_Delete, QStringLiteral("Delete")},
    };
    // A key outside the table gives an empty string, which makes Trigger empty and Register refuse
    // the key.
    return special.value(keySym);
}

} // namespace

// The macro specialises a Qt template, so it has to stand outside the unnamed namespace and after
// the complete type.
Q_DECLARE_METATYPE(TPortalShortcut)

std::unique_ptr<TPortalGlobalHotkeys>
TPortalGlobalHotkeys::Create(const QDBusConnection &bus, bool mayStart, TFallback fallback,
                             QString &reason, int answerTimeoutMs)
{
    // Tested first because the lines below call through bus.interface(), which is null without a
    // connected bus.
    if (!bus.isConnected() || !bus.interface()) {
        reason = QStringLiteral("no session bus");
        return nullptr;
    }
    // A running portal is enough. Otherwise the bus is asked for its startable services, and only
    // when mayStart allows it; the first call sent to the portal then starts it.
    const bool running = bus.interface()->isServiceRegistered(Service).value();
    if (!running &&
        !(mayStart && bus.interface()->activatableServiceNames().value().contains(Service))) {
        reason = mayStart ? QStringLiteral("%1 is not on the session bus").arg(Service)
                          : QStringLiteral("%1 is not running (started on demand only in a "
                                           "Wayland desktop session)")
                                .arg(Service);
        return nullptr;
    }
    // The constructor is private, so std::make_unique could not reach it.
    return std::unique_ptr<TPortalGlobalHotkeys>(
        new TPortalGlobalHotkeys(bus, std::move(fallback), answerTimeoutMs));
}

// Sends no request: the session is made only after the first accepted Register, so an object
// without hot keys never asks the portal for anything.
TPortalGlobalHotkeys::TPortalGlobalHotkeys(const QDBusConnection &bus, TFallback fallback,
                                           int answerTimeoutMs)
    : FBus(bus), FMakeFallback(std::move(fallback)), FAnswerTimeoutMs(answerTimeoutMs),
      FAnswerTimer(new QTimer(this))
{
    // The slots' types must be known by name before they are connected.
    qRegisterMetaType<QDBusObjectPath>();
    // The entry and the list of entries are separate types to Qt D-Bus, and both must be
    // registered before ShortcutList's value can be sent or an answer read.
    qDBusRegisterMetaType<TPortalShortcut>();
    qDBusRegisterMetaType<QList<TPortalShortcut>>();
    // One timer serves every request: Ask restarts it and Responded stops it.
    FAnswerTimer->setSingleShot(true);
    connect(FAnswerTimer, &QTimer::timeout, this, [this] {
        Fail(QStringLiteral("no answer within %1 s").arg(FAnswerTimeoutMs / 1000.0));
    });
    // Subscribed once for all sessions, before one exists; Activated compares the session path
    // itself.
    FBus.connect(Service, PortalPath, Interface, QStringLiteral("Activated"), this,
                 SLOT(Activated(QDBusObjectPath, QString, qulonglong, QVariantMap)));
}

// The session ends with the program; the portal then lets the keys go.
TPortalGlobalHotkeys::~TPortalGlobalHotkeys()
{
    // Fail clears FSession after its own Close, so a session is not closed twice.
    if (!FSession.isEmpty())
        FBus.send(QDBusMessage::createMethodCall(Service, FSession, SessionInterface,
                                                 QStringLiteral("Close")));
}

// Joins the modifiers in a fixed order and puts the key last: hmAlt and hmCtrl with XK_a give
// "CTRL+ALT+a". A key without a name gives an empty string whatever the modifiers, never a trigger
// of modifiers alone.
QString TPortalGlobalHotkeys::Trigger(quint32 keySym, THotkeyModifiers modifiers)
{
    const QString key = KeySymName(keySym);
    if (key.isEmpty())
        return QString();
    QStringList parts;
    if (modifiers.testFlag(hmCtrl))
        parts << QStringLiteral("CTRL");
    if (modifiers.testFlag(hmAlt))
        parts << QStringLiteral("ALT");
    if (modifiers.testFlag(hmShift))
        parts << QStringLiteral("SHIFT");
    if (modifiers.testFlag(hmWin))
        parts << QStringLiteral("LOGO");
    parts << key;
    return parts.join(QLatin1Char('+'));
}

// True means the key was recorded, not that the portal granted it; IsRegistered tells that after
// the answer. Once the fallback serves, the result is the fallback's own.
bool TPortalGlobalHotkeys::Register(int id, quint32 keySym, THotkeyModifiers modifiers)
{
    if (FFallback)
        return FFallback->Register(id, keySym, modifiers);
    // Runs before the checks, so a refused call still drops the key the id had before. It also
    // takes the id out of FBound, since an earlier grant says nothing about the new key.
    Unregister(id);
    if (FFailed || id == 0 || Trigger(keySym, modifiers).isEmpty())
        return false;
    FWanted.insert(id, {keySym, modifiers});
    ScheduleBind();
    return true;
}

// The portal has no way to take one key back: a key let go is ignored
// from now on, and the session's end frees them all.
void TPortalGlobalHotkeys::Unregister(int id)
{
    if (FFallback) {
        FFallback->Unregister(id);
        return;
    }
    FWanted.remove(id);
    FBound.remove(id);
}

void TPortalGlobalHotkeys::UnregisterAll()
{
    if (FFallback) {
        FFallback->UnregisterAll();
        return;
    }
    // A request already sent is not recalled; its answer is matched against FWanted, so ids
    // dropped here do not come back through it.
    FWanted.clear();
    FBound.clear();
}

bool TPortalGlobalHotkeys::IsRegistered(int id) const
{
    if (FFallback)
        return FFallback->IsRegistered(id);
    // Before the first BindShortcuts answer a recorded key counts as registered; afterwards it
    // must also be in FBound. A key added later is thus reported as not registered until the next
    // answer arrives.
    return !FFailed && FWanted.contains(id) && (!FBoundKnown || FBound.contains(id));
}

// The hot keys registered in one go (at start-up both of them) are bound
// together, once the event loop runs.
void TPortalGlobalHotkeys::ScheduleBind()
{
    // Several Register calls before the event loop runs share one queued Bind, which reads FWanted
    // only when it runs and so sees them all.
    if (FBindScheduled)
        return;
    FBindScheduled = true;
    QMetaObject::invokeMethod(this, &TPortalGlobalHotkeys::Bind, Qt::QueuedConnection);
}

void TPortalGlobalHotkeys::Bind()
{
    // Cleared before any return, or later registrations could never queue another Bind.
    FBindScheduled = false;
    if (FFailed || FWanted.isEmpty())
        return;
    if (FAnswered) { // one request at a time: after the present one
        // ShortcutsBound picks this up. If it is set while CreateSession is pending, it outlasts
        // that answer and leads to one more BindShortcuts after the first.
        FBindAgain = true;
        return;
    }
    // The counter makes each token, and so each request path, distinct: vazivazor_1 for the
    // session, vazivazor_2 for the first binding.
    const QString token = QStringLiteral("vazivazor_%1").arg(++FRequests);
    if (FSession.isEmpty()) {
        Ask(QStringLiteral("CreateSession"),
            {QVariantMap{
                {QStringLiteral("handle_token"), token},
                {QStringLiteral("session_handle_token"), QString::fromLatin1(SessionToken)},
                {QStringLiteral("shortcuts"), ShortcutList()}}},
            token, &TPortalGlobalHotkeys::SessionCreated);
    } else {
        // The portal expects the session as an object path, so the stored string is wrapped again.
        Ask(QStringLiteral("BindShortcuts"),
            {QVariant::fromValue(QDBusObjectPath(FSession)), ShortcutList(), QString(),
             QVariantMap{{QStringLiteral("handle_token"), token}}},
            token, &TPortalGlobalHotkeys::ShortcutsBound);
    }
}

// Builds the list from all of FWanted, not just from new keys. ActionName turns the id into the
// portal's shortcut id, and the answers are mapped back by comparing against the same function.
QVariant TPortalGlobalHotkeys::ShortcutList() const
{
    QList<TPortalShortcut> shortcuts;
    for (auto it = FWanted.cbegin(); it != FWanted.cend(); ++it) {
        shortcuts.append(
            {ActionName(it.key()),
             {{QStringLiteral("description"), ActionDescription(it.key())},
              {QStringLiteral("preferred_trigger"), Trigger(it->KeySym, it->Modifiers)}}});
    }
    return QVariant::fromValue(shortcuts);
}

// A request's answer comes as the Response signal of a request object
// whose path the portal derives from our bus name and the token; we listen
// there before asking, so the answer cannot come first.
void TPortalGlobalHotkeys::Ask(const QString &method, QVariantList arguments, const QString &token,
                               void (TPortalGlobalHotkeys::*answered)(const QVariantMap &))
{
    // Marks the request as pending; from here Bind only notes that it must run again.
    FAnswered = answered;
    // The unique name loses its colon and its dots become underscores: ":1.42" with token
    // vazivazor_1 is heard at /org/freedesktop/portal/desktop/request/1_42/vazivazor_1.
    QString sender = FBus.baseService().mid(1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    Listen(QStringLiteral("%1/request/%2/%3").arg(PortalPath, sender, token));
    QDBusMessage call = QDBusMessage::createMethodCall(Service, PortalPath, Interface, method);
    call.setArguments(arguments);
    // The method's reply only names the request object, so the timer keeps running past it until
    // the Response itself arrives.
    FAnswerTimer->start(FAnswerTimeoutMs);
    auto *reply = new QDBusPendingCallWatcher(FBus.asyncCall(call, FAnswerTimeoutMs), this);
    connect(reply, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher *finished) {
                const QDBusPendingReply<QDBusObjectPath> handle = *finished;
                // Released before the early return, so that the watcher is freed on every path.
                finished->deleteLater();
                if (FFailed || !FAnswered)
                    return;
                // After an error reply no Response is to be expected, so it fails at once instead
                // of waiting for the timer.
                if (handle.isError())
                    Fail(handle.error().message());
                else if (handle.value().path() != FRequestPath)
                    Listen(handle.value().path()); // a portal that names it otherwise
            });
}

void TPortalGlobalHotkeys::Listen(const QString &requestPath)
{
    // At most one request path is listened to; the former subscription goes before its path is
    // overwritten.
    StopListening();
    FRequestPath = requestPath;
    FBus.connect(Service, FRequestPath, RequestInterface, QStringLiteral("Response"), this,
                 SLOT(Responded(uint, QVariantMap)));
}

void TPortalGlobalHotkeys::StopListening()
{
    if (FRequestPath.isEmpty())
        return;
    // The arguments must match those in Listen exactly, or the subscription stays.
    FBus.disconnect(Service, FRequestPath, RequestInterface, QStringLiteral("Response"), this,
                    SLOT(Responded(uint, QVariantMap)));
    FRequestPath.clear();
}

void TPortalGlobalHotkeys::Responded(uint response, const QVariantMap &results)
{
    // Drops a Response that arrives after a timeout or other failure has already handed over to
    // the fallback.
    if (FFailed || !FAnswered)
        return;
    FAnswerTimer->stop();
    StopListening();
    // Cleared before the handler runs: SessionCreated calls Bind, which would otherwise take the
    // finished request for a pending one and send nothing.
    const auto answered = std::exchange(FAnswered, nullptr);
    if (response == 1)
        Fail(QStringLiteral("the user declined"));
    else if (response != 0)
        Fail(QStringLiteral("the portal refused (response %1)").arg(response));
    else
        (this->*answered)(results);
}

void TPortalGlobalHotkeys::SessionCreated(const QVariantMap &results)
{
    // A string in the portal's answers, an object path in some others.
    const QVariant handle = results.value(QStringLiteral("session_handle"));
    FSession = handle.canConvert<QDBusObjectPath>() ? handle.value<QDBusObjectPath>().path()
                                                    : handle.toString();
    // A result without the handle also ends here, as a missing key gives an empty value.
    if (FSession.isEmpty()) {
        Fail(QStringLiteral("the portal made no session"));
        return;
    }
    // With FSession set, Bind now takes its BindShortcuts branch. If every key was let go
    // meanwhile it sends nothing, and the session waits for the next Register.
    Bind();
}

void TPortalGlobalHotkeys::ShortcutsBound(const QVariantMap &results)
{
    QList<TPortalShortcut> shortcuts;
    const QVariant list = results.value(QStringLiteral("shortcuts"));
    // Qt leaves a nested list of custom structures unread as a QDBusArgument. Without such a list,
    // shortcuts stays empty and every wanted key counts as not granted.
    if (list.canConvert<QDBusArgument>())
        list.value<QDBusArgument>() >> shortcuts;
    // Each answer replaces the whole set, and only ids still wanted enter it, so a key let go
    // while the request was out is not revived.
    FBound.clear();
    for (const TPortalShortcut &shortcut : shortcuts)
        for (const int id : FWanted.keys())
            if (ActionName(id) == shortcut.Id)
                FBound.insert(id);
    FBoundKnown = true;
    // The flag is reset before Bind, so one note leads to one further request.
    if (std::exchange(FBindAgain, false))
        Bind();
}

void TPortalGlobalHotkeys::Activated(const QDBusObjectPath &session, const QString &shortcutId,
                                     qulonglong timestamp, const QVariantMap &options)
{
    Q_UNUSED(timestamp);
    Q_UNUSED(options);
    // The signal is subscribed for the portal as a whole, so presses belonging to other sessions
    // are sorted out here.
    if (FFallback || session.path() != FSession)
        return;
    // keys() returns a copy, so a receiver of HotkeyPressed may register or unregister keys
    // without disturbing the loop.
    for (const int id : FWanted.keys())
        if (ActionName(id) == shortcutId && IsRegistered(id))
            emit HotkeyPressed(id);
}

// From now on the next backend serves, with every key registered so far.
void TPortalGlobalHotkeys::Fail(const QString &reason)
{
    // Several paths can lead here (timer, error reply, refusal, missing session); the first one
    // wins and the fallback is made once.
    if (FFailed)
        return;
    FFailed = true;
    FAnswerTimer->stop();
    StopListening();
    FAnswered = nullptr;
    TBackendChoice(QStringLiteral("hot keys")).GaveUp(QString::fromLatin1(BackendName), reason);
    // Sent before the fallback is made, so the portal is asked to let its keys go before the
    // fallback claims the same ones.
    if (!FSession.isEmpty())
        FBus.send(QDBusMessage::createMethodCall(Service, FSession, SessionInterface,
                                                 QStringLiteral("Close")));
    FSession.clear();
    // Without a fallback the object stays in the failed state: Register answers false and
    // IsRegistered reports nothing.
    if (!FMakeFallback)
        return;
    FFallback = FMakeFallback();
    if (!FFallback)
        return;
    // Relays presses through this object, so receivers connected earlier need not know that the
    // backend changed.
    connect(FFallback.get(), &IGlobalHotkeys::HotkeyPressed, this, &IGlobalHotkeys::HotkeyPressed);
    for (auto it = FWanted.cbegin(); it != FWanted.cend(); ++it)
        FFallback->Register(it.key(), it->KeySym, it->Modifiers);
}
