#pragma once

#include <optional>
#include <xcb/xcb.h>

// The X connection the application's GUI runs on, and the root window of its
// default screen. Empty when the application does not run on X11 (Wayland,
// offscreen, no QGuiApplication).
struct TX11Display
{
    xcb_connection_t *Connection = nullptr;
    xcb_window_t RootWindow = XCB_WINDOW_NONE;
};

std::optional<TX11Display> ApplicationX11Display();
