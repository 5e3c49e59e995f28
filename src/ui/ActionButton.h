#pragma once

#include <QPointer>
#include <QPushButton>

class QAction;

// A push button bound to an action: it shows the action's text, icon,
// enabled state and tool tip, and a click triggers the action. The binding
// can move to another action at any time.
class TActionButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TActionButton(QWidget *parent = nullptr);

    QAction *Action() const { return FAction; }
    void SetAction(QAction *action);
    // Lets go of the action and keeps the button as it is until the next one
    // is set: a change of the old action no longer reaches the button.
    void Detach();

private:
    void SyncFromAction();
    void Clicked();

    QPointer<QAction> FAction;
    QMetaObject::Connection FChangedConnection;
};
