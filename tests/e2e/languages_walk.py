#!/usr/bin/python3
"""Every screen and dialog of the app in French or in Arabic, read as a screen reader reads it: no text
of the English catalogue is left showing (in any accessible name, description or label), and in
Arabic the tree reads from the right as the mirrored screen does (the back button at the right, the
bottom bar's tabs and a contact row's buttons read from the right, the row's star at its end, the
left).

A participant signs in through the login form, walks the programme, the notifications, the guide, the
games corner, the map, the contacts and the settings with their dialogs, and signs out; an organiser
signs in and walks the forms and the Inbox; then, offline, the participant's feedback waits in the
outbox list. Organisers' data (events, notifications, guide items, names) is shown as typed and is
not checked. Run inside tools/a11y/atspi-session.
"""
import argparse, os, re, sys, time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "a11y"))
from talvor_driver import (DemoApp, find, key, name_of, press, role_of, screenshot, showing,  # noqa: E402
                           type_into, wait_for)

from catalogue import Catalogue  # noqa: E402
from checks import Checks  # noqa: E402

check = Checks()

# English texts of the catalogue that may show whole, each for its reason. Keep it small.
ALLOWED = {
    # The participant's branch as the directory holds it (organisers' data), which is also the name
    # of a region of the tourism catalogue that the app writes in each language.
    "Tunis",
}
# English texts of the catalogue that may show as a part of a longer text, each for its reason. Keep it
# small: a whole text is always checked.
ALLOWED_PARTS = {
    # The demo's organisers name their workshops after the type ("Workshop: Open data in practice"),
    # which the app also has as one of its event types.
    "Workshop",
    # The demo guide's item on dishes, typed by organisers, names them ("Couscous, brik, lablabi…"):
    # one of them is also a dish of the culinary challenge.
    "Couscous",
}


def description_of(node):
    try:
        return node.description or ""
    except Exception:
        return ""


def extents(node):
    """(x, y, width, height) of an item on the screen."""
    box = node.queryComponent().getExtents(0)
    return box.x, box.y, box.width, box.height


def centre_x(node):
    x, _y, w, _h = extents(node)
    return x + w / 2


class Walk:
    def __init__(self, demo, catalogue, dump, shots):
        self.demo = demo
        self.cat = catalogue
        self.root = demo.root()
        self.dump = dump
        self.shots = shots
        self.seen = 0
        self.swept = 0

    # Finding controls by the name they have in this language.
    def find(self, source, role=None):
        names = self.cat.names(source)
        for node in showing(self.root):
            if name_of(node) in names and (role is None or role_of(node) == role):
                return node
        return None

    def wait(self, source, role=None, timeout=10):
        return wait_for(lambda: self.find(source, role), timeout)

    def gone(self, source, timeout=10):
        return wait_for(lambda: self.find(source) is None, timeout)

    def press(self, source, role=None, timeout=10):
        node = self.wait(source, role, timeout)
        if not check(node is not None, f"{source!r} is there as {sorted(self.cat.names(source))}"):
            return False
        press(node)
        time.sleep(0.6)
        return True

    def back(self):
        node = wait_for(lambda: self.find("Back", "push button"), 5)
        if node is None:
            return False
        press(node)
        time.sleep(0.8)
        return True

    def home(self):
        """Back to the home's tabs, whatever is open (a dialog is closed with Escape)."""
        for _ in range(4):
            if self.find("Navigation", "page tab list") is not None and self.find("Back", "push button") is None:
                return True
            if not self.back():
                key("Escape", self.demo.process.pid)
                time.sleep(0.6)
        return self.find("Navigation", "page tab list") is not None

    def tab(self, source):
        names = self.cat.names(source)
        node = wait_for(lambda: next((n for n in showing(self.root)
                                      if role_of(n) == "page tab" and name_of(n) in names), None), 10)
        if not check(node is not None, f"the {source!r} tab is there"):
            return False
        press(node)
        time.sleep(1.0)
        return True

    def sign_in(self, user, password):
        time.sleep(1.0)  # while the splash or the home gives way both pages are in the tree
        field = self.wait("Username", timeout=20)
        secret = wait_for(lambda: next((n for n in showing(self.root) if role_of(n) == "password text"), None), 10)
        if field is None or secret is None:
            return False
        type_into(field, user)
        type_into(secret, password)
        self.press("Login", "push button")
        return wait_for(lambda: self.find("Navigation", "page tab list"), 30) is not None

    # The check itself.
    def sweep(self, where, settle=0.8):
        """Every showing text of the screen: none is still an English text of the catalogue."""
        time.sleep(settle)
        english = []
        count = 0
        for node in showing(self.root):
            role = role_of(node)
            for kind, text in (("name", name_of(node)), ("description", description_of(node))):
                if not text:
                    continue
                count += 1
                if self.dump:
                    shown = "(hidden)" if role == "password text" else text.replace("\n", " ⏎ ")
                    self.dump.write(f"{where}\t{role}\t{kind}\t{shown}\n")
                if role == "password text":
                    continue
                source = None if text in ALLOWED else self.cat.english_source(text, ALLOWED_PARTS | ALLOWED)
                if source is not None:
                    english.append(f"{role} {kind} {text!r} (the English {source!r})")
        self.seen += count
        self.swept += 1
        if self.shots:
            screenshot(os.path.join(self.shots, f"{self.swept:02d}-{re.sub(r'[^a-z0-9]+', '-', where.lower()).strip('-')}.png"))
        check(count > 0 and not english, f"{where}: {count} texts read, none left in English {english}")


