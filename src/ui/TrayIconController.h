#pragma once

#include "ui/TrayImages.h"

#include <QObject>
#include <QString>
#include <optional>

class QMenu;
class QSystemTrayIcon;

// The program's notification-area icon: its picture, its hint text, its
// menu and its balloons. The icon is there for the life of the window; on a
// desktop without a notification area it simply is not seen, and the
// program works on without it (Available() tells).
class TTrayIconController : public QObject
{
    Q_OBJECT

public:
    // What the shell is asked for; the window removes a balloon itself
    // after about three seconds (HideBalloon).
    static constexpr int BalloonRequestMs = 10000;
    // A desktop notification cannot be withdrawn: it is asked for this
    // long instead.
    static constexpr int NotificationRequestMs = 3000;
    static constexpr int MaxBalloonTitleLength = 63;

    explicit TTrayIconController(QObject *parent = nullptr);
    ~TTrayIconController() override;

    // Whether the desktop has a notification area at the moment.
    static bool Available();

    // The image-list index (0 idle, 1 running, 2 paused or suspended) and
    // the picture shown for it.
    void SetImage(int imageIndex, TMainImage picture);
    int ImageIndex() const { return FImageIndex; }

    void SetHint(const QString &hint);
    QString Hint() const { return FHint; }

    void SetContextMenu(QMenu *menu);

    // A balloon with the information picture; a new one replaces the old.
    void ShowBalloon(const QString &title, const QString &text);
    // Removes the balloon shown by ShowBalloon, if the desktop allows.
    void HideBalloon();
    QString BalloonTitle() const { return FBalloonTitle; }
    QString BalloonText() const { return FBalloonText; }
    bool BalloonShown() const { return FBalloonShown; }

    QSystemTrayIcon *Icon() const { return FIcon; }

signals:
    // The left mouse button on the icon.
    void Clicked();

private:
    static bool NotificationsOverDBus();
    // Asked of the bus at the first balloon, not while the window is built.
    bool BalloonsAreNotifications();

    QSystemTrayIcon *FIcon;
    int FImageIndex = -1;
    int FPicture = -1;
    QString FHint;
    QString FBalloonTitle;
    QString FBalloonText;
    bool FBalloonShown = false;
    std::optional<bool> FNotificationsOverDBus;
};
