#include "WindowPlacement.h"

#include "PreferencesStore.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QScreen>
#include <QTimer>

namespace {
const QString key = QStringLiteral("window_geometry");
// Room for the window's frame and title bar, which the geometry does not include.
constexpr int sideMargin = 24;
constexpr int topMargin = 40;
constexpr int bottomMargin = 24;
// A remembered place is used when this much of the window's top still lies on a screen, so its
// title bar can be reached.
constexpr int reachable = 64;
} // namespace

QRect WindowPlacement::initialGeometry(const QList<QRect> &availableAreas,
                                       const std::optional<QRect> &remembered) {
    // A remembered size no screen (nor all of them side by side) can show is not a place to open
    // at: drawing it could take more memory than the device has.
    QRect desktop;
    for (const QRect &area : availableAreas)
        desktop = desktop.united(area);
    const bool fits = remembered && remembered->width() <= desktop.width() &&
                      remembered->height() <= desktop.height();
    if (fits && remembered->width() >= minimumSize.width() && remembered->height() >= minimumSize.height()) {
        const QRect top(remembered->topLeft(), QSize(remembered->width(), reachable));
        for (const QRect &area : availableAreas) {
            const QRect shared = area.intersected(top);
            if (shared.width() >= reachable && shared.height() >= reachable / 2)
                return *remembered;
        }
    }
    const QRect area = availableAreas.isEmpty() ? QRect(QPoint(0, 0), preferredSize) : availableAreas.first();
    const int width = std::clamp(area.width() - 2 * sideMargin, minimumSize.width(), preferredSize.width());
    const int height =
        std::clamp(area.height() - topMargin - bottomMargin, minimumSize.height(), preferredSize.height());
    const int x = area.x() + std::max(0, (area.width() - width) / 2);
    const int y = area.y() + std::max(0, topMargin + (area.height() - topMargin - bottomMargin - height) / 2);
    return QRect(x, y, width, height);
}

std::optional<QRect> WindowPlacement::remembered(const PreferencesStore &store) {
    const std::optional<QString> text = store.getString(key);
    if (!text)
        return std::nullopt;
    const QJsonObject json = QJsonDocument::fromJson(text->toUtf8()).object();
    const QStringList names{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("width"),
                            QStringLiteral("height")};
    int values[4] = {};
    for (int i = 0; i < 4; ++i) {
        const QJsonValue value = json.value(names[i]);
        if (!value.isDouble())
            return std::nullopt;
        values[i] = int(std::clamp(value.toDouble(), -100000.0, 100000.0));
    }
    return QRect(values[0], values[1], values[2], values[3]);
}

bool WindowPlacement::remember(PreferencesStore &store, const QRect &geometry) {
    const QJsonObject json{{QStringLiteral("x"), geometry.x()},
                           {QStringLiteral("y"), geometry.y()},
                           {QStringLiteral("width"), geometry.width()},
                           {QStringLiteral("height"), geometry.height()}};
    return store.setString(key, QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)));
}

QRect WindowPlacement::placement(const PreferencesStore &store, const std::optional<QSize> &size) {
    QList<QRect> areas;
    QScreen *primary = QGuiApplication::primaryScreen();
    if (primary)
        areas.append(primary->availableGeometry());
    for (QScreen *screen : QGuiApplication::screens())
        if (screen != primary)
            areas.append(screen->availableGeometry());
    // A size asked for may exceed the screen (a tablet's screenshot on a laptop), within reason.
    if (size && size->width() <= maximumSide && size->height() <= maximumSide)
        return QRect(areas.isEmpty() ? QPoint(0, 0) : areas.first().topLeft(), *size);
    return initialGeometry(areas, remembered(store));
}

void WindowPlacement::rememberChanges(QQuickWindow *window, PreferencesStore &store) {
    if (!window)
        return;
    // Remembered once the user stops moving or resizing, not on every step of a drag.
    auto *save = new QTimer(window);
    save->setSingleShot(true);
    save->setInterval(500);
    QObject::connect(save, &QTimer::timeout, window, [window, &store] {
        if (window->visibility() == QWindow::Windowed)
            remember(store, window->geometry());
    });
    const auto changed = [save] { save->start(); };
    QObject::connect(window, &QWindow::xChanged, save, changed);
    QObject::connect(window, &QWindow::yChanged, save, changed);
    QObject::connect(window, &QWindow::widthChanged, save, changed);
    QObject::connect(window, &QWindow::heightChanged, save, changed);
}
