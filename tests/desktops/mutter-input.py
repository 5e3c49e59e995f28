#!/usr/bin/env python3
"""Presses and releases the Shift key through Mutter's remote-desktop
interface, as a user's keyboard would: the input that ends the user's idle
time. Everything happens on one bus connection, because Mutter ends a
remote-desktop session when the connection that created it closes."""
import sys
import time

import dbus

SHIFT_KEYCODE = 42  # evdev KEY_LEFTSHIFT


def main():
    bus = dbus.SessionBus()
    desktop = dbus.Interface(
        bus.get_object("org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop"),
        "org.gnome.Mutter.RemoteDesktop")
    path = desktop.CreateSession()
    session = dbus.Interface(bus.get_object("org.gnome.Mutter.RemoteDesktop", path),
                             "org.gnome.Mutter.RemoteDesktop.Session")
    session.Start()
    for _ in range(int(sys.argv[1]) if len(sys.argv) > 1 else 1):
        session.NotifyKeyboardKeycode(dbus.UInt32(SHIFT_KEYCODE), True)
        session.NotifyKeyboardKeycode(dbus.UInt32(SHIFT_KEYCODE), False)
        time.sleep(0.1)
    session.Stop()


if __name__ == "__main__":
    main()
