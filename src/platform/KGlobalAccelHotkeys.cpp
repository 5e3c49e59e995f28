#include "platform/KGlobalAccelHotkeys.h"

#include "platform/DBusServicePresence.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <X11/keysym.h>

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
                                                                   QString &reason)
{
    if (!IsServiceOnBus(bus, Service, reason))
        return nullptr;
    return std::unique_ptr<TKGlobalAccelHotkeys>(new TKGlobalAccelHotkeys(bus));
}

TKGlobalAccelHotkeys::TKGlobalAccelHotkeys(const QDBusConnection &bus) : FBus(bus) {}

TKGlobalAccelHotkeys::~TKGlobalAccelHotkeys()
{
    UnregisterAll();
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
    Unregister(id);
    const int key = QtKeyFromKeySym(keySym);
    if (id == 0 || key == 0 || !ListenToComponent())
        return false;
    const QStringList action = ActionId(id);
    QDBusMessage doRegister = QDBusMessage::createMethodCall(Service, DaemonPath, DaemonInterface,
                                                             QStringLiteral("doRegister"));
    doRegister.setArguments({action});
    FBus.call(doRegister, QDBus::Block, CallTimeoutMs);

    const int wanted = key | QtModifiers(modifiers);
    QDBusMessage setShortcut = QDBusMessage::createMethodCall(Service, DaemonPath, DaemonInterface,
                                                              QStringLiteral("setShortcut"));
    setShortcut.setArguments({action, QVariant::fromValue(QList<int>{wanted}),
                              QVariant::fromValue(SetPresent | NoAutoloading)});
    const QDBusReply<QList<int>> given = FBus.call(setShortcut, QDBus::Block, CallTimeoutMs);
    // The daemon answers with the keys the action has now: without the one
    // asked for, another component holds it.
    if (!given.isValid() || !given.value().contains(wanted))
        return false;
    FKeys.insert(id, wanted);
    return true;
}

// The keys are taken off the action, so that the combination is free for
// others; the action itself stays known to the daemon.
void TKGlobalAccelHotkeys::Unregister(int id)
{
    if (!FKeys.remove(id))
        return;
    QDBusMessage setShortcut = QDBusMessage::createMethodCall(Service, DaemonPath, DaemonInterface,
                                                              QStringLiteral("setShortcut"));
    setShortcut.setArguments({ActionId(id), QVariant::fromValue(QList<int>{}),
                              QVariant::fromValue(SetPresent | NoAutoloading)});
    FBus.call(setShortcut, QDBus::Block, CallTimeoutMs);
}

void TKGlobalAccelHotkeys::UnregisterAll()
{
    for (const int id : FKeys.keys())
        Unregister(id);
}

bool TKGlobalAccelHotkeys::IsRegistered(int id) const
{
    return FKeys.contains(id);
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
    if (component != QLatin1String(ComponentName))
        return;
    for (auto it = FKeys.cbegin(); it != FKeys.cend(); ++it)
        if (ActionName(it.key()) == action)
            emit HotkeyPressed(it.key());
}
