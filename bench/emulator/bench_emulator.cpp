// Throughput of the Sheets emulator on 127.0.0.1: simple value reads (one keep-alive connection, then
// several clients at once) and appends (each one written to the state file before the reply).
#include "EmulatorProcess.h"

#include <httplib.h>

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>

#include <atomic>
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

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    int requests = 5000, clients = 4;
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--requests"))
            requests = std::max(1, args[i + 1].toInt());
        else if (args[i] == QLatin1String("--clients"))
            clients = std::max(1, args[i + 1].toInt());
    }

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
