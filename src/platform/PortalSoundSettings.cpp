/*
 * Keeps a local copy of two desktop sound settings, so that reading them never waits for the bus.
 * The constructor subscribes to changes and sends one Read per key; the replies and the later
 * signals all go through Take, which unwraps the value and checks its type before storing it.
 * Until an answer arrives FSettings holds its defaults.
 */
#include "platform/PortalSoundSettings.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString SettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString SoundGroup = QStringLiteral("org.gnome.desktop.sound");
const QString ThemeKey = QStringLiteral("theme-name");
const QString EventSoundsKey = QStringLiteral("event-sounds");

// Read answers the value inside one more variant than the signal does.
QVariant Unwrapped(QVariant value)
{
    // Peels as many layers as there are: a Read reply still has one here after the caller's
    // variant(), a signal's value normally none.
    while (value.metaType() == QMetaType::fromType<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

} // namespace

PortalSoundSettings::PortalSoundSettings(const QDBusConnection &bus) : FBus(bus)
{
    // Subscribed before the first Read, so a change made while the questions are under way is not
    // missed.
    FBus.connect(PortalService, PortalPath, SettingsInterface, QStringLiteral("SettingChanged"),
                 this, SLOT(SettingChanged(QString, QString, QDBusVariant)));
    Ask(ThemeKey);
    Ask(EventSoundsKey);
}

void PortalSoundSettings::Ask(const QString &key)
{
    QDBusMessage read = QDBusMessage::createMethodCall(PortalService, PortalPath, SettingsInterface,
                                                       QStringLiteral("Read"));
    read << SoundGroup << key;
    // Owned by this object, so a pending watcher goes with it and its handler cannot run
    // afterwards.
    auto *watcher = new QDBusPendingCallWatcher(FBus.asyncCall(read), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, key](QDBusPendingCallWatcher *call) {
                const QDBusPendingReply<QDBusVariant> reply = *call;
                // A portal without the key answers an error: the default stays.
                if (reply.isValid())
                    Take(key, reply.value().variant());
                call->deleteLater();
            });
}

void PortalSoundSettings::SettingChanged(const QString &group, const QString &key,
                                         const QDBusVariant &value)
{
    // The signal covers every settings group, and another group could use the same key names.
    if (group == SoundGroup)
        Take(key, value.variant());
}

void PortalSoundSettings::Take(const QString &key, const QVariant &value)
{
    const QVariant plain = Unwrapped(value);
    // A value of another type is ignored and the former setting stays; the text "false" for
    // event-sounds, say, is not converted.
    if (key == ThemeKey && plain.metaType() == QMetaType::fromType<QString>())
        FSettings.ThemeName = plain.toString();
    else if (key == EventSoundsKey && plain.metaType() == QMetaType::fromType<bool>())
        FSettings.EventSounds = plain.toBool();
}
