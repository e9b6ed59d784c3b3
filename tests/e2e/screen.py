"""Reading the app's accessibility tree through AT-SPI (pyatspi, the system python3).

Import after Desktop.start(): pyatspi finds the accessibility bus through DISPLAY and the session
bus in this process's environment.
"""

import time

import pyatspi
from gi.repository import GLib

from desktop import Failure, wait_until


def application(name="Tarvik"):
    def find():
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        return None
    return wait_until(find, 40, "the application %r on the accessibility bus" % name)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def walk(node, depth=0):
    """(depth, node) for node and everything under it, in tree order. The app changes its tree
    while it is read (a list refills its rows): a node that goes away meanwhile is left out."""
    yield depth, node
    try:
        children = [node.getChildAtIndex(i) for i in range(node.childCount)]
    except GLib.Error:
        return
    for child in children:
        if child is not None:
            yield from walk(child, depth + 1)


def matches(node, role, name, prefix, only_showing):
    try:
        return ((role is None or node.getRole() == role)
                and (name is None or node.name == name)
                and (prefix is None or (node.name or "").startswith(prefix))
                and (not only_showing or showing(node)))
    except GLib.Error:
        return False


def find_all(root, role=None, name=None, prefix=None, only_showing=True):
    return [node for _, node in walk(root)
            if matches(node, role, name, prefix, only_showing)]


def names(root, **what):
    """The non-empty names of the matching nodes that are still there once read."""
    found = []
    for node in find_all(root, **what):
        try:
            name = node.name
        except GLib.Error:
            continue
        if name:
            found.append(name)
    return found


def find(root, seconds=15, **what):
    """The first showing node that matches, waiting for it to appear."""
    def look():
        nodes = find_all(root, **what)
        return nodes[0] if nodes else None
    try:
        return wait_until(look, seconds, "an accessible %s" % what)
    except Failure:
        raise Failure("no accessible %s; the tree:\n%s" % (what, tree(root)))


def tree(root):
    lines = []
    for depth, node in walk(root):
        try:
            mark = "" if showing(node) else " (not showing)"
            lines.append("%s%s %r%s" % ("  " * depth, node.getRoleName(), node.name, mark))
        except GLib.Error:
            lines.append("%s(gone)" % ("  " * depth))
    return "\n".join(lines)


def centre(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width / 2, box.y + box.height / 2


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def press(node):
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i).lower() in ("press", "click", "activate"):
            actions.doAction(i)
            return
    raise Failure("%s %r has no press action" % (node.getRoleName(), node.name))


def settle(seconds=0.5):
    time.sleep(seconds)
