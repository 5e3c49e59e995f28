/*
 * Answers questions about windows and the display by a round trip to the X server over a
 * connection opened for that one call. The public functions create a TConnection, give a fallback
 * result if it failed, send their requests and wait for the replies; the property readers share
 * Property and FirstCardinal. Nothing is kept between calls, so a caller that polls sees the
 * current state. RequestNetWmState only delivers a message to the window manager, so its effect
 * has to be polled for.
 */
#include "X11Properties.h"

#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace X11 {
namespace {

struct TFree
{
    // xcb hands out replies and errors allocated with malloc and owned by the caller, so they need
    // free, not delete.
    void operator()(void *p) const { std::free(p); }
};
template <typename T> using TReply = std::unique_ptr<T, TFree>;

// One connection to the display of DISPLAY, closed with the object.
class TConnection
{
public:
    // An empty name becomes null, which makes xcb use DISPLAY. xcb_connect returns an object even
    // on failure, so Ok() has to be asked before use and the disconnect is due in either case.
    explicit TConnection(const QByteArray &display = {})
        : FConnection(
              xcb_connect(display.isEmpty() ? nullptr : display.constData(), &FScreenNumber))
    {}
    ~TConnection() { xcb_disconnect(FConnection); }
    TConnection(const TConnection &) = delete;
    TConnection &operator=(const TConnection &) = delete;

    bool Ok() const { return xcb_connection_has_error(FConnection) == 0; }
    xcb_connection_t *Get() const { return FConnection; }

    // Steps to the screen the display name selected; null when the server has no screen of that
    // number.
    xcb_screen_t *Screen() const
    {
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(FConnection));
        for (int i = 0; i < FScreenNumber && it.rem; ++i)
            xcb_screen_next(&it);
        return it.rem ? it.data : nullptr;
    }
    xcb_window_t Root() const { return Screen() ? Screen()->root : xcb_window_t(XCB_WINDOW_NONE); }

    // The 0 lets the server create an unknown name, so XCB_ATOM_NONE comes back only when the
    // request itself fails.
    xcb_atom_t Atom(const char *name) const
    {
        TReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
            FConnection,
            xcb_intern_atom(FConnection, 0, static_cast<uint16_t>(qstrlen(name)), name), nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    QString AtomName(xcb_atom_t atom) const
    {
        TReply<xcb_get_atom_name_reply_t> reply(
            xcb_get_atom_name_reply(FConnection, xcb_get_atom_name(FConnection, atom), nullptr));
        if (!reply)
            return {};
        // The name in the reply has no terminating zero, so its length must be passed along.
        return QString::fromLatin1(xcb_get_atom_name_name(reply.get()),
                                   xcb_get_atom_name_name_length(reply.get()));
    }

    TReply<xcb_get_property_reply_t> Property(xcb_window_t window, const char *name) const
    {
        const xcb_atom_t atom = Atom(name);
        if (atom == XCB_ATOM_NONE)
            return nullptr;
        // The length counts 4-byte units, so at most 16 KiB are read. A vanished window gives no
        // reply and an unset property gives type NONE; both become null. The value lies inside the
        // reply and is valid only as long as it is held.
        TReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            FConnection,
            xcb_get_property(FConnection, 0, window, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 4096),
            nullptr));
        if (!reply || reply->type == XCB_ATOM_NONE)
            return nullptr;
        return reply;
    }

private:
    // Must stay declared before FConnection: xcb_connect writes the screen number here, and in the
    // other order this initialiser would then overwrite it with 0.
    int FScreenNumber = 0;
    xcb_connection_t *FConnection;
};

std::optional<quint32> FirstCardinal(const TConnection &x, xcb_window_t window, const char *name)
{
    const auto reply = x.Property(window, name);
    // The type is not checked, because WM_STATE has its own type and not CARDINAL. It holds the
    // state followed by an icon window, and only the first value is taken.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 4)
        return std::nullopt;
    return *static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
}

} // namespace

bool CanConnect(const QString &display)
{
    return TConnection(display.toLocal8Bit()).Ok();
}

bool SelectionOwned(const char *selection)
{
    const TConnection x;
    if (!x.Ok())
        return false;
    TReply<xcb_get_selection_owner_reply_t> reply(xcb_get_selection_owner_reply(
        x.Get(), xcb_get_selection_owner(x.Get(), x.Atom(selection)), nullptr));
    return reply && reply->owner != XCB_WINDOW_NONE;
}

