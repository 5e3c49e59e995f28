/*
 * Asks the X server for the idle time and subtracts it from the current tick. Create checks the
 * connection and the extension first, because the later queries rely on both.
 */
#include "platform/X11LastInputSource.h"

#include "platform/SystemClock.h"

#include <cstdlib>
#include <xcb/screensaver.h>

std::unique_ptr<X11LastInputSource> X11LastInputSource::Create(const TX11Display &display)
{
    if (!display.Connection || xcb_connection_has_error(display.Connection))
        return nullptr;
    // xcb caches this reply and owns it, so unlike the query's reply it must not be freed.
    const xcb_query_extension_reply_t *extension =
        xcb_get_extension_data(display.Connection, &xcb_screensaver_id);
    if (!extension || !extension->present)
        return nullptr;
    return std::unique_ptr<X11LastInputSource>(new X11LastInputSource(display));
}

X11LastInputSource::X11LastInputSource(const TX11Display &display) : FDisplay(display) {}

bool X11LastInputSource::IdleMilliseconds(quint32 &idle) const
{
    const xcb_screensaver_query_info_cookie_t cookie =
        xcb_screensaver_query_info(FDisplay.Connection, FDisplay.RootWindow);
    xcb_generic_error_t *error = nullptr;
    xcb_screensaver_query_info_reply_t *reply =
        xcb_screensaver_query_info_reply(FDisplay.Connection, cookie, &error);
    std::free(error);
    if (!reply)
        return false;
    idle = reply->ms_since_user_input;
    std::free(reply);
    return true;
}

bool X11LastInputSource::LastInputTick(quint32 &tick) const
{
    quint32 idle = 0;
    if (!IdleMilliseconds(idle))
        return false;
    // With the counter at 1000 and 5000 ms idle, tick is 4294963296, and the unsigned difference
    // 1000 - tick gives 5000 again.
    tick = SystemClock::MonotonicTickCount() - idle; // wraps like the tick counter
    return true;
}
