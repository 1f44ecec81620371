#!/usr/bin/python3
"""The organiser edits the programme through the accessibility tree, as a screen-reader user does:
signs in, adds an event and finds it under its day, posts a notification, then deletes both.
Everything goes to the Sheets emulator with the demo congress.

Run inside tools/a11y/atspi-session (it provides the display and the accessibility bus).
"""
import argparse, json, os, sys, time, urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "a11y"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from checks import Checks  # noqa: E402
from talvor_driver import DemoApp, find, find_all, press, role_of, showing, type_into, wait_for  # noqa: E402

EVENT = "Early mint tea"
NOTICE = "Terrace open"

check = Checks()


def rows(demo, title):
    query = urllib.parse.urlencode({"spreadsheetId": "1TALVOR2025demoSpreadsheetForTheLocalEmulator", "title": title})
    return json.loads(demo.control("/__emulator/sheet?" + query)).get("values", [])


def cell_texts(demo, title, column):
    return [str(r[column]) for r in rows(demo, title)[1:] if len(r) > column]


def choose(root, box, choice):
    """Opens a drop-down and presses one of its choices, as a screen reader does."""
    press(box)
    item = wait_for(lambda: next((n for n in find_all(root, choice) if role_of(n) != "combo box"), None), 10)
    if item is None:
        return False
    press(item)
    time.sleep(0.5)
    return True


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--app", required=True)
    p.add_argument("--emulator", required=True)
    p.add_argument("--source", required=True)
    a = p.parse_args()

    demo = DemoApp(a.app, a.emulator, a.source)
    try:
        root = demo.root()
        if not check(root is not None, "the app joins the accessibility bus"):
            return
        login = wait_for(lambda: find(root, "Login"), 20)
        if not check(login is not None, "the login screen opens"):
            return
        time.sleep(1.0)
        type_into(find(root, "Username"), "admin")
        type_into(next(n for n in showing(root) if role_of(n) == "password text"), "talvor-admin")
        press(find(root, "Login"))

        # ---- the event ----
        add = wait_for(lambda: find(root, "Add event"), 30)
        if not check(add is not None, "the organiser's schedule offers \"Add event\""):
            return
        check(wait_for(lambda: find(root, "Opening ceremony"), 20) is not None, "day 1 of the demo programme is listed")
        press(add)
        name = wait_for(lambda: find(root, "Event Name"), 10)
        if not check(name is not None, "the \"Add New Event\" dialog asks for the event's name"):
            return
        type_into(name, EVENT)
        type_into(find(root, "Time"), "07:00 - 07:30")
        check(choose(root, find(root, "Day", "combo box"), "Day 3 (29 Aug)"), "the day is chosen from its drop-down")
        check(choose(root, find(root, "Type", "combo box"), "Food"), "the type is chosen from its drop-down")
        press(find(root, "Add", "push button"))
        check(wait_for(lambda: find(root, "Event added successfully"), 20) is not None, "\"Event added successfully\"")
        check(EVENT in cell_texts(demo, "schedule", 1), "the event is a row of the schedule worksheet")
        row = next(r for r in rows(demo, "schedule") if len(r) > 1 and r[1] == EVENT)
        check([str(c) for c in row[3:6]] == ["food", "07:00 - 07:30", "3"], f"with type, time and day ({row[3:6]})")
        check(find(root, EVENT) is None, "it is not listed under day 1 (which starts at 08:00)")
        press(find(root, "Day 3, 29 Aug"))
        check(wait_for(lambda: find(root, EVENT), 10) is not None, "it is listed under day 3")

        # ---- the notification ----
        press(find(root, "Notifications"))
        post = wait_for(lambda: find(root, "Add Notification"), 20)
        if not check(post is not None, "the notifications screen offers \"Add Notification\""):
            return
        check(wait_for(lambda: find(root, "Room change"), 10) is not None, "the demo notifications are listed")
        press(post)
        title = wait_for(lambda: find(root, "Title"), 10)
        if not check(title is not None, "the \"Add Notification\" dialog asks for a title"):
            return
        type_into(title, NOTICE)
        type_into(find(root, "Message"), "Mint tea is served on the terrace from 07:00.")
        check(choose(root, find(root, "Type", "combo box"), "Reminder"), "the notification's type is chosen")
        press(find(root, "Add", "push button"))
        check(wait_for(lambda: find(root, NOTICE), 20) is not None, "the notification is listed, newest first")
        check(NOTICE in cell_texts(demo, "notifications", 0), "it is a row of the notifications worksheet")
        identifier = next(str(r[3]) for r in rows(demo, "notifications") if r and r[0] == NOTICE)
        check(identifier.isdigit() and len(identifier) == 5, f"with a five-digit identifier ({identifier})")

        delete_notice = find(root, f"Delete notification {NOTICE}")
        check(delete_notice is not None, "its card has a delete button")
        press(delete_notice)
        check(wait_for(lambda: find(root, NOTICE) is None, 20), "the notification is gone from the list")
        check(NOTICE not in cell_texts(demo, "notifications", 0), "and from the worksheet")
        check("Room change" in cell_texts(demo, "notifications", 0), "the other notifications stay")

        # ---- back to the schedule, the event goes ----
        press(find(root, "Back"))
        delete_event = wait_for(lambda: find(root, f"Delete {EVENT}"), 20)
        if not delete_event:
            press(wait_for(lambda: find(root, "Day 3, 29 Aug"), 10))
            delete_event = wait_for(lambda: find(root, f"Delete {EVENT}"), 10)
        if not check(delete_event is not None, "the event's card has a delete button"):
            return
        press(delete_event)
        check(wait_for(lambda: EVENT not in cell_texts(demo, "schedule", 1), 20), "the event is gone from the worksheet")
        check(wait_for(lambda: find(root, EVENT) is None, 20), "and from the day's list")
    finally:
        demo.close()
        check.finish()


if __name__ == "__main__":
    main()
