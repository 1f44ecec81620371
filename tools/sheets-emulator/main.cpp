// talvor-sheets-emulator: a local stand-in for the parts of Google's OAuth and Sheets API v4 services, and
// of the publish-to-web CSV links, that the app uses. A development and test tool; see --help.
#include "Server.h"

#include <QCoreApplication>
#include <QFile>

#include <csignal>
#include <cstdio>
#include <pthread.h>
#include <thread>

namespace {

const char kUsage[] =
    "Usage: talvor-sheets-emulator [options]\n"
    "\n"
    "Serves on 127.0.0.1 an emulation of Google's OAuth token endpoint (/token), the Sheets API v4\n"
    "subset the app uses (/v4/spreadsheets/...), the published CSV links of worksheets\n"
    "(/spreadsheets/d/e/<publishId>/pub?gid=N&single=true&output=csv), map tiles of Tunisia\n"
    "(/{z}/{x}/{y}.png) and control endpoints for tests under /__emulator/. The first line on\n"
    "standard output is \"listening on PORT\".\n"
    "\n"
    "Options:\n"
    "  --port N              port to listen on (0, the default, picks a free one)\n"
    "  --state FILE          keep the spreadsheets in FILE, rewritten atomically after every change\n"
    "  --seed FILE           start from this fixture when there is no state yet\n"
    "  --reset               ignore an existing state and start again from the seed\n"
    "  --credentials FILE    trust the key of this service-account JSON (repeatable)\n"
    "  --spreadsheet-id ID   create an empty spreadsheet with this id, shared with the trusted\n"
    "                        accounts, when it does not exist (repeatable)\n"
    "  --snapshot-every N    write the whole state after every N changes of the journal (default 2000)\n"
    "  --request-timeout S   close a connection whose request has not arrived in full within S\n"
    "                        seconds (default 10)\n"
    "  --time-scale F        run quota minutes and publishing intervals F times as fast as real\n"
    "                        time (60: an hour in a minute; token lifetimes stay real)\n"
    "  --publish-interval S  refresh the published CSV copies every S (emulated) seconds, as Google\n"
    "                        does every few minutes (default 0: always the live content)\n"
    "  --no-brotli           compress answers with gzip even for clients that take brotli\n"
    "  --verbose             log every request to standard error\n"
    "  --help                show this text\n"
    "\n"
    "Control endpoints: GET health, info, publish-url?sheet=T, stats, log, sheet?title=T;\n"
    "POST stats/reset, latency {ms,endpoint}, fail {count,status,endpoint,body,retryAfter},\n"
    "faults/clear, quotas {enabled,...}, tokens/expire, clock {advanceSeconds},\n"
    "time {scale,publishIntervalSeconds}, sheet {...},\n"
    "spreadsheet {spreadsheetId,sharedWith,sharedWithTrusted}; GET and POST tiles (see Tiles.h).\n"
    "\n"
    "Exit status: 0 after SIGTERM or SIGINT, 2 for bad options or an unreadable state, seed or\n"
    "credentials file (an unreadable state is left untouched), 3 when the port cannot be bound.\n";

int fail(const QString &message) {
    std::fprintf(stderr, "talvor-sheets-emulator: %s\n", qPrintable(message));
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv); // Qt's string and JSON classes only; no event loop runs
    emu::Config config;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString a = args[i];
        auto value = [&]() -> std::optional<QString> {
            if (i + 1 >= args.size())
                return std::nullopt;
            return args[++i];
        };
        if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (a == QLatin1String("--reset")) {
            config.reset = true;
        } else if (a == QLatin1String("--verbose")) {
            config.verbose = true;
        } else if (a == QLatin1String("--no-brotli")) {
            config.brotli = false;
        } else if (a == QLatin1String("--port") || a == QLatin1String("--state") ||
                   a == QLatin1String("--seed") || a == QLatin1String("--credentials") ||
                   a == QLatin1String("--spreadsheet-id") || a == QLatin1String("--request-timeout") ||
                   a == QLatin1String("--time-scale") || a == QLatin1String("--publish-interval") ||
                   a == QLatin1String("--snapshot-every")) {
            const auto v = value();
            if (!v)
                return fail(a + QStringLiteral(" needs a value"));
            if (a == QLatin1String("--port")) {
                bool ok = false;
                config.port = v->toInt(&ok);
                if (!ok || config.port < 0 || config.port > 65535)
                    return fail(QStringLiteral("--port: not a port number: ") + *v);
            } else if (a == QLatin1String("--snapshot-every")) {
                bool ok = false;
                config.snapshotEvery = v->toInt(&ok);
                if (!ok || config.snapshotEvery < 1)
                    return fail(QStringLiteral("--snapshot-every: not a positive number: ") + *v);
            } else if (a == QLatin1String("--request-timeout")) {
                bool ok = false;
                config.requestTimeoutSeconds = v->toInt(&ok);
                if (!ok || config.requestTimeoutSeconds < 1)
                    return fail(QStringLiteral("--request-timeout: not a number of seconds: ") + *v);
            } else if (a == QLatin1String("--time-scale")) {
                bool ok = false;
                config.timeScale = v->toDouble(&ok);
                if (!ok || !(config.timeScale > 0))
                    return fail(QStringLiteral("--time-scale: not a positive number: ") + *v);
            } else if (a == QLatin1String("--publish-interval")) {
                bool ok = false;
                config.publishIntervalSeconds = v->toLongLong(&ok);
                if (!ok || config.publishIntervalSeconds < 0)
                    return fail(QStringLiteral("--publish-interval: not a number of seconds: ") + *v);
            } else if (a == QLatin1String("--state")) {
                config.statePath = *v;
            } else if (a == QLatin1String("--seed")) {
                config.seedPath = *v;
            } else if (a == QLatin1String("--spreadsheet-id")) {
                if (v->isEmpty())
                    return fail(QStringLiteral("--spreadsheet-id: empty id"));
                config.spreadsheetIds.append(*v);
            } else {
                QFile f(*v);
                if (!f.open(QIODevice::ReadOnly))
                    return fail(QStringLiteral("--credentials: cannot read %1: %2").arg(*v, f.errorString()));
                QString error;
                auto acc = emu::accountFromJson(f.readAll(), &error);
                if (!acc)
                    return fail(QStringLiteral("--credentials %1: %2").arg(*v, error));
                config.accounts.append(*acc);
            }
        } else {
            return fail(QStringLiteral("unknown option %1 (see --help)").arg(a));
        }
    }

    // SIGINT and SIGTERM end the server from a thread of their own, not from a signal handler.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    emu::Server server(config);
    try {
        server.prepare();
    } catch (const std::runtime_error &e) {
        return fail(QString::fromUtf8(e.what()));
    }
    const int port = server.bind();
    if (port <= 0) {
        fail(QStringLiteral("cannot listen on 127.0.0.1:%1").arg(config.port));
        return 3;
    }
    std::printf("listening on %d\n", port);
    std::fflush(stdout);

    std::thread waiter([&] {
        int sig = 0;
        sigwait(&stopSignals, &sig);
        server.stop();
    });
    waiter.detach();
    server.run();
    return 0;
}
