#!/usr/bin/python3
"""The Plasma widget in plasmawindowed (on an X server and buses of its
own) beside the real program: read through its accessibility tree, it shows
the count and state of the first instance, and its buttons drive the
program.

Usage: plasma_widget_test.py PROGRAM PACKAGE_DIR"""
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "panels"))

from panel_desktop import Failure, PrivateDesktop  # noqa: E402

START = time.monotonic()


def log(message):
    print(f"[{time.monotonic() - START:6.1f} s] {message}", flush=True)


def main():
    binary, package = sys.argv[1], sys.argv[2]
    desktop = PrivateDesktop()
    try:
        desktop.start_buses()
        # pyatspi finds the private buses through os.environ.
        os.environ.clear()
        os.environ.update(desktop.env)
        import plasma_widget
        from menu_driver import ButtonDriver
        from panel_checks import PanelChecks
        plasma_widget.install_widget(desktop, package)
        plasma_widget.start_widget(desktop, log=log)
        log("plasmawindowed shows the widget")
        PanelChecks(desktop, binary, plasma_widget.APP_NAME, ButtonDriver(plasma_widget.APP_NAME),
                    log).run()
        log("passed")
        return 0
    except Failure as failure:
        log(f"FAILED: {failure}")
        import plasma_widget
        print(plasma_widget.widget_log(desktop), file=sys.stderr)
        import atspi_reader
        print(atspi_reader.dump(plasma_widget.APP_NAME), file=sys.stderr)
        for name in sorted(os.listdir(desktop.root)):
            if name.startswith("program-"):
                with open(os.path.join(desktop.root, name)) as program_log:
                    print(f"--- {name}\n{program_log.read()[-2000:]}", file=sys.stderr)
        return 1
    finally:
        desktop.close()


if __name__ == "__main__":
    sys.exit(main())
