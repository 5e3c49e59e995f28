"""The Plasma widget alone in plasmawindowed on an X server of its own, in
a PrivateDesktop, installed in the private home as a user installs it."""
import os
import shutil
import time

import atspi_reader
from panel_desktop import Failure

PLUGIN_ID = "com.mirrowen.vazivazor"
APP_NAME = "plasmawindowed"


def install_widget(desktop, package_dir):
    target = os.path.join(desktop.env["XDG_DATA_HOME"], "plasma", "plasmoids", PLUGIN_ID)
    shutil.copytree(package_dir, target)


class HostFailure(Failure):
    """plasmawindowed never came up: it ended before the widget showed, or
    it never joined the accessibility bus. Nothing of the widget has been
    checked then; the test may try again on a fresh desktop."""


# How long plasmawindowed may take to join the accessibility bus.
JOIN_SECONDS = 90


def start_widget(desktop, timeout=240):
    deadline = time.monotonic() + timeout
    window = _start_host(desktop)
    if not _wait_until(window, desktop, JOIN_SECONDS, lambda: atspi_reader.applications(APP_NAME)):
        raise HostFailure(f"plasmawindowed did not join the accessibility bus in {JOIN_SECONDS} s:\n"
                          + widget_log(desktop))
    if not _wait_until(window, desktop, max(1, deadline - time.monotonic()), lambda: atspi_reader.find(
            APP_NAME, lambda node: node.getRoleName() != "application")):
        raise Failure(f"timed out after {timeout} s waiting for plasmawindowed to show the widget")
    return window


def _start_host(desktop):
    # On the desktop's own X server (PrivateDesktop.start_buses).
    return desktop.start(["plasmawindowed", PLUGIN_ID],
                         env={"QT_QPA_PLATFORM": "xcb", "QT_ACCESSIBILITY": "1", "KDE_DEBUG": "1",
                              "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"},
                         log=os.path.join(desktop.root, "plasmawindowed.log"))


def _wait_until(window, desktop, seconds, check):
    """check's answer once true, or None after the seconds."""
    end = time.monotonic() + seconds
    while True:
        if window.poll() is not None:
            raise HostFailure(f"plasmawindowed ended early (exit status {window.returncode}):\n"
                          + widget_log(desktop))
        value = check()
        if value or time.monotonic() > end:
            return value or None
        time.sleep(0.5)


def widget_log(desktop):
    try:
        with open(os.path.join(desktop.root, "plasmawindowed.log")) as log:
            return log.read()[-4000:]
    except OSError:
        return ""
