// Global hot keys on the real (virtual) X server, pressed with xdotool.
#include "platform/X11GlobalHotkeys.h"

#include "platform/PlatformFactory.h"

#include <QGuiApplication>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <X11/keysym.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <xcb/xcb_keysyms.h>

namespace {

// Blocks until xdotool has exited; the signal for the press comes only once the test runs the
// event loop, hence the waits after the calls. A failed ASSERT leaves this function, not the
// calling test.
void Press(const char *keys)
{
    ASSERT_EQ(
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QLatin1String(keys)}),
        0);
}

// Another X client, as another program holding hot keys would be.
class OtherClient
{
public:
    // A connection of its own, to the display named by the environment: the server counts grabs
    // per client, so grabs made here collide with those of the class under test.
    OtherClient() : FConnection(xcb_connect(nullptr, nullptr))
    {
        FRoot = xcb_setup_roots_iterator(xcb_get_setup(FConnection)).data->root;
        FSymbols = xcb_key_symbols_alloc(FConnection);
    }
    ~OtherClient()
    {
        // Give everything back before leaving: the server handles a closed
        // connection whenever it gets to it, which may be after the next test
        // has started.
        xcb_ungrab_key(FConnection, XCB_GRAB_ANY, FRoot, XCB_MOD_MASK_ANY);
        Sync();
        xcb_key_symbols_free(FSymbols);
        xcb_disconnect(FConnection);
    }

    // Grabs keySym with exactly these modifiers; false on BadAccess.
    bool Grab(quint32 keySym, quint16 modifiers)
    {
        xcb_keycode_t *codes = xcb_key_symbols_get_keycode(FSymbols, keySym);
        const xcb_keycode_t code = codes ? codes[0] : 0;
        std::free(codes);
        // The checked form waits for the server's verdict, so the answer is final when Grab
        // returns and no Sync is needed.
        xcb_generic_error_t *error = xcb_request_check(
            FConnection, xcb_grab_key_checked(FConnection, 1, FRoot, modifiers, code,
                                              XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        std::free(error);
        return error == nullptr;
    }
    void Ungrab(quint32 keySym, quint16 modifiers)
    {
        xcb_keycode_t *codes = xcb_key_symbols_get_keycode(FSymbols, keySym);
        xcb_ungrab_key(FConnection, codes ? codes[0] : 0, FRoot, modifiers);
        std::free(codes);
        Sync();
    }

private:
    void Sync()
    {
        // The server handles the requests of one connection in order, so once this reply is in,
        // the ungrabs sent before it have taken effect. The reply itself isn't needed, only freed.
        std::free(
            xcb_get_input_focus_reply(FConnection, xcb_get_input_focus(FConnection), nullptr));
    }

    xcb_connection_t *FConnection;
    xcb_window_t FRoot = 0;
    xcb_key_symbols_t *FSymbols = nullptr;
};

class X11GlobalHotkeysTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failure here keeps the test body from running, so a test can use FHotkeys without
        // checking it.
        if (QGuiApplication::platformName() != QLatin1String("xcb"))
            GTEST_FAIL() << "needs an X11 display";
        FHotkeys = std::make_unique<X11GlobalHotkeys>(*ApplicationX11Display());
    }

    std::unique_ptr<X11GlobalHotkeys> FHotkeys;
};

TEST_F(X11GlobalHotkeysTest, PressesOfRegisteredKeysAreReportedByTheirIds)
{
    ASSERT_TRUE(FHotkeys->Register(1, XK_F9, hmWin));
    ASSERT_TRUE(FHotkeys->Register(2, XK_F9, hmWin | hmShift));
    QSignalSpy pressed(FHotkeys.get(), &IGlobalHotkeys::HotkeyPressed);

    Press("super+F9");
    ASSERT_TRUE(pressed.wait(5000));
    Press("shift+super+F9");
    // Counts instead of using wait(), which looks only for a further signal and would miss one
    // that had already come in.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pressed.count() >= 2; }, 5000));
    Press("ctrl+super+F9"); // not registered
    QTest::qWait(300);
    ASSERT_EQ(pressed.count(), 2);
    EXPECT_EQ(pressed.at(0).at(0).toInt(), 1);
    EXPECT_EQ(pressed.at(1).at(0).toInt(), 2);
}

// The server compares modifiers exactly and counts the locks among them, so a single grab of
// Super+F9 would not fire with CapsLock on.
TEST_F(X11GlobalHotkeysTest, WorksWithCapsLockAndNumLockOn)
{
    ASSERT_TRUE(FHotkeys->Register(1, XK_F9, hmWin));
    QSignalSpy pressed(FHotkeys.get(), &IGlobalHotkeys::HotkeyPressed);
    Press("Caps_Lock");
    Press("Num_Lock");
    Press("super+F9");
    // The result is kept rather than asserted here, so that the locks, which belong to the whole
    // server, are switched back even after a miss and don't leak into later tests.
    const bool received = pressed.wait(5000);
    Press("Caps_Lock");
    Press("Num_Lock");
    EXPECT_TRUE(received);
}

TEST_F(X11GlobalHotkeysTest, ACombinationAnotherProgramHoldsIsRefused)
{
    OtherClient other;
    // Mod4 is the modifier bit behind hmWin, so this takes the very combination registered next.
    ASSERT_TRUE(other.Grab(XK_F9, XCB_MOD_MASK_4));
    EXPECT_FALSE(FHotkeys->Register(1, XK_F9, hmWin));
    EXPECT_FALSE(FHotkeys->IsRegistered(1));
    EXPECT_TRUE(FHotkeys->Register(2, XK_F9, hmWin | hmCtrl)) << "other combinations still work";
}

