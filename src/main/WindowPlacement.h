#pragma once

#include <QList>
#include <QRect>
#include <QSize>

#include <optional>

class QQuickWindow;
class PreferencesStore;

// Where the window opens: where the user left it when that still fits on a screen, else at a
// portrait size that fits the screen's available area (taskbars and docks excluded), centred. The
// size and position the user leaves it at are remembered under "window_geometry".
namespace WindowPlacement {

inline constexpr QSize preferredSize{420, 860};
inline constexpr QSize minimumSize{320, 480};
// The longest side a window may be asked to open at (larger ones open where they would without).
inline constexpr int maximumSide = 8192;

// The window's frame-less geometry, given the available areas of the screens (the primary one
// first) and what was remembered.
QRect initialGeometry(const QList<QRect> &availableAreas, const std::optional<QRect> &remembered);

std::optional<QRect> remembered(const PreferencesStore &store);
bool remember(PreferencesStore &store, const QRect &geometry);

// Where the window opens on this device's screens (at `size` when given, e.g. for screenshots at a
// device's size). Given to the root before it is built, so nothing is laid out or drawn twice.
QRect placement(const PreferencesStore &store, const std::optional<QSize> &size = std::nullopt);

// From now on remembers where the user leaves the window (not when a size was asked for).
void rememberChanges(QQuickWindow *window, PreferencesStore &store);

} // namespace WindowPlacement
