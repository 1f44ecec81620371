// The destination map against the emulator's tile server: tiles asked for and bytes fetched while
// opening, panning one screen width and zooming in and out; the time to a fully drawn map from a
// cold and a warm disk cache at 0 and 50 ms of tile latency; frame times during a drag (run it with
// QT_QUICK_BACKEND=software); resident memory after opening and closing the detail page 50 times.
//   bench_map [--frames N] [--pages N] [--settle-ms MS]
#include "Destinations.h"
#include "EmulatorProcess.h"
#include "FontLoader.h"
#include "MapView.h"
#include "Navigation.h"
#include "Network.h"
#include "TestSupport.h"
#include "TileCache.h"
#include "TileSource.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <unistd.h>

namespace {

qint64 residentKiB() {
    // Memory freed but kept by the allocator is not the app's: hand it back before counting.
    malloc_trim(0);
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * (sysconf(_SC_PAGESIZE) / 1024);
}

// Every tile the view would ask for where it stands: what it shows and one ring around.
QSet<TileKey> allowed(const MapViewport &view) {
    QSet<TileKey> tiles;
    for (const QList<TileKey> &list : {view.visibleTiles(), view.ringTiles()})
        for (const TileKey &t : list)
            tiles.insert(MapViewport::wrapped(t));
    return tiles;
}

bool waitDrawn(MapView &map, int timeoutMs = 30000) {
    QElapsedTimer timer;
    timer.start();
    while (!map.fullyDrawn() && timer.elapsed() < timeoutMs)
        QTest::qWait(2);
    return map.fullyDrawn();
}

struct Window {
    QQuickWindow view;
    std::unique_ptr<QQuickItem> root;
    MapView *map = nullptr;
};

// A window of the phone's size with a map on El Jem (the destination page's map is its width and
// 200 high; `height` 0 fills the window).
std::unique_ptr<Window> openMap(QQmlEngine &engine, int height) {
    auto window = std::make_unique<Window>();
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import QtQuick\nimport Talvor\nItem { width: 412; height: 915\n"
                                     "MapView { objectName: \"map\"; width: 380; height: %1; x: 16; y: 300\n"
                                     " homeLatitude: 35.2964; homeLongitude: 10.7068; homeZoom: 13\n"
                                     " markerLatitude: 35.2964; markerLongitude: 10.7068 } }")
                          .arg(height > 0 ? QString::number(height) : QStringLiteral("915"))
                          .toUtf8(),
                      QUrl(QStringLiteral("qrc:/bench/Map.qml")));
    window->root.reset(qobject_cast<QQuickItem *>(component.create()));
    if (!window->root) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return nullptr;
    }
    window->root->setParentItem(window->view.contentItem());
    window->view.resize(412, 915);
    window->view.show();
    window->map = window->root->findChild<MapView *>(QStringLiteral("map"));
    if (height == 0) {
        window->map->setX(0);
        window->map->setY(0);
        window->map->setSize(QSizeF(412, 915));
    }
    return window;
}

void requestsAndBytes(QQmlEngine &engine, talvor::test::EmulatorProcess &emu) {
    TileCache::instance().clearMemory();
    TileCache::instance().setDirectory({});
    emu.resetCounters();
    TileSource::processCounters() = {};
    auto window = openMap(engine, 200);
    if (!window)
        return;
    MapView &map = *window->map;
    waitDrawn(map);
    QSet<TileKey> permitted = allowed(map.viewport());
    const auto report = [&](const char *what) {
        const TileSource::Counters &c = TileSource::processCounters();
        std::printf("  %-44s %4lld tiles asked, %4lld allowed (visible + ring), %7.1f KiB\n", what,
                    c.requests, qint64(permitted.size()), c.bytes / 1024.0);
    };
    report("open the destination (380 x 200, zoom 13)");

    // One screen width to the east, as a finger drags it, in 38 steps.
    TileSource::processCounters() = {};
    permitted.clear();
    for (int step = 0; step < 38; ++step) {
        map.panBy(-10, 0);
        permitted += allowed(map.viewport());
        QTest::qWait(16);
    }
    waitDrawn(map);
    report("pan one screen width");

    TileSource::processCounters() = {};
    permitted.clear();
    map.zoomIn();
    permitted += allowed(map.viewport());
    waitDrawn(map);
    map.zoomOut();
    permitted += allowed(map.viewport());
    waitDrawn(map);
    report("zoom in, then out");
    std::printf("  emulator counted %lld tile requests in all\n", emu.requestCount(QStringLiteral("tiles")));
}

void timeToDrawn(QQmlEngine &engine, talvor::test::EmulatorProcess &emu) {
    for (const int latency : {0, 50}) {
        emu.setLatency(latency, QStringLiteral("tiles"));
        QTemporaryDir disk;
        for (const bool warm : {false, true}) {
            TileCache::instance().clearMemory();
            TileCache::instance().setDirectory(disk.path());
            QElapsedTimer timer;
            timer.start();
            auto window = openMap(engine, 200);
            if (!window)
                return;
            const bool drawn = waitDrawn(*window->map);
            std::printf("  %-44s %7.1f ms%s\n",
                        qPrintable(QStringLiteral("fully drawn, %1 disk cache, %2 ms latency")
                                       .arg(warm ? QStringLiteral("warm") : QStringLiteral("cold"))
                                       .arg(latency)),
                        timer.nsecsElapsed() / 1e6, drawn ? "" : " (not drawn in time)");
            window.reset();
            QThreadPool::globalInstance()->waitForDone();
        }
    }
    emu.setLatency(0, QStringLiteral("tiles"));
}

