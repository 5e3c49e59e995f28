"""What the panel-client tests share: a private home, private session and
system buses with the accessibility bus, the real program started and
killed, its D-Bus state read with gdbus, and the clients' labels read over
AT-SPI with pyatspi, as a screen reader reads them."""
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

MAIN_NAME = "com.mirrowen.VaziVazor"
OBJECT_PATH = "/com/mirrowen/VaziVazor"
INTERFACE = "com.mirrowen.VaziVazor"

SYSTEM_BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path={socket}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_type="method_call"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
  </policy>
</busconfig>
"""


class Failure(Exception):
    pass


def wait_for(what, check, timeout, interval=0.1):
    """Calls check until it answers something true; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = check()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout} s waiting for {what}")
        time.sleep(interval)


class PrivateDesktop:
    """A temporary home with its XDG folders, a session bus, a system bus
    and the accessibility bus; processes started here end with it."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="vv-panels-")
        self.processes = []
        home = os.path.join(self.root, "home")
        runtime = os.path.join(self.root, "run")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        # Nothing of the desktop the tests run in: an accessibility bus
        # launched with its DISPLAY would announce itself on that X server's
        # root window and outlive this desktop there.
        self.env = {key: value for key, value in os.environ.items()
                    if not key.startswith(("DBUS_", "XDG_", "WAYLAND_", "GNOME_", "AT_SPI"))
                    and key not in ("DISPLAY", "XAUTHORITY")}
        self.env.update({
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "XDG_STATE_HOME": os.path.join(home, ".local", "state"),
            "XDG_RUNTIME_DIR": runtime,
            "LANG": "C.UTF-8",
            "LANGUAGE": "",
            "NO_AT_BRIDGE": "0",
            "GTK_A11Y": "atspi",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        })
        for key in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"):
            os.makedirs(self.env[key], exist_ok=True)

    def path(self, *parts):
        return os.path.join(self.env["HOME"], *parts)

    def start_x_server(self):
        # An X server of this desktop's own, picked free by the server itself:
        # nothing here (the accessibility bus announces itself on the root
        # window) touches the display the other tests run on.
        read_end, write_end = os.pipe()
        process = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                                    "1280x800x24", "-nolisten", "tcp"], env=self.env,
                                   pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, start_new_session=True)
        self.processes.append(process)
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            display = numbers.readline().strip()
        if not display:
            raise Failure("Xvfb did not start")
        self.env["DISPLAY"] = f":{display}"
        self.env.pop("XAUTHORITY", None)

    def start_buses(self):
        self.start_x_server()
        system_config = os.path.join(self.root, "system-bus.conf")
        with open(system_config, "w") as config:
            config.write(SYSTEM_BUS_CONFIG.format(socket=os.path.join(self.root, "system_bus_socket")))
        self.env["DBUS_SYSTEM_BUS_ADDRESS"] = self._bus_daemon(["--config-file", system_config])
        self.env["DBUS_SESSION_BUS_ADDRESS"] = self._bus_daemon(["--session"])
        # The accessibility bus before any toolkit looks for it.
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        wait_for("the accessibility bus", lambda: self.gdbus_ok(
            ["call", "--session", "--dest", "org.a11y.Bus", "--object-path", "/org/a11y/bus",
             "--method", "org.a11y.Bus.GetAddress"]), 30)

    def _bus_daemon(self, arguments):
        process = subprocess.Popen(["dbus-daemon", "--nofork", "--print-address=1", *arguments],
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                   env=self.env, text=True)
        self.processes.append(process)
        address = process.stdout.readline().strip()
        if not address:
            raise Failure("dbus-daemon " + " ".join(arguments) + " did not start")
        return address

    def start(self, command, env=None, log=None):
        output = open(log, "w") if log else subprocess.DEVNULL
        process = subprocess.Popen(command, env={**self.env, **(env or {})},
                                   stdout=output, stderr=subprocess.STDOUT,
                                   start_new_session=True)
        self.processes.append(process)
        return process

    def stop(self, process, sig=signal.SIGTERM, timeout=20):
        if process.poll() is None:
            try:
                os.killpg(process.pid, sig)
            except ProcessLookupError:
                pass
            try:
                process.wait(timeout)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()

    def close(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGKILL)
                except (ProcessLookupError, PermissionError):
                    process.kill()
                process.wait()
        shutil.rmtree(self.root, ignore_errors=True)

    def gdbus(self, arguments, timeout=30):
        result = subprocess.run(["gdbus", *arguments], env=self.env, capture_output=True,
                                text=True, timeout=timeout)
        if result.returncode != 0:
            raise Failure("gdbus " + " ".join(arguments) + ": " + result.stderr.strip())
        return result.stdout.strip()

    def gdbus_ok(self, arguments):
        try:
            self.gdbus(arguments)
            return True
        except Failure:
            return False

    def bus_names(self):
        out = self.gdbus(["call", "--session", "--dest", "org.freedesktop.DBus", "--object-path",
                          "/org/freedesktop/DBus", "--method", "org.freedesktop.DBus.ListNames"])
        return re.findall(r"'([^']+)'", out)


class Timer:
    """One run of the real program in the private desktop."""

    def __init__(self, desktop, binary, title_id):
        self.desktop = desktop
        self.title_id = title_id
        env = {"QT_QPA_PLATFORM": "offscreen"}
        self.process = desktop.start([binary, "-noresume", f"-id:{title_id}"], env=env,
                                     log=os.path.join(desktop.root, f"program-{title_id}.log"))
        self.bus_name = f"{MAIN_NAME}.pid{self.process.pid}"
        wait_for(f"{self.bus_name} on the bus", lambda: self.bus_name in desktop.bus_names(), 60)

    def command(self, command, argument=0):
        self.desktop.gdbus(["call", "--session", "--dest", self.bus_name, "--object-path",
                            OBJECT_PATH, "--method", f"{INTERFACE}.Command",
                            str(command), str(argument)])

    def query(self, query):
        out = self.desktop.gdbus(["call", "--session", "--dest", self.bus_name, "--object-path",
                                  OBJECT_PATH, "--method", f"{INTERFACE}.Query", str(query)])
        return int(re.search(r"uint32 (\d+)", out).group(1))

    def state(self):
        return {1: "idle", 2: "running", 3: "paused", 4: "suspended"}.get(self.query(1), "other")

    def value(self):
        return self.query(2)

    def ringing(self):
        return self.query(4) == 1

    def quit(self):
        self.desktop.stop(self.process)


TEXT_RE = re.compile(r"(\d+)\.(\d\d):(\d\d):(\d\d)")


def seconds_of(text):
    match = TEXT_RE.search(text or "")
    if not match:
        return None
    days, hours, minutes, seconds = (int(part) for part in match.groups())
    return ((days * 24 + hours) * 60 + minutes) * 60 + seconds
