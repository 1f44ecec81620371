#!/usr/bin/python3
"""Prints what a screen reader sees of the running app: the accessibility tree of the application
named APP (default "talvor"), showing items only. Run inside tools/a11y/atspi-session.

  dump-tree.py [--app NAME] [--wait SECONDS] [--press NAME]... [--type NAME=TEXT]...

--press performs the "press" action of the first showing item with that name (then waits 1 s);
--type sets the text of the first editable item with that name. Password fields are never printed.
"""
import argparse, sys, time

import pyatspi


def find_app(name, timeout):
    end = time.time() + timeout
    while time.time() < end:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == name:
                return app
        time.sleep(0.2)
    sys.exit(f"application {name!r} not on the accessibility bus")


def walk(node, depth=0):
    try:
        states = node.getState()
    except Exception:
        return
    if not states.contains(pyatspi.STATE_SHOWING) and depth > 1:
        return
    yield depth, node
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def describe(node):
    role = node.getRoleName()
    name = node.name or ""
    if role == "password text":
        name = name and "(hidden)"
    actions = []
    try:
        act = node.queryAction()
        actions = [act.getName(i) for i in range(act.nActions)]
    except NotImplementedError:
        pass
    return f"{role} {name!r}" + (f" actions={actions}" if actions else "")


def find(app, name, editable=False):
    for _, node in walk(app):
        if node.name == name and (not editable or node.getState().contains(pyatspi.STATE_EDITABLE)):
            return node
    return None


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--app", default="talvor")
    p.add_argument("--wait", type=float, default=5.0)
    p.add_argument("--press", action="append", default=[])
    p.add_argument("--type", action="append", default=[])
    p.add_argument("--quiet", action="store_true")
    a = p.parse_args()
    app = find_app(a.app, 30)
    time.sleep(a.wait)
    for item in a.type:
        name, text = item.split("=", 1)
        node = find(app, name, editable=True)
        if node is None:
            sys.exit(f"no editable item {name!r}")
        node.queryEditableText().setTextContents(text)
    for name in a.press:
        node = find(app, name)
        if node is None:
            sys.exit(f"no item {name!r} to press")
        act = node.queryAction()
        names = [act.getName(i) for i in range(act.nActions)]
        # Tabs and buttons list SetFocus as well; the press is what a screen reader's "activate" does.
        act.doAction(names.index("Press") if "Press" in names else 0)
        time.sleep(1.5)
    if not a.quiet:
        for depth, node in walk(app):
            print("  " * depth + describe(node))


if __name__ == "__main__":
    main()
