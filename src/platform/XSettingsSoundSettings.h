#pragma once

#include "platform/ISoundSettings.h"

#include <xcb/xcb.h>

// The sound settings an XSETTINGS manager (gsd-xsettings, xsettingsd,
// Xfce's xfsettingsd, KDE's kde-gtk-config) publishes on the X display:
// Net/SoundThemeName and Net/EnableEventSounds. Read from the manager's
// window at each Read, one round trip to the X server.
class XSettingsSoundSettings final : public ISoundSettings
{
public:
    XSettingsSoundSettings(xcb_connection_t *connection, xcb_window_t rootWindow);

    // Whether a manager owns the display's XSETTINGS selection now.
    bool HasManager() const;
    TSoundSettings Read() override;

private:
    xcb_window_t Manager() const;

    xcb_connection_t *FConnection;
    xcb_atom_t FSelection = XCB_ATOM_NONE;
    xcb_atom_t FSettings = XCB_ATOM_NONE;
};
