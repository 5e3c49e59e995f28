#include "platform/X11GlobalHotkeys.h"

#include <QCoreApplication>
#include <X11/keysym.h>
#include <algorithm>
#include <cstdlib>
#include <xcb/xcb_keysyms.h>

namespace {

// The modifiers a hot key may carry; the lock keys are never part of it.
constexpr quint16 HotkeyModifierMask =
    XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4;

quint16 ToX11Modifiers(THotkeyModifiers modifiers)
{
    quint16 mask = 0;
    if (modifiers & hmShift)
        mask |= XCB_MOD_MASK_SHIFT;
    if (modifiers & hmCtrl)
        mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & hmAlt)
        mask |= XCB_MOD_MASK_1;
    if (modifiers & hmWin)
        mask |= XCB_MOD_MASK_4;
    return mask;
}

// The keycodes that produce keySym, as a list xcb ends with XCB_NO_SYMBOL.
std::vector<quint8> KeyCodesOf(xcb_key_symbols_t *symbols, quint32 keySym)
{
    std::vector<quint8> result;
    xcb_keycode_t *codes = xcb_key_symbols_get_keycode(symbols, keySym);
    if (!codes)
        return result;
    for (const xcb_keycode_t *code = codes; *code != XCB_NO_SYMBOL; ++code)
        if (std::find(result.begin(), result.end(), *code) == result.end())
            result.push_back(*code);
    std::free(codes);
    return result;
}

} // namespace

void X11GlobalHotkeys::TKeySymbolsDeleter::operator()(xcb_key_symbols_t *symbols) const
{
    xcb_key_symbols_free(symbols);
}

X11GlobalHotkeys::X11GlobalHotkeys(const TX11Display &display, QObject *parent)
    : IGlobalHotkeys(parent), FDisplay(display)
{
    if (FDisplay.Connection && !xcb_connection_has_error(FDisplay.Connection))
        FKeySymbols.reset(xcb_key_symbols_alloc(FDisplay.Connection));
    if (FKeySymbols) {
        FNumLockMask = FindNumLockMask();
        FXkbFirstEvent = FindXkbFirstEvent();
    }
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installNativeEventFilter(this);
}

X11GlobalHotkeys::~X11GlobalHotkeys()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    UnregisterAll();
}

quint16 X11GlobalHotkeys::FindNumLockMask() const
{
    const std::vector<quint8> numLockCodes = KeyCodesOf(FKeySymbols.get(), XK_Num_Lock);
    if (numLockCodes.empty())
        return 0;
    xcb_get_modifier_mapping_reply_t *mapping = xcb_get_modifier_mapping_reply(
        FDisplay.Connection, xcb_get_modifier_mapping(FDisplay.Connection), nullptr);
    if (!mapping)
        return 0;
    quint16 mask = 0;
    const xcb_keycode_t *codes = xcb_get_modifier_mapping_keycodes(mapping);
    const int perModifier = mapping->keycodes_per_modifier;
    for (int modifier = 0; modifier < 8 && mask == 0; ++modifier)
        for (int i = 0; i < perModifier; ++i) {
            const xcb_keycode_t code = codes[modifier * perModifier + i];
            if (code != 0 &&
                std::find(numLockCodes.begin(), numLockCodes.end(), code) != numLockCodes.end()) {
                mask = static_cast<quint16>(1u << modifier);
                break;
            }
        }
    std::free(mapping);
    return mask;
}

quint8 X11GlobalHotkeys::FindXkbFirstEvent() const
{
    static constexpr char Name[] = "XKEYBOARD";
    xcb_query_extension_reply_t *reply = xcb_query_extension_reply(
        FDisplay.Connection, xcb_query_extension(FDisplay.Connection, sizeof Name - 1, Name),
        nullptr);
    const quint8 firstEvent = reply && reply->present ? reply->first_event : 0;
    std::free(reply);
    return firstEvent;
}

std::vector<quint16> X11GlobalHotkeys::LockCombinations() const
{
    std::vector<quint16> result{0, XCB_MOD_MASK_LOCK};
    if (FNumLockMask != 0 && FNumLockMask != XCB_MOD_MASK_LOCK) {
        result.push_back(FNumLockMask);
        result.push_back(static_cast<quint16>(FNumLockMask | XCB_MOD_MASK_LOCK));
    }
    return result;
}

bool X11GlobalHotkeys::Register(int id, quint32 keySym, THotkeyModifiers modifiers)
{
    Unregister(id);
    if (id == 0 || keySym == 0 || !FKeySymbols || xcb_connection_has_error(FDisplay.Connection))
        return false;

    TGrab grab;
    grab.Id = id;
    grab.KeySym = keySym;
    grab.Modifiers = ToX11Modifiers(modifiers);
    // The X server lets a client grab the same combination twice, silently
    // replacing the first; two ids on one combination would then share one grab.
    const bool alreadyHeld = std::any_of(FGrabs.begin(), FGrabs.end(), [&](const TGrab &other) {
        return other.KeySym == grab.KeySym && other.Modifiers == grab.Modifiers;
    });
    if (alreadyHeld || !TryGrab(grab))
        return false;
    FGrabs.push_back(std::move(grab));
    return true;
}

