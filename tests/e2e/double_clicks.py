#!/usr/bin/python3
"""A double click on every form's action counts once: two real clicks 80 ms apart (as a quick finger or
an impatient mouse gives them) on the button's place on the screen, found through the accessibility
tree. An organiser signs in, adds an event, a notification, a guide item and a contact, and sends a
feedback and a complaint; afterwards each is counted where it was written.

Run inside tools/a11y/atspi-session (it provides the display and the accessibility bus).
"""
import argparse, json, os, subprocess, sys, time, urllib.parse

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "a11y"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from checks import Checks  # noqa: E402
from talvor_driver import DemoApp, find, find_all, name_of, press, role_of, showing, type_into, wait_for  # noqa: E402

SPREADSHEET = "1TALVOR2025demoSpreadsheetForTheLocalEmulator"

check = Checks()


def rows(demo, title):
    query = urllib.parse.urlencode({"spreadsheetId": SPREADSHEET, "title": title})
    return json.loads(demo.control("/__emulator/sheet?" + query)).get("values", [])


def count(demo, title, column, text):
    return sum(1 for r in rows(demo, title)[1:] if len(r) > column and str(r[column]) == text)


def double_click(node):
    """Two real clicks 80 ms apart at the middle of the node, through the X server."""
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2),
                    "click", "--repeat", "2", "--delay", "80", "1"], check=True)


def button(root, name):
    return wait_for(lambda: next((n for n in find_all(root, name) if role_of(n) == "push button"), None), 10)


def seen_within(root, texts, seconds):
    """The texts among `texts` that showed at some moment within the next seconds."""
    seen = set()
    end = time.time() + seconds
    while time.time() < end:
        for node in showing(root):
            if name_of(node) in texts:
                seen.add(name_of(node))
        time.sleep(0.05)
    return seen


