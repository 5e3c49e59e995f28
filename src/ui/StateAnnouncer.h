#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QWidget;

// Tells a screen reader what just happened to the count ("Running",
// "Paused", "Time is up") wherever the focus is. Screen readers speak name
// changes only of the focused object, but they speak an object of the
// notification role that appears. Each text appears as an object of its own
// (invisible, no room taken), kept a while so that a screen reader that
// falls behind still reads that text and not a later one. Of texts given in
// one turn of the event loop (a count-down that ends is first idle, then
// rings) only the last is told.
class TStateAnnouncer : public QObject
{
    Q_OBJECT

public:
    // The objects appear in window, which must outlive the announcer.
    explicit TStateAnnouncer(QWidget *window);

    void Announce(const QString &text);

private:
    void Present();

    QPointer<QWidget> FWindow;
    QString FPending;
    QTimer FPresentTimer;
};
