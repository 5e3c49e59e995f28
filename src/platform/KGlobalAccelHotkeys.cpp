#include "platform/KGlobalAccelHotkeys.h"

#include "platform/BackendChoice.h"
#include "platform/DBusServicePresence.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <X11/keysym.h>
#include <algorithm>

namespace {

const QString Service = QStringLiteral("org.kde.kglobalaccel");
const QString DaemonPath = QStringLiteral("/kglobalaccel");
const QString DaemonInterface = QStringLiteral("org.kde.KGlobalAccel");
const QString ComponentInterface = QStringLiteral("org.kde.kglobalaccel.Component");

// setShortcut flags: the action is there now, and takes the keys given
// rather than ones the user stored for it earlier.
constexpr uint SetPresent = 2;
constexpr uint NoAutoloading = 4;

int QtModifiers(THotkeyModifiers modifiers)
{
    int result = 0;
    if (modifiers.testFlag(hmShift))
        result |= Qt::ShiftModifier;
    if (modifiers.testFlag(hmCtrl))
        result |= Qt::ControlModifier;
    if (modifiers.testFlag(hmAlt))
        result |= Qt::AltModifier;
    if (modifiers.testFlag(hmWin))
        result |= Qt::MetaModifier;
    return result;
}

} // namespace

std::unique_ptr<TKGlobalAccelHotkeys> TKGlobalAccelHotkeys::Create(const QDBusConnection &bus,
                                                                   TFallback fallback,
                                                                   QString &reason,
                                                                   int callTimeoutMs)
{
    if (!IsServiceOnBus(bus, Service, reason))
        return nullptr;
    return std::unique_ptr<TKGlobalAccelHotkeys>(
        new TKGlobalAccelHotkeys(bus, std::move(fallback), callTimeoutMs));
}

TKGlobalAccelHotkeys::TKGlobalAccelHotkeys(const QDBusConnection &bus, TFallback fallback,
                                           int callTimeoutMs)
    : FBus(bus), FMakeFallback(std::move(fallback)), FCallTimeoutMs(callTimeoutMs)
{}

// The keys still held are let go, and the program waits for the daemon to
// have seen every letting-go (the bus connection ends with the program),
// a short while at most: a daemon that stopped answering must not hold up
// the program's end.
TKGlobalAccelHotkeys::~TKGlobalAccelHotkeys()
{
    if (!FFallback && !FFailed)
        for (auto it = FKeys.cbegin(); it != FKeys.cend(); ++it)
            Release(it.key());
    FKeys.clear();
    for (QDBusPendingCall &call : FReleases)
        call.waitForFinished();
}

// Takes the keys off the action, so that the combination is free for
// others; the action itself stays known to the daemon.
void TKGlobalAccelHotkeys::Release(int id)
{
    FReleases.removeIf([](const QDBusPendingCall &call) { return call.isFinished(); });
    FReleases << SetKeys(id, {}, std::min(FCallTimeoutMs, ReleaseTimeoutMs));
}

QStringList TKGlobalAccelHotkeys::ActionId(int id) const
{
    return {QString::fromLatin1(ComponentName), ActionName(id),
            QStringLiteral("Mirrowen VaziVazor"), ActionDescription(id)};
}

int TKGlobalAccelHotkeys::QtKeyFromKeySym(quint32 keySym)
{
    if (keySym >= XK_F1 && keySym <= XK_F35)
        return Qt::Key_F1 + static_cast<int>(keySym - XK_F1);
    if (keySym >= XK_a && keySym <= XK_z)
        return Qt::Key_A + static_cast<int>(keySym - XK_a);
    if (keySym >= XK_space && keySym <= XK_asciitilde)
        return static_cast<int>(keySym); // Qt's codes of the other Latin-1 keys
    static const QMap<quint32, int> special = {
        {XK_BackSpace, Qt::Key_Backspace}, {XK_Tab, Qt::Key_Tab},
        {XK_Return, Qt::Key_Return},       {XK_Escape, Qt::Key_Escape},
        {XK_Pause, Qt::Key_Pause},         {XK_Print, Qt::Key_Print},
        {XK_Home, Qt::Key_Home},           {XK_End, Qt::Key_End},
        {XK_Left, Qt::Key_Left},           {XK_Up, Qt::Key_Up},
        {XK_Right, Qt::Key_Right},         {XK_Down, Qt::Key_Down},
        {XK_Prior, Qt::Key_PageUp},        {XK_Next, Qt::Key_PageDown},
        {XK_Insert, Qt::Key_Insert},       {XK_Delete, Qt::Key_Delete},
    };
    return special.value(keySym, 0);
}