def participant(w, lang):
    root = w.root
    # The splash (held a moment longer than the walks usually wait), the login screen and the terms,
    # then the login form itself.
    if wait_for(lambda: w.find("Username") is None and find(root, "TALVOR 2025", "image"), 10):
        w.sweep("onboarding", settle=0)
    if not check(w.wait("Username", timeout=40) is not None, "the login screen shows"):
        return False
    w.sweep("login")
    if w.press("Review and Agree to Terms"):
        check(w.wait("Talvor Terms of Service") is not None, "the terms page opens")
        w.sweep("terms")
        w.back()
    if not check(w.sign_in("leila", "leila2025"), "the participant signs in through the form"):
        return False
    check(w.wait("My programme") is not None, "the home shows its programme")
    w.sweep("home")

    rtl = lang == "ar"
    bar_order(w, rtl)
    header_first(w)

    # An event's page, from its card.
    opener = wait_for(lambda: next((n for n in showing(root) if role_of(n) == "push button"
                                    and name_of(n).endswith("Opening ceremony")), None), 10)
    if check(opener is not None, "a card opens its event"):
        press(opener)
        check(w.wait("Add to calendar") is not None and w.find("Back", "push button") is not None,
              "the event page opens")
        back_placed(w, rtl)
        w.sweep("event page")
        w.back()

    # My programme, with a star, and the search's results.
    star = wait_for(lambda: find(root, "Opening ceremony", "check box"), 5)
    if star is not None:
        press(star)
    w.press("My programme", "check box")
    w.sweep("my programme")
    w.press("My programme", "check box")
    search = w.wait("Search events")
    if search is not None:
        type_into(search, "zz")
        w.sweep("search without results", settle=1.2)
        w.press("Clear search")

    # The schedule's header: notifications, the guide and its emergency numbers.
    if w.press("Notifications", "push button"):
        w.wait("Refresh Notifications")
        w.sweep("notifications", settle=1.5)
        w.home()
    if w.press("Tunisia Guide", "push button"):
        check(w.wait("Emergency") is not None, "the guide opens")
        w.sweep("guide", settle=1.5)
        if w.press("Emergency"):
            w.sweep("emergency numbers")
            w.press("Close")
        w.home()

    games(w)

    # The map tab, a destination and its map.
    if w.tab("Map"):
        w.wait("Top Destinations")
        w.sweep("tourism home")
        card = w.wait("Amphitheatre of El Jem", "push button")
        if check(card is not None, "a destination card is there"):
            press(card)
            check(w.wait("Opening Hours") is not None, "the destination page opens")
            time.sleep(1.0)
            key("Tab", w.demo.process.pid)
            w.sweep("destination and its map", settle=1.5)
            w.back()

    # The contacts, a contact's details and the add dialog.
    if w.tab("Contacts"):
        check(wait_for(lambda: find(root, "Amira Ben Salah"), 10) is not None, "the contacts are listed")
        w.sweep("contacts")
        contact_row_order(w, rtl)
        row = find(root, "Amira Ben Salah", "push button") or find(root, "Amira Ben Salah")
        if row is not None:
            press(row)
            time.sleep(1.0)
            w.sweep("contact details")
            w.back()
        if w.press("Add contact"):
            w.wait("Add New Contact")
            w.sweep("add contact dialog")
            w.press("Cancel")
        if w.press("Emergency Numbers"):
            w.sweep("emergency numbers from the contacts")
            w.press("Close")

    # Settings and their dialogs.
    if w.tab("Settings"):
        w.wait("Logout")
        w.sweep("settings")
        if w.press("Send Feedback"):
            w.wait("Enter your feedback here...")
            w.sweep("feedback dialog")
            w.press("Cancel")
        if w.press("Submit Complaint"):
            w.wait("Complaint Title")
            w.sweep("complaint dialog")
            w.press("Cancel")
        if w.press("Terms and Conditions"):
            w.sweep("terms from the settings")
            w.back()
        if w.press("Logout"):
            w.wait("Confirm Logout")
            w.sweep("logout question")
            names = w.cat.names("Logout")
            buttons = [n for n in showing(root) if role_of(n) == "push button" and name_of(n) in names]
            if check(len(buttons) >= 2, "the question has its own Logout button"):
                press(buttons[-1])
    return check(w.wait("Username", timeout=20) is not None, "signing out shows the login screen")


