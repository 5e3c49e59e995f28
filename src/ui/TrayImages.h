#pragma once

#include "core/StopWatchTypes.h"

#include <QIcon>
#include <QString>

// The program's pictures. The first five are the main image list in its
// fixed order (idle, start / running, pause / paused, resume, stop); the
// window's buttons and the tray icon pick them by these indexes.
enum TMainImage : quint8
{
    miIdle = 0,
    miStart = 1,
    miPause = 2,
    miResume = 3,
    miStop = 4,
    miSuspended = 5,   // the tray picture while idle suspension holds the count
    miCountUp = 6,     // OK button glyph of the set-value dialog, counting up
    miCountDown = 7,   // the same, counting down
    miApplication = 8, // the program's own picture
};

inline constexpr int MainImageCount = 9;

// The resource path of the image's SVG file, e.g. ":/icons/vazivazor-start.svg".
QString MainImagePath(TMainImage image);

// The image as an icon, drawn from its SVG file when the program was built
// (sharp at 16, 22, 24, 32, 48, 64 and 128 pixels, scaled in between).
QIcon MainImage(TMainImage image);

// The image-list index the tray icon shows for a state: 0 idle, 1 running,
// 2 paused or suspended.
int TrayImageIndexFor(TWatchState state);

// The tray picture for a state: idle, start, pause, and the suspended
// picture (a moon) so that the user sees the timer waiting for them.
TMainImage TrayImageFor(TWatchState state);
QIcon TrayIconFor(TWatchState state);

// The program's icon for windows, dialogs and the desktop entry.
QIcon ApplicationIcon();
