// bench_fleet: a congress of simulated devices against the Sheets emulator with Google's quotas (Fleet.h).
//
//   bench_fleet [--devices 50,200,500,1000] [--minutes 60] [--scale 60] [--reads-per-minute 60]
//               [--published] [--publish-interval 300] [--split] [--seed N]
//   --split: participants' devices hold a viewer's key of the main spreadsheet and write to a second one
//   bench_fleet --outbox [--devices 200] [--offline-minutes 10]: every device writes while offline,
//               then the network comes back for all at once (the outbox's drain)
//
// One line per fleet size: requests a minute, 429 answers, the delay from an organiser's post to its system
// notification on each device, schedule loads fresh and from the cache, errors users saw, and the idle cost.
#include "Fleet.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStringList>

#include <QHash>
#include <QMutex>

#include <cstdio>
#include <map>

namespace {
// With --verbose: how often each kind of log line came, by its first words.
QHash<QString, int> &logLines() {
    static QHash<QString, int> lines;
    return lines;
}
QMutex linesMutex;
void countLine(QtMsgType, const QMessageLogContext &context, const QString &message) {
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    QString kind = message.left(70);
    kind.replace(digits, QStringLiteral("N"));
    const QMutexLocker lock(&linesMutex);
    ++logLines()[QString::fromUtf8(context.category ? context.category : "default") + QStringLiteral(": ") +
                 kind];
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    // The schedule page's debug line tells a load served from the cache (Fleet.cpp counts it).
    QLoggingCategory::setFilterRules(
        QStringLiteral("talvor.*.debug=false\ntalvor.*.warning=false\ntalvor.ui.debug=true"));
    FleetOptions options;
    QList<int> sizes{50, 200, 500, 1000};
    bool outbox = false;
    double offlineMinutes = 10;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString a = args[i];
        const QString value = i + 1 < args.size() ? args[i + 1] : QString();
        if (a == "--devices") {
            sizes.clear();
            for (const QString &n : value.split(',', Qt::SkipEmptyParts))
                sizes.append(std::max(1, n.toInt()));
            ++i;
        } else if (a == "--minutes") {
            options.minutes = std::max(10.0, value.toDouble());
            options.busyUntil = options.minutes * 2 / 3;
            ++i;
        } else if (a == "--scale") {
            options.timeScale = std::max(1.0, value.toDouble());
            ++i;
        } else if (a == "--reads-per-minute") {
            options.readsPerMinutePerUser = std::max(1, value.toInt());
            options.readsPerMinutePerProject = std::max(300, options.readsPerMinutePerUser);
            ++i;
        } else if (a == "--publish-interval") {
            options.publishIntervalSeconds = std::max(0, value.toInt());
            ++i;
        } else if (a == "--seed") {
            options.seed = value.toUInt();
            ++i;
        } else if (a == "--outbox") {
            outbox = true;
        } else if (a == "--offline-minutes") {
            offlineMinutes = std::max(0.0, value.toDouble());
            ++i;
        } else if (a == "--brotli") {
            options.brotli = true;
        } else if (a == "--split") {
            options.split = true;
        } else if (a == "--published") {
            options.publishedCopies = true;
        } else if (a == "--verbose") {
            options.verbose = true;
            QLoggingCategory::setFilterRules(QString());
            qInstallMessageHandler(countLine);
        } else {
            std::fprintf(stderr, "unknown option %s\n", qPrintable(a));
            return 2;
        }
    }

    if (outbox) {
        std::printf("every device writes a feedback offline; the network is away %.0f simulated minutes, then "
                    "back for all at once (%.0fx)\n",
                    offlineMinutes, options.timeScale);
        std::printf("%7s | %7s %7s %7s %7s %7s | %9s %7s %8s | %7s\n", "devices", "queued", "arrived", "twice",
                    "other", "left", "drain min", "429", "requests", "errors");
        for (const int n : sizes) {
            const OutboxFigures f = runOutboxDrain(n, options.timeScale, offlineMinutes);
            std::printf("%7d | %7lld %7lld %7lld %7lld %7lld | %9.2f %7lld %8lld | %7lld\n", f.devices,
                        qlonglong(f.queued), qlonglong(f.arrived), qlonglong(f.duplicates), qlonglong(f.otherRows),
                        qlonglong(f.left), f.drainMinutes, qlonglong(f.tooManyRequests), qlonglong(f.requests),
                        qlonglong(f.errorsSeen));
            QStringList calls;
            for (const auto &[call, sent, refused] : f.byCall)
                calls.append(QStringLiteral("%1 %2 (429: %3)").arg(call).arg(sent).arg(refused));
            std::printf("        429 share %.0f %%; by call: %s\n",
                        f.requests > 0 ? 100.0 * double(f.tooManyRequests) / double(f.requests) : 0.0,
                        qPrintable(calls.join(QStringLiteral(", "))));
            std::fflush(stdout);
        }
        return 0;
    }
    std::printf("%.0f simulated minutes at %.0fx, %d reads a minute per user, published copies %s "
                "(refreshed every %d s), %s\n",
                options.minutes, options.timeScale, options.readsPerMinutePerUser,
                options.publishedCopies ? "read" : "not configured", options.publishIntervalSeconds,
                options.split ? "split (participants' key a viewer of the main spreadsheet)" : "one key, one spreadsheet");
    std::printf("%7s | %9s %7s %8s %7s | %6s %6s %6s %6s | %6s %6s %6s | %6s %6s %6s %6s | %6s %6s %6s\n",
                "devices", "req/min", "peak", "reads/m", "429", "median", "p95", "max", "undeliv", "fresh",
                "cached", "failed", "sched", "notif", "posts", "marks", "idle", "idlemax", "exch");
    for (const int n : sizes) {
        options.devices = n;
        const FleetFigures f = runFleet(options);
        std::printf(
            "%7d | %9.0f %7.0f %8.1f %7lld | %6.2f %6.2f %6.2f %6lld | %6lld %6lld %6lld | %6lld %6lld %6lld "
            "%6lld | %6.2f %6.2f %6.2f\n",
            f.devices, f.requestsPerMinute, f.peakRequestsPerMinute, f.apiReadsPerMinute,
            qlonglong(f.tooManyRequests), f.delayMedian, f.delayP95, f.delayMax, qlonglong(f.undelivered),
            qlonglong(f.loadsFresh), qlonglong(f.loadsCached), qlonglong(f.loadsFailed),
            qlonglong(f.scheduleErrors), qlonglong(f.notificationsScreenErrors), qlonglong(f.failedPosts),
            qlonglong(f.seenMarksLowered), f.idleMean, f.idleMax, f.idleExchangesMax);
        std::fflush(stdout);
        std::printf("        refused for lack of right (403): %lld\n", qlonglong(f.forbidden));
        std::printf("        through the API %.0f %%; after the copy showed a post %.2f / %.2f min (median / "
                    "p95); longest post %.2f min\n",
                    f.apiShare * 100, f.afterCopyMedian, f.afterCopyP95, f.postLatencyMax);
        if (options.verbose) {
            std::map<int, QString> byCount;
            for (auto it = logLines().cbegin(); it != logLines().cend(); ++it)
                byCount.emplace(-it.value(), it.key());
            for (const auto &[count, line] : byCount)
                std::printf("    %7d  %s\n", -count, qPrintable(line));
            logLines().clear();
        }
    }
    return 0;
}