def games(w):
    root = w.root
    if not w.press("Games", "push button"):
        return
    if not check(w.wait("Open the book") is not None, "the games corner opens"):
        w.home()
        return
    w.sweep("games menu")
    badge = wait_for(lambda: next((n for n in showing(root) if role_of(n) == "push button"
                                   and description_of(n) in w.cat.names("Opens the leaderboard")), None), 5)
    if check(badge is not None, "the score badge opens the leaderboard"):
        press(badge)
        time.sleep(1.5)
        w.sweep("leaderboard", settle=1.0)
        w.back()
    w.press("Open the book")
    for chapter in range(4):
        time.sleep(1.3)  # the chapter's button fades in
        w.sweep(f"book, chapter {chapter + 1}")
        if w.press("Begin Quest"):
            time.sleep(1.2)
            w.sweep(f"the game of chapter {chapter + 1}")
            start = w.find("Start Game") or w.find("Begin Quest")
            if start is not None:
                press(start)
                time.sleep(1.0)
                w.sweep(f"the game of chapter {chapter + 1}, playing")
            w.back()
            time.sleep(0.8)
        if chapter < 3:
            w.press("Next chapter")
    w.press("Close the book")
    w.home()


def organiser(w):
    root = w.root
    if not check(w.sign_in("admin", "talvor-admin") and w.wait("Inbox", "page tab") is not None,
                 "the organiser signs in and has the Inbox tab"):
        return
    w.sweep("organiser's home")
    if w.press("Add event"):
        w.wait("Event Name")
        w.sweep("add event dialog")
        w.press("Cancel")
    if w.press("Notifications", "push button"):
        if w.press("Add Notification"):
            w.sweep("add notification dialog")
            w.press("Cancel")
        w.home()
    if w.press("Tunisia Guide", "push button"):
        if w.press("Add new guide item"):
            w.sweep("guide item form")
            w.press("Cancel")
        w.home()
    if w.tab("Inbox"):
        time.sleep(1.5)
        w.sweep("inbox: feedback")
        card = wait_for(lambda: find(root, "The shuttle from the hotel was right on time. Thank you!", "push button"), 5)
        if check(card is not None, "a feedback card is there"):
            press(card)
            time.sleep(1.0)
            w.sweep("inbox: a feedback opened")
            w.press("Close")
        for tab in ("Complaints", "Ratings"):
            names = w.cat.names(tab)
            node = next((n for n in showing(root) if role_of(n) in ("page tab", "push button", "radio button")
                         and name_of(n) in names), None)
            if check(node is not None, f"the Inbox's {tab!r} tab is there"):
                press(node)
                time.sleep(1.0)
                w.sweep(f"inbox: {tab.lower()}")


def offline_outbox(w):
    """A participant's feedback written while the spreadsheet cannot be reached waits in the outbox."""
    if not check(w.sign_in("leila", "leila2025"), "the participant signs in again"):
        return
    # Offline: the server gone.
    w.demo.emulator.terminate()
    w.demo.emulator.wait(10)
    w.demo.emulator = None
    if w.tab("Settings") and w.press("Send Feedback"):
        field = w.wait("Enter your feedback here...")
        if check(field is not None, "the feedback dialog opens"):
            type_into(field, "Merci")
            w.press("Submit")
            check(w.wait("Waiting to be sent", timeout=30) is not None, "the feedback waits in the outbox")
            w.sweep("settings with the outbox", settle=1.5)


