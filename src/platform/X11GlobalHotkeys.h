#pragma once

#include "platform/IGlobalHotkeys.h"
#include "platform/X11Display.h"

#include <QAbstractNativeEventFilter>
#include <memory>
#include <vector>
#include <xcb/xcb_keysyms.h>

// Global hot keys on X11: passive key grabs on the root window, one for
// each keycode of the key symbol and each NumLock/CapsLock combination.
// Every grab is a checked request; when any of them is refused (BadAccess:
// another client holds the combination) the others are released again and
// the registration fails. Presses arrive through a native event filter on
// the application's own X connection, which also sees keymap changes and
// then grabs every hot key again. Grabs are released on destruction.
class X11GlobalHotkeys final : public IGlobalHotkeys, private QAbstractNativeEventFilter
{
    Q_OBJECT

public:
    // display must be the connection the application's event loop reads
    // (ApplicationX11Display()), so that the presses reach the filter.
    explicit X11GlobalHotkeys(const TX11Display &display, QObject *parent = nullptr);
    ~X11GlobalHotkeys() override;

    bool Register(int id, quint32 keySym, THotkeyModifiers modifiers) override;
    void Unregister(int id) override;
    void UnregisterAll() override;
    bool IsRegistered(int id) const override;

private:
    struct TGrab
    {
        int Id = 0;
        quint32 KeySym = 0;
        quint16 Modifiers = 0; // X modifier mask
        std::vector<quint8> KeyCodes;
    };
    struct TKeySymbolsDeleter
    {
        void operator()(xcb_key_symbols_t *symbols) const;
    };

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;

    bool TryGrab(TGrab &grab);
    bool IsKeymapChange(const xcb_generic_event_t *event) const;
    void ScheduleRegrab();
    void Regrab();
    std::vector<quint16> LockCombinations() const;
    quint16 FindNumLockMask() const;
    quint8 FindXkbFirstEvent() const;
    void Ungrab(const TGrab &grab);
    void WaitUntilProcessed() const;

    TX11Display FDisplay;
    std::unique_ptr<xcb_key_symbols_t, TKeySymbolsDeleter> FKeySymbols;
    quint16 FNumLockMask = 0;
    quint8 FXkbFirstEvent = 0; // 0: the server has no XKB
    bool FRegrabPending = false;
    std::vector<TGrab> FGrabs;
};
