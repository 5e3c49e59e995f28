"""GNOME Shell without a screen, in a PrivateDesktop, with the extension
installed in the private home and enabled in the settings before it
starts."""
import os
import re
import shutil

from panel_desktop import Failure, wait_for

UUID = "vazivazor@mirrowen.com"


def install_extension(desktop, extension_dir, locale_dir=None):
    target = os.path.join(desktop.env["XDG_DATA_HOME"], "gnome-shell", "extensions", UUID)
    shutil.copytree(extension_dir, target)
    if locale_dir and os.path.isdir(locale_dir):
        shutil.copytree(locale_dir, os.path.join(target, "locale"))
    settings = os.path.join(desktop.env["XDG_CONFIG_HOME"], "glib-2.0", "settings")
    os.makedirs(settings, exist_ok=True)
    with open(os.path.join(settings, "keyfile"), "w") as keyfile:
        keyfile.write(f"""[org/gnome/shell]
enabled-extensions=['{UUID}']
disable-user-extensions=false
welcome-dialog-last-shown-version='999'

[org/gnome/desktop/interface]
toolkit-accessibility=true
""")
    desktop.env["GSETTINGS_BACKEND"] = "keyfile"


def start_shell(desktop, timeout=180):
    shell = desktop.start(["gnome-shell", "--headless", "--wayland", "--no-x11",
                           "--virtual-monitor", "1280x800"],
                          env={"DISPLAY": "", "XDG_SESSION_TYPE": "wayland"},
                          log=os.path.join(desktop.root, "gnome-shell.log"))

    def extension_state():
        if shell.poll() is not None:
            raise Failure("gnome-shell ended early:\n" + shell_log(desktop))
        try:
            out = desktop.gdbus(["call", "--session", "--dest", "org.gnome.Shell",
                                 "--object-path", "/org/gnome/Shell",
                                 "--method", "org.gnome.Shell.Extensions.GetExtensionInfo", UUID])
        except Failure:
            return None
        match = re.search(r"'state': <([\d.]+)>", out)
        return match and float(match.group(1))

    state = wait_for("GNOME Shell to load the extension", extension_state, timeout, 0.5)
    if state != 1:
        raise Failure(f"the extension's state is {state}, not enabled:\n" + shell_log(desktop))
    return shell


def shell_log(desktop):
    try:
        with open(os.path.join(desktop.root, "gnome-shell.log")) as log:
            return log.read()[-4000:]
    except OSError:
        return ""


def screenshot(x, y, width, height, path):
    """Saves a part of the screen through the shell's own screenshot
    interface, which serves only GNOME's screenshot tool: the test takes
    that tool's bus name on its private bus."""
    import dbus
    bus = dbus.bus.BusConnection(os.environ["DBUS_SESSION_BUS_ADDRESS"])
    try:
        bus.request_name("org.gnome.Screenshot")
        shell = dbus.Interface(bus.get_object("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot"),
                               "org.gnome.Shell.Screenshot")
        success, _ = shell.ScreenshotArea(x, y, width, height, False, path)
        if not success:
            raise Failure(f"no screenshot in {path}")
    finally:
        bus.close()
