// A hall of devices without Wi-Fi: every participant writes a feedback while the spreadsheet cannot be
// reached (the emulator stopped), the network stays away for a while, then comes back for all at once.
// Every write must arrive exactly once, within Google's quotas, and nobody sees an error.
#include "Fleet.h"

#include "AppServices.h"
#include "AuthService.h"
#include "Connectivity.h"
#include "Device.h"
#include "EmulatorProcess.h"
#include "Network.h"
#include "Outbox.h"
#include "Overlay.h"
#include "Platform.h"
#include "PreferencesStore.h"
#include "SheetValues.h"
#include "Clock.h"
#include "TestSupport.h"
#include "Timings.h"
#include "UserProvider.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

using std::chrono::milliseconds;

namespace {
void runFor(milliseconds duration) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < duration.count())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}
} // namespace

OutboxFigures runOutboxDrain(int devices, double timeScale, double offlineMinutes) {
    OutboxFigures figures;
    figures.devices = devices;
    talvor::test::EmulatorProcess::Options emuOptions;
    emuOptions.persistent = true; // what was written before the Wi-Fi went is still there after
    emuOptions.seedFile = talvor::test::EmulatorProcess::demoSeedFile();
    emuOptions.extraArguments = {QStringLiteral("--time-scale"), QString::number(timeScale), QStringLiteral("--no-brotli")};
    talvor::test::EmulatorProcess emu(emuOptions);
    if (!emu.start()) {
        std::fprintf(stderr, "cannot start the emulator: %s\n", qPrintable(emu.errorString()));
        return figures;
    }
    talvor::test::resetProcess();
    talvor::test::useSettings(QJsonObject{{"spreadsheetId", emu.spreadsheetId()},
                                          {"serviceAccount", emu.serviceAccountJson()},
                                          {"sheetsApiUrl", emu.baseUrl()}});
    // The app's waits run as much faster as the emulator's minutes; the network's deadlines stay real.
    Timings timings;
    const auto scaled = [&](milliseconds real) { return milliseconds(qint64(double(real.count()) / timeScale)); };
    timings.backoffBase = scaled(timings.backoffBase);
    timings.backoffMax = scaled(timings.backoffMax);
    timings.quotaWindow = scaled(timings.quotaWindow);
    timings.offlineRetryMax = scaled(timings.offlineRetryMax);
    timings.outboxJitter = scaled(timings.outboxJitter);
    timings.outboxGap = scaled(timings.outboxGap);
    Timings::set(timings);

    const qint64 feedbackBefore = emu.sheetValues(QStringLiteral("feedback")).size();
    std::vector<std::shared_ptr<Device>> fleet;
    qint64 errorsSeen = 0;
    emu.stop();
    for (int i = 0; i < devices; ++i) {
        auto device = std::make_shared<Device>();
        const Device::Scope scope(device);
        Platform::instance().useFakes();
        const QString name = QStringLiteral("participant%1").arg(i);
        PreferencesStore &preferences = Platform::instance().preferences();
        const QVariantMap record{{"id", name}, {"username", name}, {"role", "participant"}, {"name", name}};
        preferences.setString(AuthService::loggedInUserKey, name);
        preferences.setString(AuthService::currentUserDataKey, QString::fromUtf8(AuthService::currentUserJson(record)));
        talvor::test::awaitTask(AppServices::userProvider().loadCurrentUser());
        // What the participant would see go wrong: any message on red or orange.
        QObject::connect(Overlay::instance(), &Overlay::messageRequested, Overlay::instance(),
                         [&errorsSeen](const QString &, Overlay::Tone tone, int) {
                             if (tone == Overlay::Tone::Error || tone == Overlay::Tone::Warning)
                                 ++errorsSeen;
                         });
        Outbox::instance().submit(Outbox::feedback, QStringLiteral("Feedback"),
                                  QJsonObject{{"id", name},
                                              {"message", QStringLiteral("offline note from %1").arg(name)},
                                              {"timestamp", SheetValues::timestamp(Clock::now())}});
        fleet.push_back(device);
    }
    Device::clearCurrent();
    const auto waiting = [&fleet] {
        qint64 count = 0;
        for (const auto &device : fleet) {
            const Device::Scope scope(device);
            count += Outbox::instance().count();
        }
        return count;
    };
    runFor(milliseconds(qint64(offlineMinutes * 60000 / timeScale)));
    figures.queued = waiting();

    // The Wi-Fi is back for everyone at once, and every platform says so.
    emu.restart();
    emu.setQuotas(true);
    emu.resetCounters();
    QElapsedTimer drain;
    drain.start();
    for (const auto &device : fleet) {
        const Device::Scope scope(device);
        Connectivity::instance().notePlatformOnline();
    }
    Device::clearCurrent();
    const qint64 limit = qint64(30 * 60000 / timeScale); // 30 simulated minutes at most
    while (waiting() > 0 && drain.elapsed() < limit)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    figures.drainMinutes = double(drain.elapsed()) * timeScale / 60000.0;
    figures.left = waiting();
    figures.tooManyRequests = emu.requestCounts().value("byStatus").toObject().value("429").toInt();
    figures.requests = emu.requestCount();
    // Where the requests went: the log holds every request since the counters were reset.
    std::map<QString, std::pair<qint64, qint64>> calls;
    for (const QJsonValue &entry : emu.requestLog()) {
        auto &[sent, refused] = calls[entry[QStringLiteral("endpoint")].toString()];
        ++sent;
        if (entry[QStringLiteral("status")].toInt() == 429)
            ++refused;
    }
    for (const auto &[call, counts] : calls)
        figures.byCall.append({call, counts.first, counts.second});

    std::map<QString, int> rows;
    const QJsonArray values = emu.sheetValues(QStringLiteral("feedback"));
    for (const QJsonValue &row : values)
        if (row.toArray().at(1).toString().startsWith(QLatin1String("offline note from ")))
            ++rows[row.toArray().at(1).toString()];
    figures.arrived = qint64(rows.size());
    for (const auto &[message, count] : rows)
        figures.duplicates += count - 1;
    figures.otherRows = values.size() - feedbackBefore - qint64(rows.size()) - figures.duplicates;
    figures.errorsSeen = errorsSeen;

    for (auto &device : fleet) {
        const Device::Scope scope(device);
        talvor::test::resetProcess();
    }
    Device::clearCurrent();
    fleet.clear();
    talvor::test::resetProcess();
    Network::manager().clearConnectionCache();
    return figures;
}
