/*
 * Reads two sound settings from the XSETTINGS manager of one X screen. The constructor looks up
 * the selection and property atoms once; Read then finds the manager's window, fetches its
 * property, has ParseXSettings decode it and picks the two names. When a step fails, the result
 * keeps the defaults of TSoundSettings.
 */
#include "platform/XSettingsSoundSettings.h"

#include "platform/XSettingsData.h"

#include <cstdlib>
#include <memory>

namespace {

// xcb hands replies over as malloc memory that the caller must free.
template <typename T> using TReply = std::unique_ptr<T, decltype(&std::free)>;

// Far above what any manager publishes (a few kB).
constexpr uint32_t MaxSettingsWords = 64 * 1024;

// The 0 in the request has the server create a missing atom, so a manager that starts later is
// found under the same one. A failed request gives XCB_ATOM_NONE, which Manager and Read test for.
xcb_atom_t Atom(xcb_connection_t *connection, const QByteArray &name)
{
    const TReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.constData()),
            nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The number of the screen whose root window this is.
int ScreenNumber(xcb_connection_t *connection, xcb_window_t rootWindow)
{
    int number = 0;
    for (auto it = xcb_setup_roots_iterator(xcb_get_setup(connection)); it.rem;
         xcb_screen_next(&it), ++number)
        if (it.data->root == rootWindow)
            return number;
    // A window that is no screen's root counts as screen 0.
    return 0;
}

} // namespace

XSettingsSoundSettings::XSettingsSoundSettings(xcb_connection_t *connection,
                                               xcb_window_t rootWindow)
    : FConnection(connection)
{
    // Each screen has its own selection: screen 0 gives "_XSETTINGS_S0".
    FSelection =
        Atom(connection, "_XSETTINGS_S" + QByteArray::number(ScreenNumber(connection, rootWindow)));
    FSettings = Atom(connection, "_XSETTINGS_SETTINGS");
}

xcb_window_t XSettingsSoundSettings::Manager() const
{
    if (FSelection == XCB_ATOM_NONE)
        return XCB_WINDOW_NONE;
    const TReply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(FConnection, xcb_get_selection_owner(FConnection, FSelection),
                                      nullptr),
        &std::free);
    return owner ? owner->owner : xcb_window_t(XCB_WINDOW_NONE);
}

bool XSettingsSoundSettings::HasManager() const
{
    return Manager() != XCB_WINDOW_NONE;
}

TSoundSettings XSettingsSoundSettings::Read()
{
    TSoundSettings sound;
    const xcb_window_t manager = Manager();
    if (manager == XCB_WINDOW_NONE || FSettings == XCB_ATOM_NONE)
        return sound;
    // A manager that has just gone answers with an error: nothing is told.
    const TReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            FConnection,
            xcb_get_property(FConnection, 0, manager, FSettings, FSettings, 0, MaxSettingsWords),
            nullptr),
        &std::free);
    // Format 8 means plain bytes. A property that does not exist comes back with format 0 and ends
    // here too.
    if (!reply || reply->format != 8)
        return sound;
    const QByteArray data(static_cast<const char *>(xcb_get_property_value(reply.get())),
                          xcb_get_property_value_length(reply.get()));
    const auto settings = ParseXSettings(data);
    if (!settings)
        return sound;
    const QVariant theme = settings->value("Net/SoundThemeName");
    // A missing name gives an invalid QVariant, so this one test passes over both absent settings
    // and those of another type.
    if (theme.typeId() == QMetaType::QByteArray)
        sound.ThemeName = QString::fromUtf8(theme.toByteArray());
    const QVariant enabled = settings->value("Net/EnableEventSounds");
    if (enabled.typeId() == QMetaType::Int)
        sound.EventSounds = enabled.toInt() != 0;
    return sound;
}
