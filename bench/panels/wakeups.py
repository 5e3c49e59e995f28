#!/usr/bin/python3
"""What a panel client costs the program: the program's context switches
(all its threads; voluntary ones, when a thread waits and is woken, apart
from the involuntary ones, when the scheduler puts a running thread off the
CPU for another process) while it counts, with no client, with the GNOME Shell
indicator and with the Plasma widget attached, one phase after another in
one run on the same private buses. Also counts how often each client
changed its shown text. Run on demand; see bench/README.md.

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


def switches(pid):
    """(voluntary, involuntary) context switches of all the program's threads."""
    voluntary = involuntary = 0
    for status in glob.glob(f"/proc/{pid}/task/*/status"):
        try:
            with open(status) as lines:
                for line in lines:
                    if line.startswith("voluntary_ctxt_switches"):
                        voluntary += int(line.split()[1])
                    elif line.startswith("nonvoluntary_ctxt_switches"):
                        involuntary += int(line.split()[1])
        except OSError:
            pass
    return voluntary, involuntary


def measure(timer, seconds, reader=None):
    """Context switches of the program over the window, and how many times
    the reader's text changed in it (polled every 50 ms)."""
    voluntary, involuntary = switches(timer.process.pid)
    changes, last = 0, reader() if reader else None
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        time.sleep(0.05)
        if reader:
            text = reader()
            if text != last:
                changes, last = changes + 1, text
    voluntary_after, involuntary_after = switches(timer.process.pid)
    return voluntary_after - voluntary, involuntary_after - involuntary, changes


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
        heading = wait_for("the widget", lambda: atspi_reader.find(
            "plasmawindowed", lambda n: (n.name or "").startswith("Bench: ")), 60)
        time.sleep(2)
        rows.append(("Plasma widget", *measure(
            timer, seconds, lambda: atspi_reader.fresh_name(heading))))
        desktop.stop(widget)

        gnome_shell.install_extension(desktop, extension)
        shell = gnome_shell.start_shell(desktop)
        indicator = wait_for("the indicator", lambda: atspi_reader.find(
            "gnome-shell", lambda n: (n.name or "").startswith("Bench: ")), 60)
        time.sleep(2)
        rows.append(("GNOME Shell indicator", *measure(
            timer, seconds, lambda: atspi_reader.fresh_name(indicator))))
    finally:
        desktop.close()
    print(f"| client | voluntary switches in {seconds:.0f} s | vs no client "
          "| involuntary switches | shown text changes |")
    print("|---|---|---|---|---|")
    for name, voluntary, involuntary, changes in rows:
        ratio = voluntary / rows[0][1] if rows[0][1] else float("nan")
        shown = changes if name != "no client" else "–"
        print(f"| {name} | {voluntary} | {ratio:.2f} | {involuntary} | {shown} |")
    print(f"load average: {os.getloadavg()}")


if __name__ == "__main__":
    main()