bool X11GlobalHotkeys::TryGrab(TGrab &grab)
{
    grab.KeyCodes = KeyCodesOf(FKeySymbols.get(), grab.KeySym);
    if (grab.KeyCodes.empty())
        return false; // no key on this keyboard gives that symbol

    struct TRequest
    {
        quint8 KeyCode;
        quint16 Modifiers;
        xcb_void_cookie_t Cookie;
    };
    std::vector<TRequest> requests;
    for (const quint8 keyCode : grab.KeyCodes)
        for (const quint16 lock : LockCombinations()) {
            const quint16 mask = static_cast<quint16>(grab.Modifiers | lock);
            requests.push_back(
                {keyCode, mask,
                 xcb_grab_key_checked(FDisplay.Connection, 1, FDisplay.RootWindow, mask, keyCode,
                                      XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)});
        }

    bool allGranted = true;
    std::vector<const TRequest *> granted;
    for (const TRequest &request : requests) {
        xcb_generic_error_t *error = xcb_request_check(FDisplay.Connection, request.Cookie);
        if (error) {
            // BadAccess: another client holds it; anything else: a bad grab.
            allGranted = false;
            std::free(error);
        } else {
            granted.push_back(&request);
        }
    }
    if (!allGranted) {
        for (const TRequest *request : granted)
            xcb_ungrab_key(FDisplay.Connection, request->KeyCode, FDisplay.RootWindow,
                           request->Modifiers);
        WaitUntilProcessed();
    }
    return allGranted;
}

void X11GlobalHotkeys::Ungrab(const TGrab &grab)
{
    if (!FDisplay.Connection || xcb_connection_has_error(FDisplay.Connection))
        return;
    for (const quint8 keyCode : grab.KeyCodes)
        for (const quint16 lock : LockCombinations())
            xcb_ungrab_key(FDisplay.Connection, keyCode, FDisplay.RootWindow,
                           static_cast<quint16>(grab.Modifiers | lock));
    WaitUntilProcessed();
}

// A flush only hands the requests to the socket; the server may still serve
// another client first. One round trip makes a released key free for others
// by the time we return.
void X11GlobalHotkeys::WaitUntilProcessed() const
{
    std::free(xcb_get_input_focus_reply(FDisplay.Connection,
                                        xcb_get_input_focus(FDisplay.Connection), nullptr));
}

void X11GlobalHotkeys::Unregister(int id)
{
    const auto found = std::find_if(FGrabs.begin(), FGrabs.end(),
                                    [id](const TGrab &grab) { return grab.Id == id; });
    if (found == FGrabs.end())
        return;
    Ungrab(*found);
    FGrabs.erase(found);
}

void X11GlobalHotkeys::UnregisterAll()
{
    for (const TGrab &grab : FGrabs)
        Ungrab(grab);
    FGrabs.clear();
}

bool X11GlobalHotkeys::IsRegistered(int id) const
{
    return std::any_of(FGrabs.begin(), FGrabs.end(),
                       [id](const TGrab &grab) { return grab.Id == id; });
}

bool X11GlobalHotkeys::IsKeymapChange(const xcb_generic_event_t *event) const
{
    const quint8 type = event->response_type & 0x7f;
    if (type == XCB_MAPPING_NOTIFY)
        return reinterpret_cast<const xcb_mapping_notify_event_t *>(event)->request !=
               XCB_MAPPING_POINTER;
    // XKB events share one event code; the next byte tells them apart. A new
    // keyboard description (setxkbmap, a desktop switching layouts) or a changed
    // map is what matters here. Clients using XKB, as Qt does, get no core
    // MappingNotify for those.
    constexpr quint8 XkbNewKeyboardNotify = 0;
    constexpr quint8 XkbMapNotify = 1;
    const quint8 xkbType = reinterpret_cast<const quint8 *>(event)[1];
    return FXkbFirstEvent != 0 && type == FXkbFirstEvent &&
           (xkbType == XkbNewKeyboardNotify || xkbType == XkbMapNotify);
}

// Grabs hold key codes, so after a keymap change every hot key is grabbed
// again with the codes that now give its symbol. One change arrives as a
// burst of events; the work runs once, from the event loop.
void X11GlobalHotkeys::ScheduleRegrab()
{
    if (FRegrabPending)
        return;
    FRegrabPending = true;
    QMetaObject::invokeMethod(this, &X11GlobalHotkeys::Regrab, Qt::QueuedConnection);
}

void X11GlobalHotkeys::Regrab()
{
    FRegrabPending = false;
    if (!FDisplay.Connection || xcb_connection_has_error(FDisplay.Connection))
        return;
    for (const TGrab &grab : FGrabs)
        Ungrab(grab);
    FKeySymbols.reset(xcb_key_symbols_alloc(FDisplay.Connection));
    FNumLockMask = FindNumLockMask();
    std::vector<TGrab> grabs;
    grabs.swap(FGrabs);
    for (TGrab &grab : grabs)
        if (TryGrab(grab))
            FGrabs.push_back(std::move(grab));
}

bool X11GlobalHotkeys::nativeEventFilter(const QByteArray &eventType, void *message, qintptr *)
{
    if (eventType != QByteArrayLiteral("xcb_generic_event_t") || !message)
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    if (IsKeymapChange(event)) {
        // Even without grabs: later registrations must look up the new map.
        ScheduleRegrab();
        return false;
    }
    if (FGrabs.empty())
        return false;
    const quint8 type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    const auto *key = static_cast<const xcb_key_press_event_t *>(message);
    const quint16 state = key->state & HotkeyModifierMask & ~FNumLockMask;
    for (const TGrab &grab : FGrabs) {
        if (grab.Modifiers != state || std::find(grab.KeyCodes.begin(), grab.KeyCodes.end(),
                                                 key->detail) == grab.KeyCodes.end())
            continue;
        if (type == XCB_KEY_PRESS) {
            // Reported from the event loop, not from inside the X event
            // dispatch, so that a handler may open windows or dialogs.
            const int id = grab.Id;
            QMetaObject::invokeMethod(
                this, [this, id] { emit HotkeyPressed(id); }, Qt::QueuedConnection);
        }
        return true; // the press and its release belong to the hot key
    }
    return false;
}
