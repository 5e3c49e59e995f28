#include "ui/TrayImages.h"

#include "ui/IconImageSet.h"

namespace {

// Named after the program so that, installed into an icon theme, they
// cannot be mistaken for another program's pictures.
const char *const ImageFiles[MainImageCount] = {
    "vazivazor-idle.svg",     "vazivazor-start.svg",      "vazivazor-pause.svg",
    "vazivazor-resume.svg",   "vazivazor-stop.svg",       "vazivazor-suspended.svg",
    "vazivazor-count-up.svg", "vazivazor-count-down.svg", "vazivazor.svg",
};

} // namespace

QString MainImagePath(TMainImage image)
{
    const int index = static_cast<int>(image);
    if (index < 0 || index >= MainImageCount)
        return {};
    return QStringLiteral(":/icons/") + QLatin1String(ImageFiles[index]);
}

QIcon MainImage(TMainImage image)
{
    const int index = static_cast<int>(image);
    if (index < 0 || index >= MainImageCount)
        return {};
    // The pictures drawn from the SVG files when the program was built.
    QString stem = QLatin1String(ImageFiles[index]);
    stem.chop(4); // ".svg"
    return QIcon(new TIconImageSet(QStringLiteral(":/icons/images/") + stem));
}

int TrayImageIndexFor(TWatchState state)
{
    switch (state) {
    case wsIdle:
        return miIdle;
    case wsRunning:
        return miStart;
    case wsPaused:
    case wsSuspended:
        return miPause;
    }
    return miIdle;
}

TMainImage TrayImageFor(TWatchState state)
{
    switch (state) {
    case wsIdle:
        return miIdle;
    case wsRunning:
        return miStart;
    case wsPaused:
        return miPause;
    case wsSuspended:
        return miSuspended;
    }
    return miIdle;
}

QIcon TrayIconFor(TWatchState state)
{
    return MainImage(TrayImageFor(state));
}

QIcon ApplicationIcon()
{
    return MainImage(miApplication);
}
