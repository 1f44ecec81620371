#!/usr/bin/python3
"""A participant opens the guide and its emergency numbers, adds a contact and finds it, opens a
destination and zooms its map: all through the accessibility tree, against the demo congress.

Run inside tools/a11y/atspi-session (it provides the display and the accessibility bus).
"""
import argparse, json, os, sys, time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "a11y"))
from talvor_driver import DemoApp, find, key, press, type_into, unnamed_controls, wait_for  # noqa: E402

from checks import Checks  # noqa: E402

check = Checks()


def description_of(node):
    try:
        return node.description or ""
    except Exception:
        return ""


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--app", required=True)
    p.add_argument("--emulator", required=True)
    p.add_argument("--source", required=True)
    a = p.parse_args()

    demo = DemoApp(a.app, a.emulator, a.source, signed_in="leila", size="412x915")
    try:
        root = demo.root()
        if not check(root is not None, "the app joins the accessibility bus"):
            return
        if not check(wait_for(lambda: find(root, "Map"), 30), "the home shows the \"Map\" tab"):
            return
        time.sleep(1.0)

        # The guide, from the schedule's header; the demo guide has no emergency item, so the page adds them.
        guide = wait_for(lambda: find(root, "Tunisia Guide"), 10)
        if not check(guide is not None, "the schedule's header offers the guide"):
            return
        press(guide)
        check(wait_for(lambda: find(root, "Cultural Tips"), 20), "the guide shows its categories")
        emergency = wait_for(lambda: find(root, "Emergency"), 10)
        if not check(emergency is not None, "a participant has the \"Emergency\" button"):
            return
        check(not unnamed_controls(root), f"every control of the guide is named ({unnamed_controls(root)})")
        press(emergency)
        check(wait_for(lambda: find(root, "Emergency: 190"), 20), "the quick access lists the seeded numbers")
        check(find(root, "General: 717-800-00") is not None, "with the general lines as chips")
        close = wait_for(lambda: find(root, "Close"), 5)
        press(close)
        check(wait_for(lambda: find(root, "Emergency: 190") is None, 10), "\"Close\" closes the quick access")
        press(find(root, "Back"))
        check(wait_for(lambda: find(root, "Emergency") is None and find(root, "Contacts"), 10),
              "back returns to the home")

        # A contact added and found again.
        press(find(root, "Contacts"))
        add = wait_for(lambda: find(root, "Add contact"), 10)
        if not check(add is not None, "the contacts tab has an add button"):
            return
        check(wait_for(lambda: find(root, "Amira Ben Salah"), 10), "the committee's directory is listed")
        check(not unnamed_controls(root), f"every control of the contacts tab is named ({unnamed_controls(root)})")
        press(add)
        name = wait_for(lambda: find(root, "Name"), 10)
        if not check(name is not None, "the add dialog has a \"Name\" field"):
            return
        type_into(name, "Zeineb Haddad")
        type_into(find(root, "Role"), "Volunteer")
        press(wait_for(lambda: find(root, "Add"), 5))
        check(wait_for(lambda: find(root, "Add New Contact") is None, 10), "\"Add\" closes the dialog")
        search = wait_for(lambda: find(root, "Search contacts..."), 5)
        type_into(search, "zeineb")
        found = wait_for(lambda: find(root, "Zeineb Haddad"), 10)
        check(found is not None and find(root, "Amira Ben Salah") is None, "the search finds the new contact alone")

        # A destination and its map.
        press(find(root, "Map"))
        card = wait_for(lambda: find(root, "Amphitheatre of El Jem"), 10)
        if not check(card is not None, "the recommended strip shows the Amphitheatre of El Jem"):
            return
        press(card)
        check(wait_for(lambda: find(root, "Opening Hours"), 10), "the destination page opens")
        # The map lies below the fold: the keyboard's first stop on the page scrolls it into view.
        time.sleep(1.0)
        key("Tab")
        tile_map = wait_for(lambda: find(root, "Map of Amphitheatre of El Jem"), 15)
        if not check(tile_map is not None, "the destination page has its map"):
            return
        check(description_of(tile_map).startswith("Zoom 13"), f"the map opens at zoom 13 ({description_of(tile_map)!r})")
        check(not unnamed_controls(root), f"every control of the destination page is named ({unnamed_controls(root)})")
        press(find(root, "Zoom in"))
        press(find(root, "Zoom in"))
        check(wait_for(lambda: description_of(find(root, "Map of Amphitheatre of El Jem")).startswith("Zoom 15"), 5),
              "\"Zoom in\" zooms the map")
        press(find(root, "Turn the map right"))
        check(wait_for(lambda: "turned 15" in description_of(find(root, "Map of Amphitheatre of El Jem")), 5),
              "the map turns")
        tiles = json.loads(demo.control("/__emulator/tiles"))
        check(tiles["served"] > 0 and any(agent.startswith("Talvor/") for agent in tiles["userAgents"]),
              f"the tiles came from the tile server with the app's User-Agent ({tiles['userAgents']})")
    finally:
        demo.close()
        check.finish()


if __name__ == "__main__":
    main()
