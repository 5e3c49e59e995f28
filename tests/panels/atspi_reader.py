"""Reads a desktop's accessibility tree with pyatspi, fresh on every read
(the cached names are dropped first, as no event loop runs here). Import
only after the test's private session bus is in os.environ."""
import time

import pyatspi
from gi.repository import GLib


def applications(name):
    desktop = pyatspi.Registry.getDesktop(0)
    found = []
    for index in range(desktop.childCount):
        try:
            app = desktop.getChildAtIndex(index)
            if app is not None and app.name == name:
                found.append(app)
        except GLib.Error:
            continue
    return found


def walk(node, depth=0, limit=40):
    if node is None or depth > limit:
        return
    yield node
    try:
        count = node.childCount
    except GLib.Error:
        return
    for index in range(count):
        try:
            child = node.getChildAtIndex(index)
        except GLib.Error:
            continue
        yield from walk(child, depth + 1, limit)


def fresh_name(node):
    try:
        node.clearCache()
        return node.name or ""
    except GLib.Error:
        return None


def showing(node):
    try:
        node.clearCache()
        return node.getState().contains(pyatspi.STATE_SHOWING)
    except GLib.Error:
        return False


def enabled(node):
    """Takes input (a button that is not greyed out)."""
    try:
        node.clearCache()
        return node.getState().contains(pyatspi.STATE_ENABLED)
    except GLib.Error:
        return False


def find(app_name, predicate):
    """The first object of the named application that the predicate takes."""
    for app in applications(app_name):
        app.clearCache()
        for node in walk(app):
            try:
                if predicate(node):
                    return node
            except GLib.Error:
                continue
    return None


def dump(app_name):
    lines = []
    for app in applications(app_name):
        for node in walk(app):
            try:
                actions = []
                try:
                    action = node.queryAction()
                    actions = [action.getName(i) for i in range(action.nActions)]
                except NotImplementedError:
                    pass
                lines.append(f"{node.getRoleName()} | {node.name!r} | showing={showing(node)} | {actions}")
            except GLib.Error:
                continue
    return "\n".join(lines)


def do_action(node, name=None):
    action = node.queryAction()
    for index in range(action.nActions):
        if name is None or action.getName(index) == name:
            return action.doAction(index)
    raise RuntimeError(f"no action {name} on {node.name!r}")


def pause(seconds):
    time.sleep(seconds)
