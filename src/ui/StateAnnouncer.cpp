#include "ui/StateAnnouncer.h"

#include <QAccessibleWidget>
#include <QWidget>
#include <mutex>

namespace {

// Long enough for a screen reader busy with other events to come to it.
constexpr int KeepMs = 60000;

// One announced text: an empty widget that screen readers see as a
// notification named with the text.
class TAnnouncement : public QWidget
{
    Q_OBJECT

public:
    TAnnouncement(QWidget *window, const QString &text) : QWidget(window)
    {
        setFixedSize(0, 0);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAccessibleName(text);
    }
};

QAccessibleInterface *AnnouncementFactory(const QString &className, QObject *object)
{
    if (className == QLatin1String("TAnnouncement"))
        if (auto *announcement = qobject_cast<TAnnouncement *>(object))
            return new QAccessibleWidget(announcement, QAccessible::Notification);
    return nullptr;
}

} // namespace

TStateAnnouncer::TStateAnnouncer(QWidget *window) : QObject(window), FWindow(window)
{
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(AnnouncementFactory); });
    FPresentTimer.setSingleShot(true);
    FPresentTimer.setInterval(0);
    connect(&FPresentTimer, &QTimer::timeout, this, &TStateAnnouncer::Present);
}

void TStateAnnouncer::Announce(const QString &text)
{
    if (text.isEmpty())
        return;
    FPending = text;
    FPresentTimer.start();
}

void TStateAnnouncer::Present()
{
    if (!FWindow)
        return;
    auto *announcement = new TAnnouncement(FWindow, FPending);
    announcement->show(); // what screen readers hear
    QTimer::singleShot(KeepMs, announcement, &QObject::deleteLater);
}

#include "StateAnnouncer.moc"
