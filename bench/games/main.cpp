// The games corner in a release build with the software renderer: how long the menu takes to show
// its first frame after the tap that opens it, and whether opening and leaving the menu and each
// game 50 times leaves memory behind (the sound player and the pictures must be released).
//
//   QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software bench_games [--rounds N]
#include "FontLoader.h"
#include "MainMenuScreenState.h"
#include "Navigation.h"
#include "Platform.h"
#include "ScoreService.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTest>

#include <malloc.h>

#include <algorithm>
#include <cstdio>

namespace {

double residentMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// Runs the event loop until the window has drawn a frame (or a second has passed); returns the ms.
double untilNextFrame(QQuickWindow *window, const QElapsedTimer &since) {
    bool drawn = false;
    const auto connection =
        QObject::connect(window, &QQuickWindow::frameSwapped, window, [&drawn] { drawn = true; });
    window->requestUpdate();
    QElapsedTimer limit;
    limit.start();
    while (!drawn && limit.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QObject::disconnect(connection);
    return since.nsecsElapsed() / 1e6;
}

void settle(int ms) {
    QTest::qWait(ms);
}

// What is really still held: garbage collected, deferred deletions run, freed pages given back.
double heldMiB(QQmlEngine &engine) {
    engine.collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    settle(50);
    malloc_trim(0);
    return residentMiB();
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    int rounds = 50;
    const QStringList args = app.arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--rounds"));
    if (at >= 0 && at + 1 < args.size())
        rounds = std::max(1, args.at(at + 1).toInt());
    QLoggingCategory::setFilterRules(QStringLiteral("talvor.*.debug=false\nqt.multimedia.*=false"));
    talvor::test::resetProcess();
    // The real sound player, as on a device (it plays silently without an audio device).
    Platform::instance().setAudio(nullptr);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    FontLoader::loadAll();

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl::fromLocalFile(QStringLiteral(BENCH_SCENE)));
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    settle(300);

    // First frame after the tap: a cold open, then the median and worst of warm ones.
    QList<double> opens;
    for (int i = 0; i < 21; ++i) {
        QElapsedTimer tap;
        tap.start();
        Navigation::instance()->push(ScreenId::MainMenuScreen);
        opens.append(untilNextFrame(window, tap));
        settle(400);
        Navigation::instance()->pop();
        settle(400);
    }
    const double cold = opens.takeFirst();
    std::sort(opens.begin(), opens.end());
    std::printf("menu first frame after the tap: cold %.1f ms, warm median %.1f ms, worst %.1f ms\n", cold,
                opens.at(opens.size() / 2), opens.last());

    // Memory: the menu open with its book, each game opened and left `rounds` times.
    const QList<ScreenId::Id> games{ScreenId::GameScreen, ScreenId::GuessWord, ScreenId::WordScramble,
                                    ScreenId::CulinaryChallengeScreen};
    const auto openAndLeave = [&](ScreenId::Id screen, int times) {
        for (int i = 0; i < times; ++i) {
            Navigation::instance()->push(screen);
            untilNextFrame(window, QElapsedTimer());
            // The menu's book is opened too, with its sound and its chapters' pictures.
            if (auto *menu = window->findChild<MainMenuScreenState *>())
                menu->_openBook();
            settle(screen == ScreenId::MainMenuScreen ? 300 : 120); // pictures load, entrances run
            Navigation::instance()->pop();
            settle(300); // the pop transition ends and the page goes
        }
    };
    for (const ScreenId::Id game : games)
        openAndLeave(game, 3); // caches of the engine and the fonts filled once
    openAndLeave(ScreenId::MainMenuScreen, 3);
    const double before = heldMiB(engine);
    std::printf("resident before: %.1f MiB\n", before);
    for (const ScreenId::Id game : games) {
        const double start = heldMiB(engine);
        openAndLeave(game, rounds);
        std::printf("  %-26s x%d: %+.1f MiB\n", qPrintable(ScreenId::name(game)), rounds,
                    heldMiB(engine) - start);
    }
    const double menuStart = heldMiB(engine);
    openAndLeave(ScreenId::MainMenuScreen, rounds);
    std::printf("  %-26s x%d: %+.1f MiB\n", "MainMenuScreen", rounds, heldMiB(engine) - menuStart);
    const double after = heldMiB(engine);
    std::printf("resident after: %.1f MiB (growth %+.1f MiB)\n", after, after - before);
    return 0;
}