bool TKGlobalAccelHotkeys::Register(int id, quint32 keySym, THotkeyModifiers modifiers)
{
    if (FFallback)
        return FFallback->Register(id, keySym, modifiers);
    Unregister(id);
    const int key = QtKeyFromKeySym(keySym);
    if (FFailed || id == 0 || key == 0 || !ListenToComponent())
        return false;
    const QStringList action = ActionId(id);
    QDBusMessage doRegister = QDBusMessage::createMethodCall(Service, DaemonPath, DaemonInterface,
                                                             QStringLiteral("doRegister"));
    doRegister.setArguments({action});
    FBus.asyncCall(doRegister, FCallTimeoutMs);

    const int wanted = key | QtModifiers(modifiers);
    const quint64 serial = ++FSerial;
    FKeys.insert(id, {keySym, modifiers, wanted, serial});
    const QDBusPendingCall call = SetKeys(id, {wanted}, FCallTimeoutMs);
    auto *watcher = new QDBusPendingCallWatcher(call, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, id, serial](QDBusPendingCallWatcher *finished) {
                finished->deleteLater();
                Answered(id, serial, *finished);
            });
    return true;
}

// The daemon answers setShortcut with the keys the action has now: without
// the one asked for, another component holds it.
void TKGlobalAccelHotkeys::Answered(int id, quint64 serial, const QDBusPendingCall &call)
{
    if (FFailed)
        return;
    const QDBusPendingReply<QList<int>> given = call;
    if (given.isError()) {
        const QDBusError error = given.error();
        Fail(error.type() == QDBusError::NoReply || error.type() == QDBusError::Timeout
                 ? QStringLiteral("no answer within %1 s").arg(FCallTimeoutMs / 1000.0)
                 : error.message());
        return;
    }
    const auto it = FKeys.constFind(id);
    if (it == FKeys.cend() || it->Serial != serial) // registered again or let go since
        return;
    if (!given.value().contains(it->QtKey))
        FKeys.remove(id);
}

QDBusPendingCall TKGlobalAccelHotkeys::SetKeys(int id, const QList<int> &keys, int timeoutMs)
{
    QDBusMessage setShortcut = QDBusMessage::createMethodCall(Service, DaemonPath, DaemonInterface,
                                                              QStringLiteral("setShortcut"));
    setShortcut.setArguments(
        {ActionId(id), QVariant::fromValue(keys), QVariant::fromValue(SetPresent | NoAutoloading)});
    return FBus.asyncCall(setShortcut, timeoutMs);
}

void TKGlobalAccelHotkeys::Unregister(int id)
{
    if (FFallback) {
        FFallback->Unregister(id);
        return;
    }
    if (!FKeys.remove(id) || FFailed)
        return;
    Release(id);
}

void TKGlobalAccelHotkeys::UnregisterAll()
{
    if (FFallback) {
        FFallback->UnregisterAll();
        return;
    }
    for (const int id : FKeys.keys())
        Unregister(id);
}

// From now on the next backend serves, with every key registered so far.
// Should the daemon still answer, the keys asked of it are let go there.
void TKGlobalAccelHotkeys::Fail(const QString &reason)
{
    if (FFailed)
        return;
    FFailed = true;
    TBackendChoice(QStringLiteral("hot keys")).GaveUp(QString::fromLatin1(BackendName), reason);
    for (auto it = FKeys.cbegin(); it != FKeys.cend(); ++it)
        Release(it.key());
    if (!FMakeFallback)
        return;
    FFallback = FMakeFallback();
    if (!FFallback)
        return;
    connect(FFallback.get(), &IGlobalHotkeys::HotkeyPressed, this, &IGlobalHotkeys::HotkeyPressed);
    for (auto it = FKeys.cbegin(); it != FKeys.cend(); ++it)
        FFallback->Register(it.key(), it->KeySym, it->Modifiers);
}

bool TKGlobalAccelHotkeys::IsRegistered(int id) const
{
    if (FFallback)
        return FFallback->IsRegistered(id);
    return !FFailed && FKeys.contains(id);
}

// The component's object only exists once an action is registered with
// it, so the signal is matched on any path of the daemon, before the first
// registration, and filtered by component name.
bool TKGlobalAccelHotkeys::ListenToComponent()
{
    if (FListening)
        return true;
    FListening = FBus.connect(Service, QString(), ComponentInterface,
                              QStringLiteral("globalShortcutPressed"), this,
                              SLOT(ShortcutPressed(QString, QString, qlonglong)));
    return FListening;
}

void TKGlobalAccelHotkeys::ShortcutPressed(const QString &component, const QString &action,
                                           qlonglong timestamp)
{
    Q_UNUSED(timestamp);
    if (FFailed || component != QLatin1String(ComponentName))
        return;
    for (auto it = FKeys.cbegin(); it != FKeys.cend(); ++it)
        if (ActionName(it.key()) == action)
            emit HotkeyPressed(it.key());
}