def reading_order(w, what, nodes, rtl):
    """The tree reads items in the order the eye does: from the right in Arabic, from the left in
    French. A screen reader walks the tree in its order (Orca's next item, TalkBack's swipe), so
    a mirrored row read start first is read from the right."""
    xs = [round(centre_x(n)) for n in nodes]
    ordered = xs == sorted(xs, reverse=rtl) and len(set(xs)) == len(xs)
    check(len(nodes) >= 2 and ordered, f"{what} are read {'from the right' if rtl else 'from the left'}"
          f" ({[name_of(n) for n in nodes]} at x {xs})")


def bar_order(w, rtl):
    bar = w.find("Navigation", "page tab list")
    tabs = [n for n in showing(bar) if role_of(n) == "page tab"] if bar is not None else []
    check(bool(tabs) and name_of(tabs[0]) in w.cat.names("Home"), "the bar's first tab read is the home")
    reading_order(w, "the bar's tabs", tabs, rtl)


def header_first(w):
    """The home's header (title, search, day chips) is read before its events, as it is seen."""
    nodes = list(showing(w.root))
    search = next((i for i, n in enumerate(nodes) if name_of(n) in w.cat.names("Search events")), None)
    card = next((i for i, n in enumerate(nodes) if role_of(n) == "push button"
                 and name_of(n).endswith("Opening ceremony")), None)
    check(search is not None and card is not None and search < card,
          f"the home's search is read before its events (at {search}, the first card at {card})")


def back_placed(w, rtl):
    back = w.find("Back", "push button")
    width = w.root.getChildAtIndex(0).queryComponent().getExtents(0).width
    x = centre_x(back) if back is not None else -1
    check(back is not None and (x > width * 3 / 4 if rtl else 0 <= x < width / 4),
          f"the back button is at the {'right' if rtl else 'left'} ({x} of {width})")


def contact_row_order(w, rtl):
    """A contact's row: its card (name, the avatar at the start), its phone, its star and delete."""
    name = "Amira Ben Salah"

    def named(source):
        names = {t.replace("%1", name) for t in w.cat.names(source)}
        return next((n for n in showing(w.root) if name_of(n) in names), None)
    card = find(w.root, name, "push button")
    star = wait_for(lambda: named("Add to favorites: %1"), 5)
    delete = named("Delete %1")
    call = next((n for n in showing(w.root) if role_of(n) == "push button" and "20000001" in name_of(n)), None)
    if not check(None not in (card, star, delete, call), "the contact's row has its card, phone, star and delete"):
        return
    # The card is the whole row: its start (the avatar's side) is where it is read from.
    cx, _y, cw, _h = extents(card)
    start = cx + cw if rtl else cx
    check(abs(centre_x(star) - start) > abs(centre_x(call) - start), "the star lies beyond the phone, at the row's end")
    reading_order(w, "the row's phone, star and delete", [call, star, delete], rtl)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--app", required=True)
    p.add_argument("--emulator", required=True)
    p.add_argument("--source", required=True)
    p.add_argument("--lang", required=True, choices=["fr", "ar"])
    p.add_argument("--dump", help="write every text read to this file (to look at)")
    p.add_argument("--shots", help="a screenshot of every screen read into this folder (to look at)")
    p.add_argument("--size", default="412x915", help="the window's size (the display's: XVFB_SCREEN)")
    a = p.parse_args()

    catalogue = Catalogue(a.source, a.lang)
    check(len(catalogue.exact) > 300, f"the {a.lang} catalogue's English texts are read ({len(catalogue.exact)})")
    dump = open(a.dump, "w") if a.dump else None
    started = time.time()
    if a.shots:
        os.makedirs(a.shots, exist_ok=True)
    demo = DemoApp(a.app, a.emulator, a.source, size=a.size, preferences={"app_language": a.lang},
                   env={"TALVOR_GATE_WAIT_MS": "2500"})
    try:
        w = Walk(demo, catalogue, dump, a.shots)
        if not check(w.root is not None, "the app joins the accessibility bus"):
            return
        if participant(w, a.lang):
            organiser(w)
            w.home()
            if w.tab("Settings") and w.press("Logout"):
                names = w.cat.names("Logout")
                buttons = [n for n in showing(w.root) if role_of(n) == "push button" and name_of(n) in names]
                if buttons:
                    press(buttons[-1])
            if check(w.wait("Username", timeout=20) is not None, "the organiser signs out"):
                offline_outbox(w)
        print(f"     {w.seen} texts read in {time.time() - started:.0f} s")
    finally:
        demo.close()
        if dump:
            dump.close()
        check.finish()


if __name__ == "__main__":
    main()
