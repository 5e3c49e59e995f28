"""Key presses through Mutter's remote-desktop interface, as a user's
keyboard gives them. The session lives as long as this object's bus
connection; import after the test's private session bus is in os.environ."""
import dbus

KEY_ENTER = 28  # evdev keycodes
KEY_ESC = 1


class MutterKeyboard:
    def __init__(self):
        self.bus = dbus.bus.BusConnection(__import__("os").environ["DBUS_SESSION_BUS_ADDRESS"])
        desktop = dbus.Interface(
            self.bus.get_object("org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop"),
            "org.gnome.Mutter.RemoteDesktop")
        path = desktop.CreateSession()
        self.session = dbus.Interface(self.bus.get_object("org.gnome.Mutter.RemoteDesktop", path),
                                      "org.gnome.Mutter.RemoteDesktop.Session")
        self.session.Start()

    def press(self, keycode):
        self.session.NotifyKeyboardKeycode(dbus.UInt32(keycode), True)
        self.session.NotifyKeyboardKeycode(dbus.UInt32(keycode), False)

    def close(self):
        try:
            self.session.Stop()
        except dbus.DBusException:
            pass
        self.bus.close()
