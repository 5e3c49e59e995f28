#!/usr/bin/python3
"""The Plasma widget in plasmawindowed (on an X server and buses of its
own) beside the real program: read through its accessibility tree, it shows
the count and state of the first instance, and its buttons drive the
program.

Usage: plasma_widget_test.py PROGRAM PACKAGE_DIR"""
import os
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "panels"))

from panel_desktop import Failure, PrivateDesktop  # noqa: E402

START = time.monotonic()


def log(message):
    print(f"[{time.monotonic() - START:6.1f} s] {message}", flush=True)


# plasmawindowed on a shared, busy machine sometimes never comes up: its X
# connection fails at start ("could not connect to display"), or it never
# joins the accessibility bus, and starting it again on the same desktop
# did not help. Such a start is tried again on a fresh desktop; once the
# widget shows, any failure is final.
DESKTOP_ATTEMPTS = 3
# A child's exit status when plasmawindowed never came up.
HOST_FAILED = 75


def main():
    binary, package = sys.argv[1], sys.argv[2]
    if sys.argv[3:] == ["--last"] or sys.argv[3:] == ["--once"]:
        return run(binary, package, last_attempt=sys.argv[3] == "--last")
    # pyatspi keeps the first buses it met: each attempt runs in a process
    # of its own.
    for attempt in range(1, DESKTOP_ATTEMPTS + 1):
        flag = "--last" if attempt == DESKTOP_ATTEMPTS else "--once"
        result = subprocess.run([sys.executable, os.path.abspath(__file__), binary, package, flag]).returncode
        if result != HOST_FAILED:
            return result
        log("plasmawindowed did not come up; again on a fresh desktop")
    return 1


def run(binary, package, last_attempt):
    """0 passed, 1 failed, HOST_FAILED when plasmawindowed never came up
    (and another attempt is left)."""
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
        try:
            plasma_widget.start_widget(desktop)
        except plasma_widget.HostFailure as failure:
            if last_attempt:
                raise
            log(f"{failure}")
            return HOST_FAILED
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
