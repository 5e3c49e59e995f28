/*
 * Saves a window's corner and maximised state to an INI section and puts them back. Both
 * directions use the frame's corner in its normal state, so a window closed while maximised still
 * returns to its former place.
 */
#include "ui/FormStateStore.h"

#include "options/IniFile.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

const QString KeyMaximized = QStringLiteral("Maximized");
const QString KeyLeft = QStringLiteral("Left");
const QString KeyTop = QStringLiteral("Top");
const QString KeySaved = QStringLiteral("Saved");

// The top-left corner of the window's frame as it is when not maximised.
QPoint NormalFramePosition(const QWidget &window)
{
    if (!window.isMaximized() && !window.isFullScreen())
        return window.pos();
    // normalGeometry leaves out the frame, so its thickness is taken off: a frame at 100,100 with
    // contents at 104,130 gives 4,30, and a normal geometry at 204,230 becomes 200,200.
    const QPoint frameOffset = window.geometry().topLeft() - window.frameGeometry().topLeft();
    return window.normalGeometry().topLeft() - frameOffset;
}

bool LiesOnAScreen(const QPoint &point)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    for (const QScreen *screen : screens)
        if (screen->geometry().contains(point))
            return true;
    return false;
}

} // namespace

TFormStateStore::TFormStateStore(QString section) : FSection(std::move(section)) {}

void TFormStateStore::SaveState(const QWidget &window) const
{
    if (!Active())
        return;
    const QPoint corner = NormalFramePosition(window);
    TIniFile ini(FFileName);
    ini.WriteBool(FSection, KeyMaximized, window.isMaximized());
    ini.WriteInteger(FSection, KeyLeft, corner.x());
    ini.WriteInteger(FSection, KeyTop, corner.y());
    ini.WriteInteger(FSection, KeySaved, 1);
}

void TFormStateStore::RestoreState(QWidget &window) const
{
    if (!Active())
        return;
    const TIniFile ini(FFileName);
    // One stored coordinate is enough; the other then stays at the window's current one.
    if (ini.ValueExists(FSection, KeyLeft) || ini.ValueExists(FSection, KeyTop)) {
        const QPoint current = window.pos();
        QPoint corner(ini.ReadInteger(FSection, KeyLeft, current.x()),
                      ini.ReadInteger(FSection, KeyTop, current.y()));
        // Happens when the screen that held the corner is no longer connected.
        if (!LiesOnAScreen(corner))
            corner = QPoint(0, 0);
        window.move(corner);
    }
    // Comes after the move, so that the stored corner is set as the normal place first. The other
    // state flags are kept.
    if (ini.ReadBool(FSection, KeyMaximized, false))
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
}
