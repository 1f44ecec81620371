#!/usr/bin/python3
"""Signs in as the demo organiser through the accessibility tree, against the Sheets emulator.

Run inside tools/a11y/atspi-session (it provides the display and the accessibility bus).
"""
import argparse, os, sys, time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "a11y"))
import pyatspi  # noqa: E402
from talvor_driver import DemoApp, find, name_of, press, role_of, showing, type_into, unnamed_controls, wait_for  # noqa: E402

from checks import Checks  # noqa: E402

check = Checks()


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--app", required=True)
    p.add_argument("--emulator", required=True)
    p.add_argument("--source", required=True)
    a = p.parse_args()

    demo = DemoApp(a.app, a.emulator, a.source)
    try:
        root = demo.root()
        check(root is not None, "the app joins the accessibility bus")
        if root is None:
            return
        login = wait_for(lambda: find(root, "Login"), 20, "the login screen")
        check(login is not None, "the login screen shows a \"Login\" button")
        if login is None:
            return
        # While the splash gives way both pages are in the tree; let the transition end.
        time.sleep(1.0)
        login = wait_for(lambda: find(root, "Login"), 20, "the login screen")
        username = find(root, "Username")
        # Qt gives a field in password mode no name of its own; its visible label "Password" is read
        # just before it.
        password = next((n for n in showing(root) if role_of(n) == "password text"), None)
        check(username is not None and username.getState().contains(pyatspi.STATE_EDITABLE),
              "the user-name field is named \"Username\"")
        check(password is not None and password.getState().contains(pyatspi.STATE_EDITABLE)
              and find(root, "Password", "label") is not None,
              "the password field is editable and labelled \"Password\"")
        check(find(root, "Review and Agree to Terms") is not None, "the terms link is readable")
        unnamed = unnamed_controls(root)
        check(not unnamed, f"every button has a name (unnamed: {unnamed})")
        if username is None or password is None:
            return
        type_into(username, "  admin ")
        type_into(password, "talvor-admin")
        press(login)
        inbox = wait_for(lambda: find(root, "Inbox"), 30, "the home with the Inbox tab")
        check(inbox is not None, "the organiser reaches the home with the \"Inbox\" tab")
        for tab in ("Home", "Map", "Contacts", "Settings"):
            check(find(root, tab) is not None, f"the tab \"{tab}\" is readable")
        check(wait_for(lambda: find(root, "Login") is None, 10, "the login screen to go"),
              "the login screen is gone")
    finally:
        demo.close()
        check.finish()


if __name__ == "__main__":
    main()