QString WindowManagerName()
{
    const TConnection x;
    if (!x.Ok())
        return {};
    // EWMH takes two steps: the root names a check window, and that window carries the manager's
    // name.
    const std::optional<quint32> check = FirstCardinal(x, x.Root(), "_NET_SUPPORTING_WM_CHECK");
    if (!check)
        return {};
    const auto name = x.Property(*check, "_NET_WM_NAME");
    if (!name)
        return {};
    return QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(name.get())),
                             xcb_get_property_value_length(name.get()));
}

QStringList NetWmState(quint32 window)
{
    const TConnection x;
    QStringList states;
    if (!x.Ok())
        return states;
    const auto reply = x.Property(window, "_NET_WM_STATE");
    if (!reply || reply->format != 32)
        return states;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    // The length is in bytes: 8 bytes hold two atoms.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i)
        states << x.AtomName(atoms[i]);
    return states;
}

std::optional<quint32> WmState(quint32 window)
{
    const TConnection x;
    if (!x.Ok())
        return std::nullopt;
    return FirstCardinal(x, window, "WM_STATE");
}

std::optional<quint32> Cardinal(quint32 window, const char *property)
{
    const TConnection x;
    if (!x.Ok())
        return std::nullopt;
    return FirstCardinal(x, window, property);
}

quint32 TopLevelOf(quint32 window)
{
    const TConnection x;
    if (!x.Ok())
        return window;
    const xcb_window_t root = x.Root();
    xcb_window_t current = window;
    // Climbs until the parent is the root: from a client inside an inner window inside a frame, it
    // returns the frame. The limit of 16 bounds the climb, and a failed query returns the window
    // reached so far.
    for (int depth = 0; depth < 16; ++depth) {
        TReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(x.Get(), xcb_query_tree(x.Get(), current), nullptr));
        if (!tree || tree->parent == root || tree->parent == XCB_WINDOW_NONE)
            return current;
        current = tree->parent;
    }
    return current;
}

std::optional<QRect> ScreenGeometry(quint32 window)
{
    const TConnection x;
    if (!x.Ok())
        return std::nullopt;
    TReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(x.Get(), xcb_get_geometry(x.Get(), window), nullptr));
    // The geometry's own position is relative to the parent, which is the frame once the window is
    // framed, so the origin is translated to root coordinates.
    TReply<xcb_translate_coordinates_reply_t> origin(xcb_translate_coordinates_reply(
        x.Get(), xcb_translate_coordinates(x.Get(), window, x.Root(), 0, 0), nullptr));
    if (!geometry || !origin)
        return std::nullopt;
    return QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
}

std::optional<QColor> ScreenPixel(int x0, int y0)
{
    const TConnection x;
    if (!x.Ok())
        return std::nullopt;
    TReply<xcb_get_image_reply_t> image(xcb_get_image_reply(
        x.Get(),
        xcb_get_image(x.Get(), XCB_IMAGE_FORMAT_Z_PIXMAP, x.Root(), static_cast<int16_t>(x0),
                      static_cast<int16_t>(y0), 1, 1, ~0u),
        nullptr));
    // Only depth 24 with at least 4 bytes for the pixel matches the byte order read below; a point
    // off the screen gives no reply.
    if (!image || image->depth != 24 || xcb_get_image_data_length(image.get()) < 4)
        return std::nullopt;
    const quint8 *data = xcb_get_image_data(image.get()); // B, G, R, unused
    return QColor(data[2], data[1], data[0]);
}

bool RequestNetWmState(quint32 window, bool add, const char *state)
{
    const TConnection x;
    if (!x.Ok())
        return false;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = x.Atom("_NET_WM_STATE");
    event.data.data32[0] = add ? 1 : 0;
    event.data.data32[1] = x.Atom(state);
    event.data.data32[2] = 0;
    event.data.data32[3] = 2; // from a pager or similar tool
    // Goes to the root with the substructure masks, because that is where a window manager listens
    // for such requests.
    const auto cookie = xcb_send_event_checked(x.Get(), 0, x.Root(),
                                               XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT |
                                                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                                               reinterpret_cast<const char *>(&event));
    // The check waits for the server, so the message is processed before the connection closes.
    // True means that it was sent, not that the manager complied.
    TReply<xcb_generic_error_t> error(xcb_request_check(x.Get(), cookie));
    return !error;
}

} // namespace X11
