#!/usr/bin/python3
"""What a screen reader may press: nothing behind an open modal dialog, and no disabled control.

A failed sign-in's "Login Failed" covers the login screen: pressing "Login" behind it through the
accessibility tree must not stack a second dialog. After "Skip" in the word scramble its "Submit"
is drawn greyed, and the tree says it is not enabled.

Run inside tools/a11y/atspi-session (it provides the display and the accessibility bus).
"""
import argparse, os, sys, time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "a11y"))
import pyatspi  # noqa: E402
from talvor_driver import DemoApp, find, find_all, press, role_of, showing, type_into, wait_for  # noqa: E402

from checks import Checks  # noqa: E402

check = Checks()


def enabled(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_ENABLED) and states.contains(pyatspi.STATE_SENSITIVE)


def actions(node):
    action = node.queryAction()
    return [action.getName(i) for i in range(action.nActions)]


def try_press(node):
    """Presses as a screen reader would; an item without an action refuses."""
    try:
        press(node)
    except Exception as error:  # noqa: BLE001 - the bus refuses an action the item does not have
        print(f"     (the press was refused: {error})")


def login_failed(root):
    return [n for n in find_all(root, "Login Failed") if role_of(n) == "dialog"]


def behind_a_modal(a):
    demo = DemoApp(a.app, a.emulator, a.source)
    try:
        root = demo.root()
        if not check(root is not None, "the app joins the accessibility bus"):
            return
        wait_for(lambda: find(root, "Login"), 20, "the login screen")
        time.sleep(1.0)
        login = wait_for(lambda: find(root, "Login"), 20, "the login screen")
        username = find(root, "Username")
        password = next((n for n in showing(root) if role_of(n) == "password text"), None)
        if not check(login is not None and username is not None and password is not None, "the login form shows"):
            return
        check(enabled(login), "\"Login\" is enabled while nothing covers it")
        type_into(username, "leila")
        type_into(password, "not-her-password")
        press(login)
        check(wait_for(lambda: login_failed(root), 30, "\"Login Failed\""), "a wrong password shows \"Login Failed\"")
        time.sleep(0.5)
        check(not actions(login), f"\"Login\" behind the dialog offers no action (offers {actions(login)})")
        try_press(login)
        time.sleep(2.0)
        check(len(login_failed(root)) == 1, f"pressing \"Login\" behind it stacks no second dialog "
                                            f"({len(login_failed(root))} open)")
        again = wait_for(lambda: find(root, "Try Again"), 5, "\"Try Again\"")
        check(again is not None and enabled(again) and actions(again), "the dialog's own \"Try Again\" can be pressed")
        if again is not None:
            press(again)
        check(wait_for(lambda: not login_failed(root), 10, "the dialog to close"), "\"Try Again\" closes the dialog")
        check(wait_for(lambda: actions(login), 5, "\"Login\" pressable again"), "\"Login\" can be pressed again")
    finally:
        demo.close()


def disabled_after_skip(a):
    demo = DemoApp(a.app, a.emulator, a.source, signed_in="leila", env={"TALVOR_OPEN_SCREEN": "WordScramble"})
    try:
        root = demo.root()
        if not check(root is not None, "the app joins the accessibility bus"):
            return
        start = wait_for(lambda: find(root, "Start Game"), 30, "the word scramble")
        if not check(start is not None, "the word scramble opens on \"Start Game\""):
            return
        press(start)
        skip = wait_for(lambda: find(root, "Skip"), 10, "the first word")
        submit = find(root, "Submit")
        if not check(skip is not None and submit is not None, "the word scramble shows \"Submit\" and \"Skip\""):
            return
        check(enabled(submit), "\"Submit\" is enabled before a move")
        press(skip)
        check(wait_for(lambda: not enabled(submit), 5, "\"Submit\" disabled"),
              "after \"Skip\" the tree reports \"Submit\" not enabled")
        check(not actions(submit), f"the disabled \"Submit\" offers no action (offers {actions(submit)})")
    finally:
        demo.close()


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--app", required=True)
    p.add_argument("--emulator", required=True)
    p.add_argument("--source", required=True)
    a = p.parse_args()
    try:
        behind_a_modal(a)
        disabled_after_skip(a)
    finally:
        check.finish()


if __name__ == "__main__":
    main()
