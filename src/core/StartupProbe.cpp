#include "StartupProbe.h"

#include <QQuickWindow>

#include <cstdio>
#include <ctime>

void StartupProbe::watch(QQuickWindow *window, qint64 t0) {
    if (t0 <= 0 || !window)
        return;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [t0, connection] {
            timespec ts{};
            clock_gettime(CLOCK_MONOTONIC, &ts);
            const qint64 now = qint64(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
            std::fprintf(stdout, "first-frame-ms %.1f\n", double(now - t0) / 1e6);
            std::fflush(stdout);
            QObject::disconnect(*connection);
        },
        Qt::DirectConnection);
}
