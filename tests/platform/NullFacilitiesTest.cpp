// The do-nothing forms used where a desktop facility is missing, and the
// parts of the interfaces every form shares.
#include "fakes/FakeGlobalHotkeys.h"
#include "fakes/FakeRemoteTarget.h"
#include "platform/DBusRemoteControl.h"
#include "platform/NullGlobalHotkeys.h"
#include "platform/NullLastInputSource.h"
#include "platform/NullRemoteControl.h"

#include <QSignalSpy>
#include <X11/keysym.h>
#include <gtest/gtest.h>

namespace {

TEST(NullFacilitiesTest, NullHotkeysRegisterNothing)
{
    NullGlobalHotkeys hotkeys;
    QSignalSpy pressed(&hotkeys, &IGlobalHotkeys::HotkeyPressed);
    EXPECT_FALSE(hotkeys.Register(1, XK_F9, hmWin));
    EXPECT_FALSE(hotkeys.RegisterKeyText(2, QStringLiteral("F9"), hmWin | hmShift));
    EXPECT_FALSE(hotkeys.IsRegistered(1));
    // Removing an id that was refused must be harmless, since a caller may clean up without asking
    // what was registered.
    hotkeys.Unregister(1);
    hotkeys.UnregisterAll();
    EXPECT_EQ(pressed.count(), 0);
}

TEST(NullFacilitiesTest, NullLastInputIsUnknown)
{
    NullLastInputSource source;
    quint32 tick = 5;
    // The return value alone tells whether tick may be used; nothing is promised about its content
    // after false.
    EXPECT_FALSE(source.LastInputTick(tick));
}

TEST(NullFacilitiesTest, NullRemoteControlIsInactive)
{
    NullRemoteControl control;
    EXPECT_FALSE(control.IsActive());
    EXPECT_TRUE(control.InstanceAddress().isEmpty());
}

TEST(NullFacilitiesTest, RemoteControlWithoutBusStaysInactive)
{
    FakeRemoteTarget target;
    // No bus listens at this path, so the result is a connection object that exists but is not
    // connected, as on a system without a session bus.
    const QDBusConnection nowhere = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=/nonexistent/vazivazor-test-bus"), QStringLiteral("nowhere"));
    ASSERT_FALSE(nowhere.isConnected());
    {
        // The control lives in an inner scope so that it is gone before its connection is dropped
        // by name below.
        DBusRemoteControl control(target, nowhere);
        EXPECT_FALSE(control.IsActive());
        EXPECT_FALSE(control.OwnsMainName());
        EXPECT_TRUE(control.InstanceAddress().isEmpty());
    }
    // Qt keeps named connections in a table for the whole process, so the name is given back for
    // later users.
    QDBusConnection::disconnectFromBus(QStringLiteral("nowhere"));
    EXPECT_TRUE(target.Commands.isEmpty());
}

TEST(RegisterKeyTextTest, BareKeyNamesRegisterAndPrefixedTextsDoNot)
{
    FakeGlobalHotkeys hotkeys;
    EXPECT_TRUE(hotkeys.RegisterKeyText(1, QStringLiteral("f9"), hmWin));
    EXPECT_EQ(hotkeys.Registered().value(1).KeySym, quint32(XK_F9));
    // The modifiers come from the argument alone; the text supplies just the key.
    EXPECT_EQ(hotkeys.Registered().value(1).Modifiers, THotkeyModifiers(hmWin));

    // A text that names no key leaves nothing registered under the id.
    EXPECT_FALSE(hotkeys.RegisterKeyText(1, QStringLiteral("Ctrl+F9"), hmWin));
    // Id 1 held F9 until the call above, so a refused text also ends the older registration
    // instead of keeping a key the user has replaced.
    EXPECT_FALSE(hotkeys.IsRegistered(1));
    EXPECT_FALSE(hotkeys.RegisterKeyText(2, QString(), hmWin));
    EXPECT_FALSE(hotkeys.IsRegistered(2));
}

TEST(HotkeyModifiersTest, OptionModifierSetsTranslateKeyByKey)
{
    // An empty option set gives no modifiers at all, not a default one.
    EXPECT_EQ(HotkeyModifiersFromOptions({}), THotkeyModifiers());
    EXPECT_EQ(HotkeyModifiersFromOptions({mkWin}), THotkeyModifiers(hmWin));
    EXPECT_EQ(HotkeyModifiersFromOptions({mkShift, mkWin}), hmShift | hmWin);
    EXPECT_EQ(HotkeyModifiersFromOptions({mkCtrl, mkAlt}), hmCtrl | hmAlt);
}

} // namespace
