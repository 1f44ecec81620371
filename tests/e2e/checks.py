"""The pass/fail lines of an end-to-end walk: each check prints one line; the walk fails at the end
if any did."""
import sys


class Checks:
    def __init__(self):
        self.passes = 0
        self.failures = []

    def __call__(self, condition, what):
        if condition:
            self.passes += 1
            print(f"ok   {what}")
        else:
            self.failures.append(what)
            print(f"FAIL {what}")
        return condition

    def finish(self):
        # The app prints no QML warning on any walk: each one is a binding or a view gone wrong.
        from talvor_driver import DemoApp
        for app in DemoApp.started:
            warnings = getattr(app, "warnings_at_close", None)
            if warnings is None:
                warnings = app.qml_warnings()
            for line in warnings[:20]:
                print(f"     {line}")
            self(not warnings, f"the app printed no QML warning ({len(warnings)} printed)")
        print(f"{self.passes} passed, {len(self.failures)} failed")
        if self.failures:
            sys.exit(1)