TEST_F(X11GlobalHotkeysTest, APartlyRefusedGrabIsReleased)
{
    // The other program holds only the CapsLock form of the combination:
    // the plain form, granted first, must be given back.
    OtherClient other;
    ASSERT_TRUE(other.Grab(XK_F9, XCB_MOD_MASK_4 | XCB_MOD_MASK_LOCK));
    EXPECT_FALSE(FHotkeys->Register(1, XK_F9, hmWin));
    // The plain form can be granted to a second client only if the failed Register has already
    // ungrabbed it at the server.
    EXPECT_TRUE(other.Grab(XK_F9, XCB_MOD_MASK_4)) << "a refused registration left a grab behind";
}

TEST_F(X11GlobalHotkeysTest, UnregisterAndDestructionReleaseTheKeys)
{
    OtherClient other;
    ASSERT_TRUE(FHotkeys->Register(1, XK_F9, hmWin));
    ASSERT_TRUE(FHotkeys->Register(2, XK_F10, hmWin));
    EXPECT_FALSE(other.Grab(XK_F9, XCB_MOD_MASK_4));

    FHotkeys->Unregister(1);
    EXPECT_FALSE(FHotkeys->IsRegistered(1));
    EXPECT_TRUE(other.Grab(XK_F9, XCB_MOD_MASK_4));
    other.Ungrab(XK_F9, XCB_MOD_MASK_4);

    // Register also holds the lock forms of a combination, which is why the CapsLock variant is
    // refused until the object is destroyed.
    EXPECT_FALSE(other.Grab(XK_F10, XCB_MOD_MASK_4 | XCB_MOD_MASK_LOCK));
    FHotkeys.reset();
    EXPECT_TRUE(other.Grab(XK_F10, XCB_MOD_MASK_4 | XCB_MOD_MASK_LOCK));
}

TEST_F(X11GlobalHotkeysTest, ReleasedKeysAreNoLongerReported)
{
    ASSERT_TRUE(FHotkeys->Register(1, XK_F9, hmWin));
    QSignalSpy pressed(FHotkeys.get(), &IGlobalHotkeys::HotkeyPressed);
    FHotkeys->UnregisterAll();
    Press("super+F9");
    QTest::qWait(300);
    EXPECT_EQ(pressed.count(), 0);
}

TEST_F(X11GlobalHotkeysTest, OneCombinationServesOneIdOnly)
{
    ASSERT_TRUE(FHotkeys->Register(1, XK_F9, hmWin));
    EXPECT_FALSE(FHotkeys->Register(2, XK_F9, hmWin));
    EXPECT_TRUE(FHotkeys->IsRegistered(1));
    // Registering an id again replaces its combination.
    EXPECT_TRUE(FHotkeys->Register(1, XK_F9, hmWin));
    // Moving id 1 to F8 frees F9, so id 2, refused above, now gets it.
    EXPECT_TRUE(FHotkeys->Register(1, XK_F8, hmWin));
    EXPECT_TRUE(FHotkeys->Register(2, XK_F9, hmWin));
}

// Switches the keyboard layout of the whole X server, and back at the end.
class KeyboardLayout
{
public:
    explicit KeyboardLayout(const char *layout) { Set(layout); }
    // Goes back to "us" whatever was set before, so that layout is taken as the server's normal
    // one.
    ~KeyboardLayout() { Set("us"); }

private:
    // ASSERT needs a function returning void, which constructors and destructors can't offer, so
    // both call this.
    static void Set(const char *layout)
    {
        ASSERT_EQ(QProcess::execute(QStringLiteral("setxkbmap"),
                                    {QStringLiteral("-layout"), QLatin1String(layout)}),
                  0);
    }
};

TEST_F(X11GlobalHotkeysTest, KeysAreGrabbedAgainAfterALayoutChange)
{
    // Z and Y swap places between the US and the German layout, so the key
    // that gives "z" is another one after the switch.
    ASSERT_TRUE(FHotkeys->Register(1, XK_z, hmWin));
    QSignalSpy pressed(FHotkeys.get(), &IGlobalHotkeys::HotkeyPressed);
    {
        // Lives only for this block: its end switches back to the US layout, and the second press
        // then checks that the key is grabbed anew.
        KeyboardLayout german("de");
        QTest::qWait(500); // the keymap change reaches the application
        Press("super+z");
        EXPECT_TRUE(pressed.wait(5000));
        EXPECT_TRUE(FHotkeys->IsRegistered(1));
    }
    QTest::qWait(500);
    Press("super+z");
    EXPECT_TRUE(QTest::qWaitFor([&] { return pressed.count() >= 2; }, 5000))
        << "and again after switching back";
}

// Case doesn't matter in "f9"; a text with a modifier in it is refused, as modifiers go in the
// separate argument, and so is an unknown name.
TEST_F(X11GlobalHotkeysTest, KeyTextsAreReadByTheKeyNameRules)
{
    EXPECT_TRUE(FHotkeys->RegisterKeyText(1, QStringLiteral("f9"), hmWin));
    EXPECT_FALSE(FHotkeys->RegisterKeyText(2, QStringLiteral("Ctrl+F10"), hmWin));
    EXPECT_FALSE(FHotkeys->RegisterKeyText(3, QStringLiteral("NoSuchKey"), hmWin));
    EXPECT_FALSE(FHotkeys->Register(4, 0x1234567, hmWin)) << "a symbol no key produces";
}

TEST_F(X11GlobalHotkeysTest, TheFactoryGivesTheX11Forms)
{
    FHotkeys.reset();
    EXPECT_NE(dynamic_cast<X11GlobalHotkeys *>(CreateGlobalHotkeys().get()), nullptr);
    quint32 tick = 0;
    EXPECT_TRUE(CreateLastInputSource([] { return 60000u; })->LastInputTick(tick));
}

} // namespace
