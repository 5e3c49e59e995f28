#!/usr/bin/python3
"""What a panel client costs the program: the program's context switches
(all its threads; voluntary ones, when a thread waits and is woken, apart
from the involuntary ones, when the scheduler puts a running thread off the
CPU for another process) while it counts, with no client, with the GNOME Shell
indicator and with the Plasma widget attached, one phase after another in
one run on the same private buses. Also counts how often each client
changed its shown text, from the accessibility bus's name-change events
(nothing polls the client while it is measured), and prints each thread's
switches. Run on demand; see bench/README.md.

Usage: wakeups.py PROGRAM EXTENSION_DIR PLASMA_PACKAGE_DIR [SECONDS]"""
import glob
import os
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tests", "panels"))
sys.path.insert(0, os.path.join(ROOT, "gnome-shell", "tests"))
sys.path.insert(0, os.path.join(ROOT, "plasma", "tests"))

from panel_desktop import PrivateDesktop, Timer, wait_for  # noqa: E402

# WAKEUPS_TRACE=1: each name change on standard error, with its moment.
TRACE = os.environ.get("WAKEUPS_TRACE") == "1"


def thread_switches(pid):
    """{thread name and id: (voluntary, involuntary)} for the program's threads."""
    counts = {}
    for status in glob.glob(f"/proc/{pid}/task/*/status"):
        name, voluntary, involuntary = "?", 0, 0
        try:
            with open(status) as lines:
                for line in lines:
                    if line.startswith("Name:"):
                        name = line.split(None, 1)[1].strip()
                    elif line.startswith("voluntary_ctxt_switches"):
                        voluntary = int(line.split()[1])
                    elif line.startswith("nonvoluntary_ctxt_switches"):
                        involuntary = int(line.split()[1])
        except OSError:
            continue
        counts[f"{name} ({status.split('/')[4]})"] = (voluntary, involuntary)
    return counts


def name_changes(app_name, prefix, seconds):
    """Listens for the seconds to the accessibility bus's name changes of
    the client's objects whose name starts with prefix: how many times the
    shown text changed (transient names count too). Events, not polling:
    the benchmark asks the client nothing while it measures, so the client
    repaints only when its count moves."""
    import atspi_reader
    import pyatspi
    from gi.repository import GLib

    state = {"last": None, "changes": 0, "events": 0}

    def changed(event):
        try:
            if event.host_application.name != app_name:
                return
        except GLib.Error:
            return
        # GNOME Shell's events carry the new name; Qt's only the object.
        text = event.any_data if isinstance(event.any_data, str) else atspi_reader.fresh_name(event.source)
        if not (text or "").startswith(prefix):
            return
        if TRACE:
            print(f"{time.monotonic():.3f} {app_name} {text!r}", file=sys.stderr)
        state["events"] += 1
        if text != state["last"]:
            state["changes"] += 1 if state["last"] is not None else 0
            state["last"] = text

    kind = "object:property-change:accessible-name"
    pyatspi.Registry.registerEventListener(changed, kind)
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(changed, kind)
    return state["changes"]


def measure(timer, seconds, client=None):
    """The program's context switches over the window, by thread, and how
    many times the client's shown text changed in it."""
    before = thread_switches(timer.process.pid)
    if client:
        changes = name_changes(*client, seconds)
    else:
        time.sleep(seconds)
        changes = None
    after = thread_switches(timer.process.pid)
    threads = {name: (after[name][0] - before.get(name, (0, 0))[0],
                      after[name][1] - before.get(name, (0, 0))[1]) for name in after}
    voluntary = sum(v for v, _ in threads.values())
    involuntary = sum(i for _, i in threads.values())
    return voluntary, involuntary, changes, threads


def main():
    binary, extension, package = sys.argv[1:4]
    seconds = float(sys.argv[4]) if len(sys.argv) > 4 else 30
    desktop = PrivateDesktop()
    rows = []
    try:
        desktop.start_buses()
        os.environ.clear()
        os.environ.update(desktop.env)
        import atspi_reader
        import gnome_shell
        import plasma_widget

        timer = Timer(desktop, binary, "Bench")
        timer.command(7, 600)
        time.sleep(2)
        rows.append(("no client", *measure(timer, seconds)))

        plasma_widget.install_widget(desktop, package)
        widget = plasma_widget.start_widget(desktop)
        wait_for("the widget", lambda: atspi_reader.find(
            "plasmawindowed", lambda n: (n.name or "").startswith("Bench: ")), 60)
        time.sleep(2)
        rows.append(("Plasma widget", *measure(timer, seconds, ("plasmawindowed", "Bench: "))))
        desktop.stop(widget)

        gnome_shell.install_extension(desktop, extension)
        shell = gnome_shell.start_shell(desktop)
        wait_for("the indicator", lambda: atspi_reader.find(
            "gnome-shell", lambda n: (n.name or "").startswith("Bench: ")), 60)
        time.sleep(2)
        rows.append(("GNOME Shell indicator", *measure(timer, seconds, ("gnome-shell", "Bench: "))))
    finally:
        desktop.close()
    print(f"| client | voluntary switches in {seconds:.0f} s | vs no client "
          "| involuntary switches | shown text changes |")
    print("|---|---|---|---|---|")
    for name, voluntary, involuntary, changes, _ in rows:
        ratio = voluntary / rows[0][1] if rows[0][1] else float("nan")
        shown = changes if changes is not None else "–"
        print(f"| {name} | {voluntary} | {ratio:.2f} | {involuntary} | {shown} |")
    print(f"load average: {os.getloadavg()}")
    print("\nBy thread (voluntary / involuntary):")
    for name, *_, threads in rows:
        busy = {thread: counts for thread, counts in threads.items() if any(counts)}
        print(f"  {name}: " + ", ".join(f"{thread} {v}/{i}" for thread, (v, i) in sorted(busy.items())))


if __name__ == "__main__":
    main()