void frameTimes(QQmlEngine &engine, int frames) {
    auto window = openMap(engine, 0);
    if (!window)
        return;
    MapView &map = *window->map;
    // The tiles the drag will cross, fetched first: the frames measure drawing, not the network.
    for (int i = 0; i < frames; ++i)
        map.panBy(-3, -1);
    waitDrawn(map);
    for (int i = 0; i < frames; ++i)
        map.panBy(3, 1);
    waitDrawn(map);
    QTest::qWait(200);

    QList<double> times;
    QElapsedTimer timer;
    bool swapped = false;
    QObject::connect(&window->view, &QQuickWindow::frameSwapped, [&] { swapped = true; });
    for (int i = 0; i < frames; ++i) {
        swapped = false;
        timer.start();
        map.panBy(-3, -1);
        while (!swapped && timer.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        times.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("  drag of %d frames at 412 x 915 (%s): median %.2f ms, 95th %.2f ms, worst %.2f ms\n", frames,
                qPrintable(window->view.rendererInterface()->graphicsApi() == QSGRendererInterface::Software
                               ? QStringLiteral("software")
                               : QStringLiteral("hardware")),
                times.at(times.size() / 2), times.at(int(times.size() * 0.95)), times.last());
}

void memory(QQmlEngine &engine, int pages, int settleMs) {
    QQuickView view(&engine, nullptr);
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(412, 915);
    view.setSource(QUrl(QStringLiteral("qrc:/Talvor/widgets/kit/NavigationStack.qml")));
    view.show();
    const QVariantMap destination{{QStringLiteral("destination"), Destinations::recommended().first()}};
    // BENCH_MAP_TERMS: the same cycle with a page without a map, for comparison (it takes no arguments).
    const bool terms = qEnvironmentVariableIsSet("BENCH_MAP_TERMS");
    auto cycle = [&] {
        if (terms)
            Navigation::instance()->push(ScreenId::TermsAndConditionsPage);
        else
            Navigation::instance()->push(ScreenId::DestinationDetailPage, destination);
        QTest::qWait(150);
        Navigation::instance()->pop();
        QTest::qWait(150);
        // What the pages left behind is collected as an app's idle time would.
        engine.collectGarbage();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // The first visits fill what is kept for the life of the process (pictures, glyphs, tiles).
    for (int i = 0; i < 5; ++i)
        cycle();
    engine.collectGarbage();
    QTest::qWait(200);
    const qint64 before = residentKiB();
    for (int i = 0; i < pages; ++i) {
        cycle();
        if (qEnvironmentVariableIsSet("BENCH_MAP_TRACE") && i % 10 == 9)
            std::printf("    after %d: %.1f MiB, tiles in memory %.1f MiB\n", i + 1, residentKiB() / 1024.0,
                        TileCache::instance().memoryBytes() / 1048576.0);
    }
    // Qt Quick lets go of pictures nobody shows after half a minute or so: wait for that.
    engine.collectGarbage();
    QTest::qWait(settleMs);
    const qint64 after = residentKiB();
    // What the window and the engine keep for drawing faster (glyphs, textures, compiled views) is
    // not the pages': let go of it as a window that goes to the background does.
    view.releaseResources();
    engine.trimComponentCache();
    engine.collectGarbage();
    QTest::qWait(300);
    const qint64 released = residentKiB();
    std::printf("  detail page opened and closed %d times: resident %.1f MiB -> %.1f MiB (%+.2f MiB); "
                "%.1f MiB (%+.2f MiB) once the window released its caches\n",
                pages, before / 1024.0, after / 1024.0, (after - before) / 1024.0, released / 1024.0,
                (released - before) / 1024.0);
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int frames = 300;
    int pages = 50;
    int settleMs = 65000;
    const QStringList args = app.arguments();
    if (const qsizetype at = args.indexOf(QStringLiteral("--frames")); at >= 0 && at + 1 < args.size())
        frames = std::max(10, args.at(at + 1).toInt());
    if (const qsizetype at = args.indexOf(QStringLiteral("--pages")); at >= 0 && at + 1 < args.size())
        pages = std::max(1, args.at(at + 1).toInt());
    if (const qsizetype at = args.indexOf(QStringLiteral("--settle-ms")); at >= 0 && at + 1 < args.size())
        settleMs = std::max(0, args.at(at + 1).toInt());
    QLoggingCategory::setFilterRules(QStringLiteral("talvor.*.debug=false\nqt.*.warning=false"));

    talvor::test::resetProcess();
    talvor::test::EmulatorProcess emu;
    if (!emu.start()) {
        std::fprintf(stderr, "cannot start the emulator: %s\n", qPrintable(emu.errorString()));
        return 1;
    }
    talvor::test::useSettings({{QStringLiteral("tileServerUrl"), emu.baseUrl()},
                               {QStringLiteral("mapApplicationId"), QStringLiteral("tn.talvor.bench")}});
    FontLoader::loadAll();
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));

    std::printf("map requests\n");
    requestsAndBytes(engine, emu);
    std::printf("map drawing\n");
    timeToDrawn(engine, emu);
    frameTimes(engine, frames);
    std::printf("map memory\n");
    memory(engine, pages, settleMs);
    Network::shutdown();
    return 0;
}
