#!/usr/bin/python3
"""Reads a running program's accessibility tree over AT-SPI, as a screen
reader does, and prints what it finds as JSON lines.

  atspi_probe.py tree PID             every object: role, name, description, text, actions
  atspi_probe.py press PID NAME       runs the first action of the object named NAME
  atspi_probe.py watch PID SECONDS [NAME]
                                      prints the name, description and text events the
                                      program raises within SECONDS; with NAME, first
                                      runs that object's action once listening

Exit status: 0 done, 2 the program or the object was not found, 1 any other
failure (no AT-SPI bus, pyatspi missing).
"""
import json
import sys
import time

import pyatspi
from gi.repository import GLib

FIND_TIMEOUT_S = 30


def find_app(pid):
    deadline = time.monotonic() + FIND_TIMEOUT_S
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except GLib.Error:
                continue
        time.sleep(0.2)
    return None


def walk(node):
    yield node
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            yield from walk(child)


def describe(node):
    entry = {"role": node.getRoleName(), "name": node.name or "",
             "description": node.description or "",
             "showing": node.getState().contains(pyatspi.STATE_SHOWING)}
    try:
        text = node.queryText()
        entry["text"] = text.getText(0, -1)
    except NotImplementedError:
        pass
    try:
        value = node.queryValue()
        entry["value"] = value.currentValue
        entry["maximum"] = value.maximumValue
    except NotImplementedError:
        pass
    try:
        action = node.queryAction()
        entry["actions"] = [action.getName(i) for i in range(action.nActions)]
    except NotImplementedError:
        pass
    return entry


def find_named(app, name):
    for node in walk(app):
        if node.name == name:
            return node
    return None


def run_action(app, name):
    node = find_named(app, name)
    if node is None:
        return False
    action = node.queryAction()
    return action.doAction(0)


def watch(app, pid, seconds, name):
    events = []
    kinds = ["object:property-change:accessible-name",
             "object:property-change:accessible-description",
             "object:text-changed"]

    def listener(event):
        try:
            if event.source.get_process_id() != pid:
                return
            events.append({"type": event.type, "role": event.source.getRoleName(),
                           "name": event.source.name or "",
                           "at": round(time.monotonic() - started, 2)})
        except GLib.Error:
            pass

    for kind in kinds:
        pyatspi.Registry.registerEventListener(listener, kind)
    started = time.monotonic()
    ok = [True]
    if name:
        def press():
            ok[0] = run_action(app, name)
            return False
        GLib.timeout_add(500, press)
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    for event in events:
        print(json.dumps(event))
    return ok[0]


def main(argv):
    if len(argv) < 3 or argv[1] not in ("tree", "press", "watch"):
        print(__doc__, file=sys.stderr)
        return 1
    pid = int(argv[2])
    app = find_app(pid)
    if app is None:
        print(f"no accessible application with process id {pid}", file=sys.stderr)
        return 2
    if argv[1] == "tree":
        for node in walk(app):
            print(json.dumps(describe(node)))
        return 0
    if argv[1] == "press":
        return 0 if run_action(app, argv[3]) else 2
    name = argv[4] if len(argv) > 4 else None
    return 0 if watch(app, pid, float(argv[3]), name) else 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
