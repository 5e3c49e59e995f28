// Remote control, global hot keys, the tray icon's clicks and minimising.
//
// The bodies here are the first, minimal ones: the remote commands and
// queries, the hot-key registration and minimising into the tray are still
// to be filled in. The window calls them at the points where they belong.

#include "platform/RemoteProtocol.h"
#include "ui/WatchMainForm.h"

// IRemoteTarget::Command: start, pause, resume, stop (no question), exit,
// toggle, start from a second count, set the direction. Nothing yet.
void TWatchMainForm::Command(quint32 command, quint32 argument)
{
    Q_UNUSED(command);
    Q_UNUSED(argument);
}

// IRemoteTarget::Query: state, value, direction. Nothing answered yet.
quint32 TWatchMainForm::Query(quint32 query)
{
    Q_UNUSED(query);
    return RemoteProtocol::AnswerNoQuery;
}

// Creation step 8: registers the activate and pause/resume hot keys when
// the option UseHotkeys is on, into FHotkeyActivate and FHotkeyPauseResume.
void TWatchMainForm::RegisterHotkeys() {}

// In FormDestroy: releases the hot keys registered above.
void TWatchMainForm::UnregisterHotkeys()
{
    FHotkeyActivate = 0;
    FHotkeyPauseResume = 0;
}

// A registered hot key was pressed: FHotkeyActivate restores the window,
// FHotkeyPauseResume toggles pause.
void TWatchMainForm::HotkeyPressed(int id)
{
    Q_UNUSED(id);
}

// aMinimize, a start with MinimizeOnStart: for now the window is minimised
// to the task bar; hiding it into the tray comes with the tray behaviour.
void TWatchMainForm::MinimizeApplication()
{
    showMinimized();
}

// aRestore, a click on the tray icon, the activate hot key.
void TWatchMainForm::RestoreApplication()
{
    showNormal();
    raise();
    activateWindow();
}

// Left mouse button on the tray icon.
void TWatchMainForm::TrayIconClicked()
{
    RestoreApplication();
}

// The window's own minimise box was used (the window is minimised now).
void TWatchMainForm::WindowMinimized() {}
