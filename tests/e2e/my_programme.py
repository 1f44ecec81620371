#!/usr/bin/python3
"""A participant builds their own programme through the accessibility tree, as a screen-reader user
does, at a tablet's size and with the app's clock on the second morning of the congress: sees what
runs now and next, stars two workshops that run at the same time, hears that they overlap, and
switches to "My programme", which lists just those two.

Run inside tools/a11y/atspi-session (it provides the display and the accessibility bus).
"""
import argparse, json, os, shutil, sys, tempfile, time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "a11y"))
import pyatspi  # noqa: E402
from talvor_driver import DemoApp, find, find_all, press, role_of, wait_for  # noqa: E402

from checks import Checks  # noqa: E402

check = Checks()
FIRST = "Workshop: Data visualisation"
SECOND = "Workshop: Grant applications"


def star_of(root, name):
    return next((n for n in find_all(root, name) if role_of(n) in ("check box", "toggle button")), None)


def is_checked(node):
    return node is not None and node.getState().contains(pyatspi.STATE_CHECKED)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--app", required=True)
    p.add_argument("--emulator", required=True)
    p.add_argument("--source", required=True)
    a = p.parse_args()

    # A fresh home: no Downloads, no Documents.
    home = tempfile.mkdtemp(prefix="talvor-home-")
    demo = DemoApp(a.app, a.emulator, a.source, signed_in="leila", size="800x1280",
                   env={"TALVOR_NOW": "2025-08-28T10:40", "HOME": home,
                        "XDG_CONFIG_HOME": os.path.join(home, ".config"),
                        "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
                        # No program to open files with: "Open" is answered the same on every machine.
                        "PATH": os.path.join(home, "no-programs")})
    try:
        root = demo.root()
        if not check(root is not None, "the app joins the accessibility bus"):
            return
        check(wait_for(lambda: find(root, "Opening ceremony"), 30) is not None, "the schedule opens on day 1")
        check(wait_for(lambda: find(root, "Now: Coffee break, Day 2, 10:30 - 11:00"), 10) is not None,
              "the strip says what runs now on the congress's second morning")
        check(find(root, f"Next: {FIRST} and 1 more, Day 2, 11:00 - 12:30") is not None,
              "and what starts next")

        press(find(root, "Day 2, 28 Aug"))
        first = wait_for(lambda: star_of(root, FIRST), 10)
        if not check(first is not None, "each card of day 2 has a star named after its event"):
            return
        check(not is_checked(first), "not starred at first")
        press(first)
        check(wait_for(lambda: is_checked(star_of(root, FIRST)), 10), f"\"{FIRST}\" is starred")
        press(star_of(root, SECOND))
        check(wait_for(lambda: is_checked(star_of(root, SECOND)), 10), f"\"{SECOND}\" is starred")
        message = f"Overlaps with {FIRST} (11:00 - 12:30)"
        check(wait_for(lambda: find(root, message), 5) is not None, f"the message says \"{message}\"")
        check(wait_for(lambda: len(find_all(root, "Overlaps")) == 2, 5), "both cards are marked as overlapping")

        switch = find(root, "My programme")
        if not check(switch is not None, "the page has a \"My programme\" switch"):
            return
        press(switch)
        check(wait_for(lambda: star_of(root, "Coffee break") is None, 10) and
              star_of(root, "Plenary: Science and society") is None, "\"My programme\" leaves out the events not starred")
        check(star_of(root, FIRST) is not None and star_of(root, SECOND) is not None, "and lists the two starred ones")

        with open(os.path.join(demo.work, "data", "preferences.json")) as f:
            stored = json.load(f).get("favourite_events")
        check(stored == ["1756281613017", "1756281614017"], f"the device keeps them under \"favourite_events\" ({stored})")

        # "Add to calendar" on a fresh home: no file dialog, the file in Downloads, a message that
        # says so and offers to open it.
        press(find(root, "Add to calendar"))
        saved = "Saved to Downloads/TALVOR-2025-my-programme.ics"
        check(wait_for(lambda: find(root, saved), 10) is not None, f"the message says \"{saved}\"")
        action = find(root, "Open", "push button")
        check(action is not None, "with an \"Open\" action")
        check(find_all(root, None, "file chooser") == [] and find(root, "Save") is None, "and no file dialog opens")
        path = os.path.join(home, "Downloads", "TALVOR-2025-my-programme.ics")
        check(os.path.isfile(path) and open(path).read().startswith("BEGIN:VCALENDAR"),
              "the calendar is in the new Downloads folder")
        if action is not None:
            press(action)
            check(wait_for(lambda: find(root, "No app on this device could open TALVOR-2025-my-programme.ics"), 10),
                  "\"Open\" hands the file to the system, which says when nothing can open it")
    finally:
        demo.close()
        shutil.rmtree(home, ignore_errors=True)
        check.finish()


if __name__ == "__main__":
    main()
