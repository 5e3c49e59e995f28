"""The Plasma widget alone in plasmawindowed on an X server of its own, in
a PrivateDesktop, installed in the private home as a user installs it."""
import os
import shutil
import subprocess

import atspi_reader
from panel_desktop import Failure, wait_for

PLUGIN_ID = "com.mirrowen.vazivazor"
APP_NAME = "plasmawindowed"


def install_widget(desktop, package_dir):
    target = os.path.join(desktop.env["XDG_DATA_HOME"], "plasma", "plasmoids", PLUGIN_ID)
    shutil.copytree(package_dir, target)


def start_widget(desktop, timeout=120):
    # On the desktop's own X server (PrivateDesktop.start_buses).
    window = desktop.start(["plasmawindowed", PLUGIN_ID],
                           env={"QT_QPA_PLATFORM": "xcb", "QT_ACCESSIBILITY": "1", "KDE_DEBUG": "1",
                                "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"},
                           log=os.path.join(desktop.root, "plasmawindowed.log"))

    def loaded():
        if window.poll() is not None:
            raise Failure(f"plasmawindowed ended early (exit status {window.returncode}):\n"
                          + widget_log(desktop))
        return atspi_reader.find(APP_NAME, lambda node: node.getRoleName() != "application")

    wait_for("plasmawindowed to show the widget", loaded, timeout, 0.5)
    return window


def widget_log(desktop):
    try:
        with open(os.path.join(desktop.root, "plasmawindowed.log")) as log:
            return log.read()[-4000:]
    except OSError:
        return ""
