#!/usr/bin/python3
"""Plays the games corner through the accessibility tree, as a screen-reader user, against the emulator.

Opens the games corner, opens the book, turns to the quiz's chapter, answers one question right, comes
back to the book, and sees the new total on the badge once the menu is opened again; the total is on
the leaderboard worksheet. Run inside tools/a11y/atspi-session.
"""
import argparse, json, os, subprocess, sys, time, urllib.parse

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "a11y"))
from talvor_driver import DemoApp, find, name_of, press, role_of, showing, unnamed_controls, wait_for  # noqa: E402

from checks import Checks  # noqa: E402

check = Checks()


def panel_named(root, prefix):
    return next((n for n in showing(root) if role_of(n) == "panel" and name_of(n).startswith(prefix)), None)


class GamesDemo(DemoApp):
    """The demo app, opening the games corner above the home until the schedule offers its own way."""

    def __init__(self, *args, **kwargs):
        kwargs["env"] = {"TALVOR_OPEN_SCREEN": "MainMenuScreen"}
        self.app_path = args[0]
        super().__init__(*args, **kwargs)

    def restart(self):
        """Closes the app and starts it again on the same device (its stored points and session)."""
        self.process.terminate()
        self.process.wait(10)
        env = dict(os.environ, TALVOR_CONFIG=self.settings, TALVOR_DATA_DIR=os.path.join(self.work, "data"),
                   TALVOR_GATE_WAIT_MS="300", TALVOR_SPLASH_FALLBACK_MS="3000", TALVOR_OPEN_SCREEN="MainMenuScreen")
        self.process = self.launch([self.app_path], env)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--app", required=True)
    p.add_argument("--emulator", required=True)
    p.add_argument("--source", required=True)
    a = p.parse_args()

    demo = GamesDemo(a.app, a.emulator, a.source, signed_in="leila")
    try:
        root = demo.root()
        check(root is not None, "the app joins the accessibility bus")
        if root is None:
            return
        badge = wait_for(lambda: find(root, "Score: 0"), 30, "the games corner")
        check(badge is not None, "the games corner opens with the badge \"Score: 0\"")
        book = wait_for(lambda: find(root, "Open the book"), 10, "the closed book")
        check(book is not None, "the closed book is a button \"Open the book\"")
        if book is None:
            return
        unnamed = unnamed_controls(root)
        check(not unnamed, f"every control of the menu has a name (unnamed: {unnamed})")
        press(book)
        check(wait_for(lambda: panel_named(root, "Book of quests, chapter 1 of 4"), 10, "the open book") is not None,
              "the book opens on its first chapter (the page-turn sound may fail: no audio device)")
        check(wait_for(lambda: find(root, "Gammarth - Coastal Wisdom"), 5) is not None, "the first chapter is read")
        for _ in range(2):
            press(wait_for(lambda: find(root, "Next chapter"), 5))
            time.sleep(0.6)
        check(wait_for(lambda: panel_named(root, "Book of quests, chapter 3 of 4"), 5) is not None,
              "two accessible page turns reach the third chapter")
        check(wait_for(lambda: find(root, "Carthage - Ancient Empire"), 5) is not None, "the quiz's chapter is read")
        time.sleep(1.2)  # the chapter's button fades in
        begin = wait_for(lambda: find(root, "Begin Quest"), 5)
        check(begin is not None, "\"Begin Quest\" is there")
        if begin is None:
            return
        press(begin)
        start = wait_for(lambda: find(root, "Start Game"), 10, "the quiz")
        check(start is not None, "\"Begin Quest\" opens the quiz")
        if start is None:
            return
        press(start)
        answer = wait_for(lambda: find(root, "Voluntary Organisation for Research and Quality"), 10)
        check(answer is not None, "the first question's answers are buttons")
        if answer is None:
            return
        press(answer)
        check(wait_for(lambda: find(root, "Correct! +10 points"), 10) is not None, "\"Correct! +10 points\"")
        time.sleep(0.5)
        check(find(root, "Practice Mode: Already Completed") is None,
              "no practice banner above the question that has just paid")
        unnamed = unnamed_controls(root)
        check(not unnamed, f"every control of the quiz has a name (unnamed: {unnamed})")

        press(find(root, "Back"))
        check(wait_for(lambda: panel_named(root, "Book of quests, chapter 3 of 4"), 10) is not None,
              "leaving the quiz shows the book on the same chapter")
        check(wait_for(lambda: find(root, "Score: 10"), 5) is not None,
              "the badge shows the points won in the quiz as soon as the menu is back")

        # Opening the menu again reads the total anew.
        press(find(root, "Back"))
        time.sleep(1.0)
        games = wait_for(lambda: find(root, "Games", "push button"), 3)
        if games is not None:
            press(games)
        else:
            demo.restart()
            root = demo.root()
        check(root is not None and wait_for(lambda: find(root, "Score: 10"), 30) is not None,
              "the menu opened again shows \"Score: 10\"")

        query = urllib.parse.urlencode({"spreadsheetId": "1TALVOR2025demoSpreadsheetForTheLocalEmulator",
                                        "title": "game"})
        rows = json.loads(demo.control("/__emulator/sheet?" + query)).get("values", [])
        leila = [r for r in rows[1:] if len(r) >= 3 and str(r[0]) == "2"]
        check(len(leila) == 1 and str(leila[0][2]) in ("10", "10.0"),
              f"the leaderboard worksheet holds leila's 10 points ({leila})")
    finally:
        demo.close()
        check.finish()


if __name__ == "__main__":
    main()
