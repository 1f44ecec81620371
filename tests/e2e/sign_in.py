#!/usr/bin/python3
"""Signs in as the demo organiser through the accessibility tree, against the Sheets emulator.

Run inside tools/a11y/atspi-session (it provides the display and the accessibility bus).
"""
import argparse, json, os, shutil, subprocess, sys, tempfile, time, urllib.request

import pyatspi

failures = []
passes = 0


def check(condition, what):
    global passes
    if condition:
        passes += 1
        print(f"ok   {what}")
    else:
        failures.append(what)
        print(f"FAIL {what}")


def showing(app):
    """Every showing item of the application, depth first."""
    stack = [app]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        try:
            states = node.getState()
            if node is not app and not states.contains(pyatspi.STATE_SHOWING):
                continue
            children = list(node)
        except Exception:
            continue
        yield node
        stack.extend(reversed(children))


def role_of(node):
    try:
        return node.getRoleName()
    except Exception:  # the item went away while we looked (a page transition)
        return ""


def name_of(node):
    try:
        return node.name or ""
    except Exception:
        return ""


def find(app, name, role=None):
    for node in showing(app):
        if name_of(node) == name and (role is None or role_of(node) == role):
            return node
    return None


def wait_for(fn, timeout, what):
    end = time.time() + timeout
    while time.time() < end:
        result = fn()
        if result:
            return result
        time.sleep(0.2)
    return None


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("press", "click", "Press"):
            action.doAction(i)
            return
    action.doAction(0)


def type_into(node, text):
    node.queryComponent().grabFocus()
    time.sleep(0.3)
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--app", required=True)
    p.add_argument("--emulator", required=True)
    p.add_argument("--source", required=True)
    a = p.parse_args()

    work = tempfile.mkdtemp(prefix="talvor-e2e-")
    credentials = os.path.join(work, "service-account.json")
    subprocess.run([os.path.join(a.source, "scripts/make-demo-credentials"), credentials], check=True)
    emulator = subprocess.Popen([a.emulator, "--port", "0", "--state", os.path.join(work, "state.json"),
                                 "--seed", os.path.join(a.source, "demo/seed.json"), "--credentials", credentials],
                                stdout=subprocess.PIPE, text=True)
    app = None
    try:
        port = int(emulator.stdout.readline().split()[-1])
        base = f"http://127.0.0.1:{port}"
        subprocess.run([os.path.join(a.source, "scripts/make-demo-credentials"), credentials, base + "/token"],
                       check=True)
        directory = urllib.request.urlopen(base + "/__emulator/publish-url?sheet=users", timeout=10).read().decode().strip()
        settings = os.path.join(work, "settings.json")
        with open(settings, "w") as f:
            seed = json.load(open(os.path.join(a.source, "demo/seed.json")))
            json.dump({"spreadsheetId": seed["spreadsheets"][0]["spreadsheetId"],
                       "serviceAccountFile": credentials, "directoryUrl": directory, "sheetsApiUrl": base}, f)
        env = dict(os.environ, TALVOR_CONFIG=settings, TALVOR_DATA_DIR=os.path.join(work, "data"))
        app = subprocess.Popen([a.app], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        def application():
            for candidate in pyatspi.Registry.getDesktop(0):
                if candidate is not None and candidate.get_process_id() == app.pid:
                    return candidate
            return None

        root = wait_for(application, 30, "the app on the accessibility bus")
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
        unnamed = [role_of(n) for n in showing(root)
                   if role_of(n) in ("push button", "toggle button", "check box") and not name_of(n)]
        check(not unnamed, f"every button has a name (unnamed: {unnamed})")
        if username is None or password is None:
            return
        # Qt Quick fields offer no editable-text interface: focus them as a screen reader does and type.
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
        if app is not None:
            app.terminate()
            try:
                app.wait(10)
            except subprocess.TimeoutExpired:
                app.kill()
        emulator.terminate()
        emulator.wait(10)
        shutil.rmtree(work, ignore_errors=True)
        print(f"{passes} passed, {len(failures)} failed")
        if failures:
            sys.exit(1)


if __name__ == "__main__":
    main()
