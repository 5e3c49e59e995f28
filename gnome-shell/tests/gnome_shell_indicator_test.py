#!/usr/bin/python3
"""The GNOME Shell extension in a real GNOME Shell (headless, on buses of
its own) beside the real program: the top-bar indicator, read through the
shell's accessibility tree, shows the count and state of the first instance
and its menu drives the program.

Usage: gnome_shell_indicator_test.py PROGRAM EXTENSION_DIR [LOCALE_DIR]"""
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "panels"))

from panel_desktop import Failure, PrivateDesktop  # noqa: E402
import gnome_shell  # noqa: E402


def log(message):
    print(f"[{time.monotonic() - START:6.1f} s] {message}", flush=True)


START = time.monotonic()


def main():
    binary, extension = sys.argv[1], sys.argv[2]
    locale = sys.argv[3] if len(sys.argv) > 3 else None
    screenshots = sys.argv[4] if len(sys.argv) > 4 else None
    desktop = PrivateDesktop()
    keyboard = None
    try:
        desktop.start_buses()
        gnome_shell.install_extension(desktop, extension, locale)
        gnome_shell.start_shell(desktop)
        log("GNOME Shell runs with the extension enabled")
        # pyatspi and the key presses find the private buses through os.environ.
        os.environ.clear()
        os.environ.update(desktop.env)
        import mutter_keys
        from menu_driver import KeyboardMenuDriver
        from panel_checks import PanelChecks
        keyboard = mutter_keys.MutterKeyboard()
        driver = KeyboardMenuDriver("gnome-shell", keyboard, mutter_keys.KEY_ENTER, mutter_keys.KEY_ESC)

        def screenshot(indicator):
            """The indicator with its menu open, as the README shows it."""
            os.makedirs(screenshots, exist_ok=True)
            driver.open_menu(indicator)
            time.sleep(0.5)  # the menu's opening animation; only the picture depends on it
            x, y, width, height = indicator.queryComponent().getExtents(0)
            left = max(0, x - 220)
            gnome_shell.screenshot(left, 0, min(560, 1280 - left), 320,
                                   os.path.join(screenshots, "gnome-shell-indicator.png"))
            driver.close_menu()

        PanelChecks(desktop, binary, "gnome-shell", driver, log,
                    screenshot if screenshots else None).run()
        log("passed")
        return 0
    except Failure as failure:
        log(f"FAILED: {failure}")
        print(gnome_shell.shell_log(desktop), file=sys.stderr)
        for name in sorted(os.listdir(desktop.root)):
            if name.startswith("program-"):
                with open(os.path.join(desktop.root, name)) as program_log:
                    print(f"--- {name}\n{program_log.read()[-2000:]}", file=sys.stderr)
        return 1
    finally:
        if keyboard:
            keyboard.close()
        desktop.close()


if __name__ == "__main__":
    sys.exit(main())
