#pragma once

class QQuickWindow;

#include <QtGlobal>

// For the start-up benchmark: given the CLOCK_MONOTONIC time (ns) at which the process was started
// (main.cpp reads it from TALVOR_STARTUP_T0), prints "first-frame-ms N" once the window's first
// frame is on screen.
namespace StartupProbe {
void watch(QQuickWindow *window, qint64 startedAtNs);
}