def field(root, name):
    return wait_for(lambda: next((n for n in find_all(root, name) if role_of(n) in ("text", "entry", "password text")),
                                 None), 10)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--app", required=True)
    p.add_argument("--emulator", required=True)
    p.add_argument("--source", required=True)
    a = p.parse_args()

    demo = DemoApp(a.app, a.emulator, a.source, size="412x915")
    try:
        root = demo.root()
        if not check(root is not None, "the app joins the accessibility bus"):
            return

        # ---- login: a wrong password, then the right one ----
        login = wait_for(lambda: find(root, "Login", "push button"), 20)
        if not check(login is not None, "the login screen opens"):
            return
        time.sleep(1.0)
        type_into(find(root, "Username"), "admin")
        password = next(n for n in showing(root) if role_of(n) == "password text")
        type_into(password, "wrong")
        demo.control("/__emulator/stats/reset", {})
        double_click(login)
        failed = wait_for(lambda: find(root, "Login Failed"), 10)
        check(failed is not None, "a double click on \"Login\" with a wrong password says \"Login Failed\"")
        time.sleep(1.0)
        dialogs = find_all(root, "Login Failed", "dialog")
        check(len(dialogs) == 1, f"once, and it stays open for the user to read ({len(dialogs)} shown)")
        published = json.loads(demo.control("/__emulator/stats"))["byEndpoint"].get("csv.published", 0)
        check(published == 1, f"the directory was read once ({published})")
        again = wait_for(lambda: find(root, "Try Again", "push button"), 5)
        if again is not None:
            press(again)
        check(wait_for(lambda: find(root, "Login Failed") is None, 5), "the failure dialog closes")
        type_into(password, "")
        subprocess.run(["xdotool", "key", "ctrl+a", "BackSpace"], check=True)
        type_into(password, "talvor-admin")
        demo.control("/__emulator/stats/reset", {})
        double_click(find(root, "Login", "push button"))
        add_event = wait_for(lambda: find(root, "Add event"), 30)
        if not check(add_event is not None, "a double click on \"Login\" with the right password opens the home"):
            return
        time.sleep(1.0)
        published = json.loads(demo.control("/__emulator/stats"))["byEndpoint"].get("csv.published", 0)
        check(published == 1, f"the directory was read once ({published})")
        check(find(root, "Login Failed") is None, "and no failure is shown")

        # ---- the event ----
        press(add_event)
        type_into(field(root, "Event Name"), "Double tea")
        type_into(field(root, "Time"), "07:00 - 07:30")
        double_click(button(root, "Add"))
        check(wait_for(lambda: find(root, "Event added successfully"), 20) is not None, "\"Event added successfully\"")
        time.sleep(1.5)
        n = count(demo, "schedule", 1, "Double tea")
        check(n == 1, f"a double click on \"Add\" adds the event once ({n} rows)")
        check(find(root, "Add New Event") is None, "and the dialog is closed, not opened again")

        # ---- the notification ----
        press(find(root, "Notifications"))
        post = wait_for(lambda: find(root, "Add Notification"), 20)
        if not check(post is not None, "the notifications screen offers \"Add Notification\""):
            return
        press(post)
        type_into(field(root, "Title"), "Double notice")
        double_click(button(root, "Add"))
        check(wait_for(lambda: find(root, "Double notice"), 20) is not None, "the notification is listed")
        time.sleep(1.5)
        n = count(demo, "notifications", 0, "Double notice")
        check(n == 1, f"a double click on \"Add\" posts the notification once ({n} rows)")
        check(len(find_all(root, "Double notice")) == 1, "and lists it once")
        press(find(root, "Back"))

        # ---- the guide item ----
        guide = wait_for(lambda: find(root, "Tunisia Guide"), 10)
        if not check(guide is not None, "the schedule's header offers the guide"):
            return
        press(guide)
        add_item = wait_for(lambda: find(root, "Add guide item"), 20)
        if not check(add_item is not None, "the organiser's guide offers \"Add guide item\""):
            return
        press(add_item)
        # The dialog opens with the focus in its first field (the category): let it finish opening
        # before putting the focus in "Title".
        time.sleep(0.6)
        type_into(field(root, "Title"), "Double mint")
        type_into(field(root, "Description"), "Served twice?")
        double_click(button(root, "Add"))
        check(wait_for(lambda: find(root, "Item added successfully"), 20) is not None, "\"Item added successfully\"")
        time.sleep(1.5)
        n = count(demo, "guide", 2, "Double mint")
        check(n == 1, f"a double click on \"Add\" adds the guide item once ({n} rows)")
        press(find(root, "Back"))

        # ---- the contact ----
        press(wait_for(lambda: find(root, "Contacts"), 10))
        add_contact = wait_for(lambda: find(root, "Add contact"), 10)
        if not check(add_contact is not None, "the contacts tab has an add button"):
            return
        press(add_contact)
        type_into(field(root, "Name"), "Double Contact")
        double_click(button(root, "Add"))
        check(wait_for(lambda: find(root, "Add New Contact") is None, 10), "\"Add\" closes the contact dialog")
        time.sleep(1.5)
        stored = json.load(open(os.path.join(demo.work, "data", "preferences.json")))
        contacts = json.loads(stored.get("contacts", "[]"))
        n = sum(1 for c in contacts if c.get("name") == "Double Contact")
        check(n == 1, f"a double click on \"Add\" adds the contact once ({n} stored)")
        check(find(root, "Add New Contact") is None, "and the dialog is not opened again")

        # ---- feedback and complaint ----
        press(find(root, "Settings"))
        send = wait_for(lambda: find(root, "Send Feedback"), 10)
        if not check(send is not None, "the settings tab offers \"Send Feedback\""):
            return
        press(send)
        box = wait_for(lambda: next((n for n in showing(root) if role_of(n) in ("text", "entry")), None), 10)
        type_into(box, "Twice the tea")
        double_click(button(root, "Submit"))
        seen = seen_within(root, {"Thank you for your feedback!", "Please enter your feedback"}, 2.5)
        check("Thank you for your feedback!" in seen, "\"Thank you for your feedback!\"")
        check("Please enter your feedback" not in seen, "and no false \"Please enter your feedback\"")
        n = count(demo, "feedback", 1, "Twice the tea")
        check(n == 1, f"a double click on \"Submit\" sends the feedback once ({n} rows)")

        press(wait_for(lambda: find(root, "Submit Complaint"), 10))
        type_into(field(root, "Complaint Title"), "Double complaint")
        boxes = wait_for(lambda: [n for n in showing(root) if role_of(n) in ("text", "entry")
                                  and name_of(n) != "Complaint Title"], 10)
        type_into(boxes[-1], "Sent twice?")
        double_click(button(root, "Submit"))
        seen = seen_within(root, {"Complaint submitted successfully!", "Please fill in all fields"}, 2.5)
        check("Complaint submitted successfully!" in seen, "\"Complaint submitted successfully!\"")
        check("Please fill in all fields" not in seen, "and no false \"Please fill in all fields\"")
        n = count(demo, "complaints", 2, "Double complaint")
        check(n == 1, f"a double click on \"Submit\" sends the complaint once ({n} rows)")
    finally:
        demo.close()
        check.finish()


if __name__ == "__main__":
    main()
