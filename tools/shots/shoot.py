#!/usr/bin/python3
"""The steps of tools/shots/shoot (see there), run inside tools/a11y/atspi-session."""
import argparse, os, sys, time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "a11y"))
import talvor_driver as drive  # noqa: E402


def print_tree(root):
    for node in drive.showing(root):
        role = drive.role_of(node)
        if role == "password text":
            print(f"{role}: (hidden)")
            continue
        print(f"{role}: {drive.name_of(node)!r}")


CONTROLS = ("push button", "toggle button", "check box", "radio button", "combo box", "page tab", "list item",
            "menu item")


def pressable(root, name):
    """The first showing control of that name (a card's star, not the card's title), else any item."""
    named = drive.find_all(root, name)
    return next((n for n in named if drive.role_of(n) in CONTROLS), named[0] if named else None)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--app", required=True)
    p.add_argument("--emulator", required=True)
    p.add_argument("--source", required=True)
    p.add_argument("--size", default="412x915")
    p.add_argument("--user")
    p.add_argument("--lang", choices=["en", "fr", "ar"])
    p.add_argument("steps", nargs="*")
    a = p.parse_args()
    prefs = {"app_language": a.lang} if a.lang else None
    app = drive.DemoApp(a.app, a.emulator, a.source, signed_in=a.user, size=a.size, preferences=prefs)
    try:
        root = app.root()
        if root is None:
            sys.exit("the app did not join the accessibility bus")
        time.sleep(1.5)
        for step in a.steps:
            kind, _, arg = step.partition(":")
            if kind == "wait":
                time.sleep(float(arg))
            elif kind == "press":
                node = drive.wait_for(lambda: pressable(root, arg), 10)
                if node is None:
                    sys.exit(f"nothing showing is named {arg!r}")
                drive.press(node)
                time.sleep(0.8)
            elif kind == "action":
                name, _, action = arg.partition("=")
                node = drive.wait_for(lambda: drive.find(root, name), 10)
                if node is None or not drive.do_action(node, action):
                    sys.exit(f"no action {action!r} on {name!r}")
                time.sleep(0.8)
            elif kind == "type":
                name, _, text = arg.partition("=")
                node = drive.wait_for(lambda: drive.find(root, name), 10)
                if node is None:
                    sys.exit(f"no field named {name!r}")
                drive.type_into(node, text)
            elif kind == "key":
                drive.key(arg, app.process.pid)
                time.sleep(0.3)
            elif kind == "shot":
                drive.screenshot(arg)
                print(f"saved {arg}")
            elif kind == "offline":
                # The network gone: the emulator stops, the app stays.
                app.emulator.terminate()
                app.emulator.wait()
            elif kind == "tree":
                print_tree(root)
            else:
                sys.exit(f"unknown step {step!r}")
    finally:
        app.close()


if __name__ == "__main__":
    main()
