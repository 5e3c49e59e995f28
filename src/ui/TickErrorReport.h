#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class QWidget;

// Reports the errors of the tick without stopping it. A modal box shown
// from inside the tick would hold the tick, and with it the count, until the
// user closes it; the count would then take the gap for a sleeping computer
// and count one second for it. Here each message is shown once per count,
// in a box that does not block the window.
class TTickErrorReport : public QObject
{
    Q_OBJECT

public:
    explicit TTickErrorReport(QWidget *window);

    void Report(const QString &caption, const QString &message);
    // A new count: its errors are reported again.
    void Reset() { FReported.clear(); }

private:
    QWidget *FWindow;
    QSet<QString> FReported;
};
