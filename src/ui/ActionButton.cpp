/*
 * Keeps a push button in step with one QAction: the action's changed signal leads to
 * SyncFromAction, which copies its state, and a click leads back to trigger.
 */
#include "ui/ActionButton.h"

#include <QAction>

TActionButton::TActionButton(QWidget *parent) : QPushButton(parent)
{
    connect(this, &QPushButton::clicked, this, &TActionButton::Clicked);
}

void TActionButton::SetAction(QAction *action)
{
    if (action == FAction)
        return;
    // Does nothing on the first call, when no connection has been made.
    disconnect(FChangedConnection);
    FAction = action;
    if (FAction)
        FChangedConnection =
            connect(FAction, &QAction::changed, this, &TActionButton::SyncFromAction);
    SyncFromAction();
}

void TActionButton::Detach()
{
    disconnect(FChangedConnection);
    FAction = nullptr;
}

void TActionButton::SyncFromAction()
{
    // FAction also turns null by itself when the action is destroyed.
    if (!FAction) {
        setEnabled(false);
        return;
    }
    setText(FAction->text());
    setIcon(FAction->icon());
    setToolTip(FAction->toolTip());
    setEnabled(FAction->isEnabled());
}

void TActionButton::Clicked()
{
    if (FAction)
        FAction->trigger();
}
