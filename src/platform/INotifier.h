#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// A desktop notification of the program's own: one at a time, each new one
// replacing the one before. Showing never blocks; whether a notice could be
// shown is told later (Unavailable).
class INotifier : public QObject
{
    Q_OBJECT

public:
    // The key of a click on the notification itself.
    static constexpr char DefaultAction[] = "default";

    struct TNotice
    {
        QString Summary;
        QString Body;
        // Critical: stays until the user closes it and is shown over
        // everything, as an alarm clock's.
        bool Urgent = false;
        // Buttons, as pairs of key and caption: {"restart", "Restart", ...}.
        QStringList Actions;
    };

    ~INotifier() override = default;

    virtual void Show(const TNotice &notice) = 0;
    // Takes the notification back; nothing when none is shown.
    virtual void Withdraw() = 0;

signals:
    // The user chose an action of the notice on display, or clicked it
    // (DefaultAction).
    void ActionInvoked(const QString &key);
    // The user closed the notice on display.
    void ClosedByUser();
    // The last notice could not be shown: no notification service.
    void Unavailable();
};
