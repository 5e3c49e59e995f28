#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <optional>

// Reads and requests on the X display of DISPLAY, as the window manager and
// other desktop tools see a window. Each call opens its own connection.
namespace X11 {

bool CanConnect(const QString &display);

// Whether some client owns the selection (a tray, a compositor).
bool SelectionOwned(const char *selection);

// The name the running EWMH window manager gives itself; empty when none.
QString WindowManagerName();

// The atoms of the window's _NET_WM_STATE, by name ("_NET_WM_STATE_ABOVE").
QStringList NetWmState(quint32 window);

// The ICCCM WM_STATE of the window: 0 withdrawn, 1 normal, 3 iconic; empty
// when the window manager has set none.
std::optional<quint32> WmState(quint32 window);

// A 32-bit CARDINAL property of the window; empty when it is not set.
std::optional<quint32> Cardinal(quint32 window, const char *property);

// The window manager's frame around the window (the window itself when it
// has none): the child of the root window that holds it.
quint32 TopLevelOf(quint32 window);

// The window's rectangle on the screen (without its frame).
std::optional<QRect> ScreenGeometry(quint32 window);

// The colour the screen shows at a point (read from the root window).
std::optional<QColor> ScreenPixel(int x, int y);

// Asks the window manager to add or remove a _NET_WM_STATE atom, as a
// pager or a title-bar button does.
bool RequestNetWmState(quint32 window, bool add, const char *state);

} // namespace X11
