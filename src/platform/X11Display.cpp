/*
 * Finds the xcb connection Qt already holds and the root window of the screen it uses. The
 * connection stays Qt's, so callers must not close it.
 */
#include "platform/X11Display.h"

#include <QGuiApplication>
#include <cstdlib>

std::optional<TX11Display> ApplicationX11Display()
{
    auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (!application || QGuiApplication::platformName() != QLatin1String("xcb"))
        return std::nullopt;
    auto *x11 = application->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return std::nullopt;
    xcb_connection_t *connection = x11->connection();
    const xcb_setup_t *setup = xcb_get_setup(connection);
    if (!setup)
        return std::nullopt;
    // Qt opens the default screen that $DISPLAY names (":0.1" is screen 1).
    int screenNumber = 0;
    char *host = nullptr;
    int displayNumber = 0;
    // Returns 0 when the name cannot be parsed; screen 0 is the fallback then.
    if (xcb_parse_display(nullptr, &host, &displayNumber, &screenNumber) == 0)
        screenNumber = 0;
    std::free(host);
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    // Screen 2 on a server with two screens runs rem down to 0, which gives an empty result below.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0 || !screens.data)
        return std::nullopt;
    return TX11Display{connection, screens.data->root};
}
