#pragma once

#include "platform/ISoundSettings.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>

// The sound settings through the desktop portal's Settings interface
// (org.freedesktop.portal.Settings): GNOME's org.gnome.desktop.sound keys
// theme-name and event-sounds, as GNOME's portal back end and others hand
// them to sandboxed and Wayland programs. Asked once, without waiting, and
// kept current from the portal's SettingChanged signal.
class PortalSoundSettings final : public QObject, public ISoundSettings
{
    Q_OBJECT

public:
    explicit PortalSoundSettings(const QDBusConnection &bus);

    TSoundSettings Read() override { return FSettings; }

private slots:
    void SettingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    void Ask(const QString &key);
    void Take(const QString &key, const QVariant &value);

    QDBusConnection FBus;
    TSoundSettings FSettings;
};
