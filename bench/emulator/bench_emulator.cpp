// Throughput of the Sheets emulator on 127.0.0.1: simple value reads (one keep-alive connection, then
// several clients at once) and appends (each one written to the state file before the reply).
#include "EmulatorProcess.h"

#include <httplib.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QHash>
#include <QStringList>

#include <algorithm>

#include <atomic>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

using talvor::test::EmulatorProcess;

namespace {

struct Result {
    double perSecond;
    int failures;
};

template <typename Fn> Result timed(int clients, int requestsPerClient, Fn request) {
    std::atomic<int> failures{0};
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c)
        threads.emplace_back([&, c] {
            for (int i = 0; i < requestsPerClient; ++i)
                if (!request(c, i))
                    ++failures;
        });
    for (auto &t : threads)
        t.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {clients * requestsPerClient / seconds, failures.load()};
}

// A congress-sized load: `clients` clients, each with a connection of its own, send `perClient`
// requests, every fourth an append of a unique value and the others reads of the worksheet, against
// an emulator whose state holds a few thousand rows. Prints the latency median and p99 of each kind,
// then kills the emulator (SIGKILL), starts it again and checks that every acknowledged append is
// there exactly once. `snapshotEvery` 1 writes the whole state after every change, as the emulator
// used to.
int fleet(int clients, int perClient, int snapshotEvery) {
    EmulatorProcess::Options options;
    options.extraArguments = QStringList{QStringLiteral("--snapshot-every"), QString::number(snapshotEvery),
                                         QStringLiteral("--request-timeout"), QStringLiteral("60")};
    EmulatorProcess emu(options);
    if (!emu.start()) {
        std::fprintf(stderr, "cannot start the emulator: %s\n", qPrintable(emu.errorString()));
        return 1;
    }
    QJsonArray filler{QJsonArray{"ID", "Name", "Description", "Type", "Time", "Day"}};
    for (int i = 0; i < 5000; ++i)
        filler.append(QJsonArray{i, QStringLiteral("Event %1").arg(i), QString(80, QLatin1Char('d')), "talk", "09:00", 1});
    emu.putSheet(QStringLiteral("big"), filler, 6000, 26);
    emu.putSheet(QStringLiteral("log"), QJsonArray{QJsonArray{"value"}});
    const std::string token = "Bearer " + emu.accessToken().toStdString();
    const std::string base = "/v4/spreadsheets/" + emu.spreadsheetId().toStdString();
    const httplib::Headers headers{{"Authorization", token}};
    std::vector<std::vector<double>> readMs(clients), writeMs(clients);
    std::vector<std::vector<std::string>> acknowledged(clients);
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    const auto start = std::chrono::steady_clock::now();
    for (int c = 0; c < clients; ++c)
        threads.emplace_back([&, c] {
            httplib::Client http("127.0.0.1", emu.port());
            // From addresses of their own, as devices are (the emulator holds one address to 64
            // connections): 50 clients to each of 127.0.0.1, .2, .3, ...
            http.set_interface("127.0.0." + std::to_string(1 + c / 50));
            http.set_keep_alive(true);
            http.set_read_timeout(60, 0);
            for (int i = 0; i < perClient; ++i) {
                const auto t0 = std::chrono::steady_clock::now();
                bool ok = false;
                const bool write = i % 4 == 3;
                const std::string value = "c" + std::to_string(c) + "-" + std::to_string(i);
                if (write) {
                    const std::string body =
                        QJsonDocument(QJsonObject{{"values", QJsonArray{QJsonArray{QString::fromStdString(value)}}}})
                            .toJson(QJsonDocument::Compact)
                            .toStdString();
                    auto r = http.Post(base + "/values/log!A1:append?valueInputOption=RAW&insertDataOption=INSERT_ROWS",
                                       headers, body, "application/json");
                    ok = r && r->status == 200;
                    if (ok)
                        acknowledged[c].push_back(value);
                } else {
                    auto r = http.Get(base + "/values/big!A1:F200?valueRenderOption=UNFORMATTED_VALUE", headers);
                    ok = r && r->status == 200;
                }
                const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
                (write ? writeMs[c] : readMs[c]).push_back(ms);
                if (!ok)
                    ++failures;
            }
        });
    for (auto &t : threads)
        t.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    auto quantiles = [](std::vector<std::vector<double>> parts) {
        std::vector<double> all;
        for (auto &p : parts)
            all.insert(all.end(), p.begin(), p.end());
        std::sort(all.begin(), all.end());
        if (all.empty())
            return std::pair{0.0, 0.0};
        return std::pair{all[all.size() / 2], all[std::min(all.size() - 1, size_t(double(all.size()) * 0.99))]};
    };
    const auto [readMedian, readP99] = quantiles(readMs);
    const auto [writeMedian, writeP99] = quantiles(writeMs);
    size_t acked = 0;
    for (const auto &a : acknowledged)
        acked += a.size();
    emu.kill();
    if (!emu.restart()) {
        std::fprintf(stderr, "cannot restart the emulator: %s\n", qPrintable(emu.errorString()));
        return 1;
    }
    QHash<QString, int> present;
    for (const QJsonValue &row : emu.sheetValues(QStringLiteral("log")))
        ++present[row.toArray().at(0).toString()];
    size_t once = 0, missing = 0, doubled = 0;
    for (const auto &a : acknowledged)
        for (const std::string &v : a) {
            const int n = present.value(QString::fromStdString(v));
            once += n == 1;
            missing += n == 0;
            doubled += n > 1;
        }
    std::printf("%d clients x %d requests (snapshot every %d changes): %.1f s, %d failed\n", clients, perClient,
                snapshotEvery, seconds, failures.load());
    std::printf("  reads   median %7.1f ms   p99 %7.1f ms\n", readMedian, readP99);
    std::printf("  appends median %7.1f ms   p99 %7.1f ms\n", writeMedian, writeP99);
    std::printf("  after kill -9: %zu acknowledged appends, %zu present once, %zu missing, %zu doubled\n", acked,
                once, missing, doubled);
    return failures || missing || doubled ? 1 : 0;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    std::signal(SIGPIPE, SIG_IGN); // a connection the emulator closed is a failed request, not the end
    int requests = 5000, clients = 4, fleetClients = 0, perClient = 100, snapshotEvery = 2000;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--requests"))
            requests = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--clients"))
            clients = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--fleet"))
            fleetClients = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--per-client"))
            perClient = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--snapshot-every"))
            snapshotEvery = std::max(1, args[i + 1].toInt());
    }
    // bench_emulator --fleet 200 [--per-client 100] [--snapshot-every 1]
    if (fleetClients > 0)
        return fleet(fleetClients, perClient, snapshotEvery);

    EmulatorProcess emu;
    if (!emu.start()) {
        std::fprintf(stderr, "cannot start the emulator: %s\n", qPrintable(emu.errorString()));
        return 1;
    }
    const std::string token = "Bearer " + emu.accessToken().toStdString();
    const std::string base = "/v4/spreadsheets/" + emu.spreadsheetId().toStdString();
    emu.putSheet(QStringLiteral("Sheet1"),
                 QJsonArray{QJsonArray{"ID", "Name", "Time"}, QJsonArray{1, "Opening", "09:00"}});
    const httplib::Headers headers{{"Authorization", token}};
    const std::string read = base + "/values/Sheet1!A1:C2?valueRenderOption=UNFORMATTED_VALUE";

    std::vector<std::unique_ptr<httplib::Client>> connections;
    for (int c = 0; c < clients; ++c) {
        connections.push_back(std::make_unique<httplib::Client>("127.0.0.1", emu.port()));
        connections.back()->set_keep_alive(true);
        connections.back()->set_tcp_nodelay(true);
    }
    auto get = [&](int c, int) {
        auto r = connections[c]->Get(read, headers);
        return r && r->status == 200;
    };
    const Result one = timed(1, requests, get);
    const Result many = timed(clients, std::max(1, requests / clients), get);
    const std::string body =
        QJsonDocument(QJsonObject{{"values", QJsonArray{QJsonArray{"x", 1}}}}).toJson().toStdString();
    const int appends = std::max(1, requests / 10);
    const Result writes = timed(1, appends, [&](int c, int) {
        auto r = connections[c]->Post(base + "/values/Sheet1:append?valueInputOption=USER_ENTERED", headers,
                                      body, "application/json");
        return r && r->status == 200;
    });

    std::printf("values.get, 1 keep-alive client:  %8.0f requests/s (%d requests)\n", one.perSecond,
                requests);
    std::printf("values.get, %d clients at once:    %8.0f requests/s\n", clients, many.perSecond);
    std::printf("values.append (state file synced): %8.0f requests/s (%d requests)\n", writes.perSecond,
                appends);
    const int failures = one.failures + many.failures + writes.failures;
    if (failures)
        std::fprintf(stderr, "%d requests failed\n", failures);
    return failures ? 1 : 0;
}
