#include "ui/TrayIconController.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

TTrayIconController::TTrayIconController(QObject *parent)
    : QObject(parent), FIcon(new QSystemTrayIcon(this))
{
    connect(FIcon, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::Trigger)
                    emit Clicked();
            });
}

TTrayIconController::~TTrayIconController()
{
    FIcon->hide();
}

bool TTrayIconController::Available()
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

// Qt hands the icon to a StatusNotifierItem host over D-Bus when one is
// registered; its balloons then become desktop notifications, which the
// notification server removes after the time asked for.
bool TTrayIconController::NotificationsOverDBus()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    return bus.interface()->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher"));
}

bool TTrayIconController::BalloonsAreNotifications()
{
    if (!FNotificationsOverDBus)
        FNotificationsOverDBus = NotificationsOverDBus();
    return *FNotificationsOverDBus;
}

void TTrayIconController::SetImage(int imageIndex, TMainImage picture)
{
    FImageIndex = imageIndex;
    if (picture == FPicture)
        return;
    FPicture = picture;
    FIcon->setIcon(MainImage(picture));
    if (!FIcon->isVisible())
        FIcon->show();
}

void TTrayIconController::SetHint(const QString &hint)
{
    if (hint == FHint)
        return;
    FHint = hint;
    FIcon->setToolTip(hint);
}

void TTrayIconController::SetContextMenu(QMenu *menu)
{
    FIcon->setContextMenu(menu);
}

void TTrayIconController::ShowBalloon(const QString &title, const QString &text)
{
    FBalloonTitle = title.left(MaxBalloonTitleLength);
    FBalloonText = text;
    FBalloonShown = true;
    FIcon->showMessage(FBalloonTitle, FBalloonText, QSystemTrayIcon::Information,
                       BalloonsAreNotifications() ? NotificationRequestMs : BalloonRequestMs);
}

void TTrayIconController::HideBalloon()
{
    FBalloonTitle.clear();
    FBalloonText.clear();
    FBalloonShown = false;
    // An empty balloon removes the shown one; a desktop notification goes
    // by itself and an empty one would only add a blank notification.
    if (!BalloonsAreNotifications())
        FIcon->showMessage(QString(), QString(), QSystemTrayIcon::NoIcon, 0);
}
