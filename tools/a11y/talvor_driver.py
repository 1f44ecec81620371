"""Drives the real app as a user with a screen reader does: a demo spreadsheet in the Sheets emulator,
the app in a window, its accessibility tree read and operated through AT-SPI, screenshots of the
screen. Used by the end-to-end tests and by tools/shots/shoot. Run inside tools/a11y/atspi-session.
"""
import json, os, shutil, subprocess, tempfile, time, urllib.request

import pyatspi



def wait_for(fn, timeout, what=""):
    end = time.time() + timeout
    while time.time() < end:
        result = fn()
        if result:
            return result
        time.sleep(0.2)
    return None


def showing(root):
    """Every showing item below root, depth first."""
    stack = [root]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        try:
            states = node.getState()
            if node is not root and not states.contains(pyatspi.STATE_SHOWING):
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


def find(root, name, role=None):
    for node in showing(root):
        if name_of(node) == name and (role is None or role_of(node) == role):
            return node
    return None


def find_all(root, name=None, role=None):
    return [n for n in showing(root)
            if (name is None or name_of(n) == name) and (role is None or role_of(n) == role)]


def press(node):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("press", "click", "Press", "toggle", "Toggle"):
            action.doAction(i)
            return
    action.doAction(0)


def do_action(node, name):
    """Performs the named accessible action (e.g. "Delete", "increase")."""
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == name.lower():
            action.doAction(i)
            return True
    return False


def type_into(node, text):
    # Qt Quick fields offer no editable-text interface: focus them as a screen reader does and type.
    node.queryComponent().grabFocus()
    time.sleep(0.3)
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)


def focus_window(pid):
    """Gives the app's window the keyboard (there is no window manager to do it under Xvfb)."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)], capture_output=True, text=True)
    for window in found.stdout.split():
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False)
        return True
    return False


def key(name, pid=None):
    if pid is not None:
        focus_window(pid)
    subprocess.run(["xdotool", "key", name], check=True)


def screenshot(path):
    subprocess.run(["import", "-window", "root", path], check=True)


def unnamed_controls(root):
    return [role_of(n) for n in showing(root)
            if role_of(n) in ("push button", "toggle button", "check box", "radio button", "combo box",
                              "page tab", "slider", "spin button", "text") and not name_of(n)]


class DemoApp:
    """The Sheets emulator with the demo congress, and the app pointed at it.

    signed_in: a demo user name ("admin", "leila", ...) whose session is stored before the app starts,
    so it opens on the home; None opens the login screen.
    """

    def __init__(self, app, emulator, source, signed_in=None, size=None, preferences=None, env=None):
        self.work = tempfile.mkdtemp(prefix="talvor-drive-")
        self.source = source
        self.emulator = None
        self.process = None
        seed_path = os.path.join(source, "demo/seed.json")
        seed = json.load(open(seed_path))
        credentials = os.path.join(self.work, "service-account.json")
        make = os.path.join(source, "scripts/make-demo-credentials")
        subprocess.run([make, credentials], check=True, stdout=subprocess.DEVNULL)
        self.emulator = subprocess.Popen([emulator, "--port", "0", "--state", os.path.join(self.work, "state.json"),
                                          "--seed", seed_path, "--credentials", credentials],
                                         stdout=subprocess.PIPE, text=True)
        self.port = int(self.emulator.stdout.readline().split()[-1])
        self.base = f"http://127.0.0.1:{self.port}"
        subprocess.run([make, credentials, self.base + "/token"], check=True, stdout=subprocess.DEVNULL)
        directory = urllib.request.urlopen(self.base + "/__emulator/publish-url?sheet=users",
                                           timeout=10).read().decode().strip()
        self.settings = os.path.join(self.work, "settings.json")
        with open(self.settings, "w") as f:
            json.dump({"spreadsheetId": seed["spreadsheets"][0]["spreadsheetId"],
                       "serviceAccountFile": credentials, "directoryUrl": directory, "sheetsApiUrl": self.base,
                       "tileServerUrl": self.base, "directionsServiceUrl": "https://www.google.com",
                       "mapApplicationId": "tn.talvor.companion"}, f)
        data = os.path.join(self.work, "data")
        os.makedirs(data)
        prefs = dict(preferences or {})
        if signed_in:
            prefs.update(self.session_of(seed, signed_in))
        if prefs:
            with open(os.path.join(data, "preferences.json"), "w") as f:
                json.dump(prefs, f)
        environment = dict(os.environ, TALVOR_CONFIG=self.settings, TALVOR_DATA_DIR=data,
                           TALVOR_GATE_WAIT_MS="300", TALVOR_SPLASH_FALLBACK_MS="3000")
        if size:
            environment["TALVOR_WINDOW_SIZE"] = size
        environment.update(env or {})
        self.log_path = os.path.join(self.work, "app.log")
        self.process = self.launch([app], environment)
        DemoApp.started.append(self)

    # Every app started in this process, for the walk's closing check of what they printed.
    started = []

    def launch(self, command, environment):
        """Starts an app process whose standard error is kept (appended) in this device's log."""
        with open(self.log_path, "a") as log:
            return subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL, stderr=log)

    def qml_warnings(self):
        """The warnings the QML engine printed: lines that point into a view, or that Qt's QML and
        Quick categories print, e.g. "qrc:/Talvor/widgets/SchedulePage.qml:271:29: QML
        PauseAnimation: Cannot set a duration of < 0"."""
        try:
            with open(self.log_path, errors="replace") as log:
                lines = log.read().splitlines()
        except OSError:
            return []
        return [line for line in lines
                if ".qml:" in line or line.startswith("QML ") or " QML " in line or line.startswith("qt.qml")
                or line.startswith("qt.quick")]

    @staticmethod
    def session_of(seed, username):
        for sheet in seed["spreadsheets"][0]["sheets"]:
            if sheet.get("title") != "users":
                continue
            for row in sheet.get("rows", [])[1:]:
                cells = [str(c) for c in row]
                if len(cells) >= 9 and cells[1] == username:
                    keys = ["id", "username", "role", "name", "lastname", "Country", "Branch", "sex"]
                    values = [cells[0], cells[1], cells[3], cells[4], cells[5], cells[6], cells[7], cells[8]]
                    return {"loggedInUser": username, "currentUserData": json.dumps(dict(zip(keys, values)))}
        raise SystemExit(f"no demo user {username!r} in the seed")

    def root(self, timeout=30):
        def application():
            for candidate in pyatspi.Registry.getDesktop(0):
                if candidate is not None and candidate.get_process_id() == self.process.pid:
                    return candidate
            return None
        return wait_for(application, timeout)

    def control(self, path, body=None):
        """GET (or POST with a JSON body) one of the emulator's /__emulator/ endpoints."""
        data = None if body is None else json.dumps(body).encode()
        request = urllib.request.Request(self.base + path, data=data, method="GET" if body is None else "POST")
        return urllib.request.urlopen(request, timeout=10).read().decode()

    def close(self):
        if self.process is not None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
        if self.emulator is not None:
            self.emulator.terminate()
            self.emulator.wait(10)
        self.warnings_at_close = self.qml_warnings()
        shutil.rmtree(self.work, ignore_errors=True)
