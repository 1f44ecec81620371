#pragma once

class QQuickWindow;

// For the start-up benchmark: when TALVOR_STARTUP_T0 holds the CLOCK_MONOTONIC time (ns) at which
// the process was started, prints "first-frame-ms N" once the window's first frame is on screen.
namespace StartupProbe {
void watch(QQuickWindow *window);
}
