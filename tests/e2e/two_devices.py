#!/usr/bin/python3
"""A notification posted by the organiser on one device appears as a system notification on another.

Two app processes against one Sheets emulator with the demo congress: device A, the organiser, is
driven through the accessibility tree; device B, a participant, sits on its home with its own
preferences and its own private D-Bus session, where a stand-in desktop notification server
records every notification it is asked to show. Device B checks the worksheet every
TALVOR_POLL_PERIOD_MS (shortened here from the minute the app waits by default).

Run inside tools/a11y/atspi-session (it provides the display and device A's buses).
"""
import argparse, json, os, shutil, subprocess, sys, tempfile, threading, time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools", "a11y"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from checks import Checks  # noqa: E402
from gi.repository import Gio, GLib  # noqa: E402
from talvor_driver import DemoApp, find, press, type_into, wait_for  # noqa: E402

POLL_MS = 1500
NOTICE = "Bus leaves early"


check = Checks()


INTERFACE = """
<node>
  <interface name="org.freedesktop.Notifications">
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/>
    </method>
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/>
    </method>
  </interface>
</node>
"""


class NotificationServer:
    """What a desktop's notification daemon offers, on a bus of its own, in a thread of its own."""

    def __init__(self, address):
        self.calls = []
        self.lock = threading.Lock()
        self.ready = threading.Event()
        self.loop = None
        self.thread = threading.Thread(target=self.run, args=(address,), daemon=True)
        self.thread.start()
        self.ready.wait(10)

    def run(self, address):
        context = GLib.MainContext()
        context.push_thread_default()
        flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
        connection = Gio.DBusConnection.new_for_address_sync(address, flags, None, None)
        node = Gio.DBusNodeInfo.new_for_xml(INTERFACE)
        connection.register_object("/org/freedesktop/Notifications", node.interfaces[0], self.call, None, None)
        connection.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
                             GLib.Variant("(su)", ("org.freedesktop.Notifications", 4)), None,
                             Gio.DBusCallFlags.NONE, -1, None)
        self.loop = GLib.MainLoop(context)
        self.ready.set()
        self.loop.run()

    def call(self, connection, sender, path, interface, method, parameters, invocation):
        if method == "Notify":
            app, _, _, summary, body = parameters.unpack()[:5]
            with self.lock:
                self.calls.append((app, summary, body))
                number = len(self.calls)
            invocation.return_value(GLib.Variant("(u)", (number,)))
        elif method == "GetCapabilities":
            invocation.return_value(GLib.Variant("(as)", (["body"],)))
        else:
            invocation.return_value(GLib.Variant("(ssss)", ("stand-in", "talvor", "1", "1.2")))

    def summaries(self):
        with self.lock:
            return [summary for _, summary, _ in self.calls]

    def stop(self):
        if self.loop is not None:
            self.loop.quit()


def focus_window_of(pid):
    """Gives the keyboard to the window of that process (two windows share the display here)."""
    found = subprocess.run(["xdotool", "search", "--pid", str(pid)], capture_output=True, text=True).stdout.split()
    for window in found:
        subprocess.run(["xdotool", "windowfocus", "--sync", window], capture_output=True)


def start_bus(work):
    # A bus that starts no services: a notification daemon installed here must not take the stand-in's name.
    config = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "platform", "session-bus.conf")
    out = subprocess.run(["dbus-daemon", f"--config-file={config}", "--fork", "--print-address=1", "--print-pid=1",
                          f"--address=unix:path={work}/bus"], check=True, capture_output=True, text=True)
    address, pid = out.stdout.split()[:2]
    return address, int(pid)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--app", required=True)
    p.add_argument("--emulator", required=True)
    p.add_argument("--source", required=True)
    a = p.parse_args()

    work = tempfile.mkdtemp(prefix="talvor-two-devices-")
    bus_pid = None
    server = None
    device_b = None
    # Device A: the organiser, with the emulator, on the session and accessibility buses.
    device_a = DemoApp(a.app, a.emulator, a.source, signed_in="admin",
                       env={"TALVOR_POLL_PERIOD_MS": str(POLL_MS)})
    try:
        address, bus_pid = start_bus(work)
        server = NotificationServer(address)
        check(server.ready.is_set(), "a stand-in notification server listens on device B's bus")

        # Device B: a participant against the same emulator, with preferences of its own.
        data = os.path.join(work, "device-b")
        os.makedirs(data)
        seed = json.load(open(os.path.join(a.source, "demo/seed.json")))
        with open(os.path.join(data, "preferences.json"), "w") as f:
            json.dump(DemoApp.session_of(seed, "leila"), f)
        environment = dict(os.environ, TALVOR_CONFIG=device_a.settings, TALVOR_DATA_DIR=data,
                           TALVOR_GATE_WAIT_MS="300", TALVOR_POLL_PERIOD_MS=str(POLL_MS),
                           DBUS_SESSION_BUS_ADDRESS=address)
        environment.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        device_b = device_a.launch([a.app], environment)

        # Device B's home reads the unread count, which opens the notifications worksheet for its
        # poller: the demo notifications come up once (the scheduled one too: its moment is past).
        demo_notes = next(len(s["rows"]) - 1 for s in seed["spreadsheets"][0]["sheets"] if s["title"] == "notifications")
        shown = wait_for(lambda: len(server.summaries()) >= demo_notes, 30)
        check(shown, f"device B shows the demo notifications once its home is up ({server.summaries()})")
        check("Room change" in server.summaries(), "among them \"Room change\"")
        time.sleep(3 * POLL_MS / 1000)
        before = server.summaries()
        check(len(before) == demo_notes, f"later checks show nothing again ({before})")

        root = device_a.root()
        if not check(root is not None, "device A joins the accessibility bus"):
            return
        bell = wait_for(lambda: find(root, "Notifications"), 30)
        if not check(bell is not None, "device A's schedule has the bell"):
            return
        press(bell)
        post = wait_for(lambda: find(root, "Add Notification"), 20)
        if not check(post is not None, "device A's organiser may post"):
            return
        press(post)
        title = wait_for(lambda: find(root, "Title"), 10)
        focus_window_of(device_a.process.pid)
        type_into(title, NOTICE)
        type_into(find(root, "Message"), "The 17:45 shuttle leaves at 17:30 today.")
        posted_at = time.time()
        press(find(root, "Add", "push button"))
        check(wait_for(lambda: find(root, NOTICE), 20) is not None, "device A lists the new notification")

        arrived = wait_for(lambda: NOTICE in server.summaries(), 60)
        waited = time.time() - posted_at
        check(arrived, f"device B shows \"{NOTICE}\" as a system notification ({waited:.1f} s after posting)")
        check(waited < 60, "within a minute")
        time.sleep(3 * POLL_MS / 1000)
        check(server.summaries().count(NOTICE) == 1, "once")
    finally:
        if device_b is not None:
            device_b.terminate()
            try:
                device_b.wait(10)
            except subprocess.TimeoutExpired:
                device_b.kill()
        device_a.close()
        if server is not None:
            server.stop()
        if bus_pid:
            try:
                os.kill(bus_pid, 15)
            except OSError:
                pass
        shutil.rmtree(work, ignore_errors=True)
        check.finish()


if __name__ == "__main__":
    main()
