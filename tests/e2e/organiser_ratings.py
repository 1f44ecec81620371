#!/usr/bin/python3
"""The organiser moves a session and reads its ratings; a participant on another device sees it moved
and rates it. Two app processes against one Sheets emulator with the demo congress, both operated
through the accessibility tree as a screen-reader user does: device A, the organiser, edits the
workshop's time in place; device B, a participant who starred it, finds it marked "Changed" and told
"Moved", opens its page and rates it; device A then finds the rating in the Inbox's "Ratings".

Run inside tools/a11y/atspi-session (it provides the display and the accessibility bus).
"""
import argparse, json, os, shutil, subprocess, sys, tempfile, time, urllib.parse

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "a11y"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from checks import Checks  # noqa: E402
from talvor_driver import DemoApp, find, focus_window, key, press, showing, name_of, type_into, wait_for  # noqa: E402

WORKSHOP = "Workshop: Open data in practice"
NEW_TIME = "12:00 - 13:30"
COMMENT = "Moved well, worth it"

check = Checks()


def rows(demo, title):
    query = urllib.parse.urlencode({"spreadsheetId": "1TALVOR2025demoSpreadsheetForTheLocalEmulator", "title": title})
    return json.loads(demo.control("/__emulator/sheet?" + query)).get("values", [])


def root_of(pid, timeout=30):
    def application():
        for candidate in pyatspi.Registry.getDesktop(0):
            if candidate is not None and candidate.get_process_id() == pid:
                return candidate
        return None
    return wait_for(application, timeout)


def starting(root, prefix):
    return next((n for n in showing(root) if name_of(n).startswith(prefix)), None)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--app", required=True)
    p.add_argument("--emulator", required=True)
    p.add_argument("--source", required=True)
    a = p.parse_args()

    work = tempfile.mkdtemp(prefix="talvor-ratings-")
    device_b = None
    # Device A: the organiser. Device B: a participant, at 12:40 on the first day.
    device_a = DemoApp(a.app, a.emulator, a.source, signed_in="admin", size="800x1280")
    try:
        seed = json.load(open(os.path.join(a.source, "demo/seed.json")))
        data = os.path.join(work, "device-b")
        os.makedirs(data)
        with open(os.path.join(data, "preferences.json"), "w") as f:
            json.dump(DemoApp.session_of(seed, "marco"), f)
        environment = dict(os.environ, TALVOR_CONFIG=device_a.settings, TALVOR_DATA_DIR=data,
                           TALVOR_GATE_WAIT_MS="300", TALVOR_SPLASH_FALLBACK_MS="3000",
                           TALVOR_NOW="2025-08-27T12:40", TALVOR_WINDOW_SIZE="800x1280")
        device_b = subprocess.Popen([a.app], env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        b = root_of(device_b.pid)
        if not check(b is not None, "device B joins the accessibility bus"):
            return
        star = wait_for(lambda: find(b, WORKSHOP, "check box"), 30)
        if not check(star is not None, "device B's schedule lists the workshop with its star"):
            return
        press(star)
        check(wait_for(lambda: find(b, WORKSHOP, "check box").getState().contains(pyatspi.STATE_CHECKED), 10),
              "the participant stars it")

        # ---- device A moves it ----
        root = device_a.root()
        if not check(root is not None, "device A joins the accessibility bus"):
            return
        edit = wait_for(lambda: find(root, f"Edit {WORKSHOP}"), 30)
        if not check(edit is not None, "device A's cards offer \"Edit\" beside \"Delete\""):
            return
        press(edit)
        if not check(wait_for(lambda: find(root, "Edit Event"), 10) is not None, "the dialog \"Edit Event\" opens"):
            return
        time_field = find(root, "Time")
        focus_window(device_a.process.pid)
        type_into(time_field, "")
        key("ctrl+a", device_a.process.pid)
        type_into(time_field, NEW_TIME)
        press(find(root, "Save", "push button"))
        check(wait_for(lambda: find(root, "Event saved"), 20) is not None, "\"Event saved\"")
        row = next((r for r in rows(device_a, "schedule") if len(r) > 4 and r[1] == WORKSHOP), None)
        check(row is not None and str(row[4]) == NEW_TIME and str(row[0]) == "1756281604017",
              f"the row keeps its id and holds the new time ({row})")

        # ---- device B: moved ----
        press(find(b, "Map"))
        time.sleep(1.0)
        press(find(b, "Home"))
        changed = wait_for(lambda: find(b, f"Changed: {WORKSHOP}"), 30)
        if not check(changed is not None, "device B marks the starred workshop \"Changed\" after its reload"):
            return
        press(changed)
        moved = wait_for(lambda: starting(b, "Moved: "), 10)
        check(moved is not None and NEW_TIME in name_of(moved), f"and says where it is now ({name_of(moved)})")

        # ---- device B rates it ----
        opened = wait_for(lambda: find(b, f"Open {WORKSHOP}"), 10)
        if not check(opened is not None, "the card opens the event's page"):
            return
        press(opened)
        stars = wait_for(lambda: find(b, "4 stars"), 15)
        if not check(stars is not None, "the started session can be rated"):
            return
        press(stars)
        focus_window(device_b.pid)
        type_into(find(b, "Comment (optional)"), COMMENT)
        press(find(b, "Submit rating"))
        check(wait_for(lambda: find(b, "Thank you! Your rating was saved."), 20) is not None, "the rating is saved")
        mine = [r for r in rows(device_a, "ratings")[1:] if len(r) > 4 and str(r[1]) == "1756281604017"
                and str(r[2]) == "3"]
        check(len(mine) == 1 and str(mine[0][3]) == "4" and mine[0][4] == COMMENT,
              f"one row of the ratings worksheet holds it ({mine})")

        # ---- device A reads it in the Inbox ----
        press(find(root, "Inbox"))
        tab = wait_for(lambda: find(root, "Ratings", "push button"), 20)
        if not check(tab is not None, "the Inbox has its \"Ratings\" part"):
            print([(n.getRoleName(), name_of(n)) for n in showing(root)][:80])
            return
        press(tab)
        card = wait_for(lambda: starting(root, f"{WORKSHOP}: "), 20)
        check(card is not None and "10 ratings" in name_of(card), f"the workshop counts the new rating ({name_of(card)})")
        check(wait_for(lambda: find(root, COMMENT), 10) is not None, "and shows its comment")
    finally:
        if device_b is not None:
            device_b.terminate()
            try:
                device_b.wait(10)
            except subprocess.TimeoutExpired:
                device_b.kill()
        device_a.close()
        shutil.rmtree(work, ignore_errors=True)
        check.finish()


if __name__ == "__main__":
    main()
