#include "Fleet.h"

#include "AppServices.h"
#include "Device.h"
#include "EmulatorProcess.h"
#include "FakePlatform.h"
#include "GoogleSheetApi.h"
#include "Navigation.h"
#include "Network.h"
#include "NotificationManager.h"
#include "NotificationsProvider.h"
#include "NotificationsWidgetState.h"
#include "Overlay.h"
#include "Platform.h"
#include "PreferencesStore.h"
#include "SchedulePageState.h"
#include "Settings.h"
#include "TestSupport.h"
#include "Timings.h"
#include "UserProvider.h"

#include <QCoreApplication>
#include <QCoroTimer>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace std::chrono;

// The simulated clock: real time since the start, times the scale, in simulated minutes.
class SimClock {
public:
    explicit SimClock(double scale)
        : m_scale(scale) {
        m_real.start();
    }
    double minutes() const { return double(m_real.nsecsElapsed()) / 1e6 * m_scale / 60000.0; }
    int realMs(double simMinutes) const {
        return std::max(0, int(std::lround(simMinutes * 60000.0 / m_scale)));
    }
    double scale() const { return m_scale; }

private:
    double m_scale;
    QElapsedTimer m_real;
};

// The device's system notifications, with the simulated minute each was shown at.
class FleetNotifications : public LocalNotifications {
public:
    FleetNotifications(const SimClock &clock, std::map<QString, std::vector<double>> &shown)
        : m_clock(clock)
        , m_shown(shown) {}
    QCoro::Task<bool> initialize() override { co_return true; }
    QCoro::Task<bool> show(quint32, QString title, QString, QString) override {
        m_shown[title].push_back(m_clock.minutes());
        co_return true;
    }

private:
    const SimClock &m_clock;
    std::map<QString, std::vector<double>> &m_shown;
};

struct SimDevice {
    std::shared_ptr<Device> device;
    // Titles of the notifications shown on this device, with the minutes they were shown at.
    std::map<QString, std::vector<double>> shown;
    bool busy = false; // a schedule opening or a bell tap is under way
    Device::Traffic idleStart;
    // The schedule tab as last opened, and the notifications screen the bell opened on top of it.
    QPointer<SchedulePageState> page;
    QPointer<NotificationsWidgetState> notifications;
    // The page logged that its load failed (it then showed the cache or the error dialog).
    bool loadFailed = false;
};

// Which device logged what: the schedule page says "Error loading events: " before it falls back.
std::map<const Device *, SimDevice *> &devicesByScope() {
    static std::map<const Device *, SimDevice *> devices;
    return devices;
}
QtMessageHandler previousHandler = nullptr;
void noteLoadFailures(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    if (QThread::currentThread() == QCoreApplication::instance()->thread() &&
        message.startsWith(QLatin1String("Error loading events: "))) {
        const auto it = devicesByScope().find(Device::current());
        if (it != devicesByScope().end())
            it->second->loadFailed = true;
        return;
    }
    if (previousHandler && type != QtDebugMsg)
        previousHandler(type, context, message);
}

class Fleet {
public:
    Fleet(const FleetOptions &options, talvor::test::EmulatorProcess &emu, QJsonObject organiserSettings = {},
          QJsonObject participantSettings = {})
        : m_options(options)
        , m_emu(emu)
        , m_organiserSettings(std::move(organiserSettings))
        , m_participantSettings(std::move(participantSettings))
        , m_clock(options.timeScale)
        , m_random(options.seed) {}

    FleetFigures run();

private:
    double uniform(double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(m_random);
    }
    double exponential(double mean) { return std::exponential_distribution<double>(1.0 / mean)(m_random); }

    // Runs `work` at simulated minute `minute`, for `device` (nullptr: for no device).
    void at(double minute, std::shared_ptr<Device> device, std::function<void()> work) {
        const int delay = m_clock.realMs(minute - m_clock.minutes());
        QTimer::singleShot(delay, &m_context, [device, work = std::move(work)] {
            const Device::Scope scope(device);
            work();
        });
    }

    std::shared_ptr<Device> makeDevice(const QString &username, const QString &role,
                                       std::map<QString, std::vector<double>> *shown, SimDevice *sim);
    void startParticipant(int index);
    void scheduleReopen(int index);
    void startOrganiser();
    void samplePerMinute();

    QCoro::Task<> openSchedulePage(SimDevice *device);
    QCoro::Task<> tapBell(SimDevice *device);
    QCoro::Task<> openNotifications(SimDevice *device, QString role);
    QCoro::Task<> post(int number);

    FleetOptions m_options;
    talvor::test::EmulatorProcess &m_emu;
    // With the split, each device's own settings (else every device uses the process's).
    QJsonObject m_organiserSettings;
    QJsonObject m_participantSettings;
    SimClock m_clock;
    std::mt19937 m_random;
    QObject m_context;
    std::vector<std::unique_ptr<SimDevice>> m_devices;
    std::shared_ptr<Device> m_organiser;
    std::map<QString, std::vector<double>> m_organiserShown;
    // Post title -> the simulated minute the organiser pressed "Add" for the attempt that went through.
    std::map<QString, double> m_posted;
    // The emulator's time at simulated minute 0, for the refreshes of the published copies.
    double m_emulatedStart = 0;
    int m_postsUnderWay = 0;
    int m_screensUnderWay = 0;
    FleetFigures m_figures;
    // Emulator counts at each simulated minute.
    QList<QJsonObject> m_samples;
};

std::shared_ptr<Device> Fleet::makeDevice(const QString &username, const QString &role,
                                          std::map<QString, std::vector<double>> *shown, SimDevice *sim) {
    auto device = std::make_shared<Device>();
    const Device::Scope scope(device);
    const QJsonObject &own = role == QLatin1String("participant") ? m_participantSettings : m_organiserSettings;
    if (!own.isEmpty())
        Settings::setForCurrentDevice(Settings::fromJson(own, {}));
    Platform &platform = Platform::instance();
    platform.useFakes();
    platform.setNotifications(std::make_unique<FleetNotifications>(m_clock, *shown));
    // Signed in on an earlier day: the session is in the device's store.
    PreferencesStore &preferences = platform.preferences();
    const QVariantMap record{{"id", username},
                             {"username", username},
                             {"role", role},
                             {"name", username},
                             {"lastname", "Participant"},
                             {"Country", "Tunisia"},
                             {"Branch", "Medicine"},
                             {"sex", "female"}};
    preferences.setString(AuthService::loggedInUserKey, username);
    preferences.setString(AuthService::currentUserDataKey,
                          QString::fromUtf8(AuthService::currentUserJson(record)));
    // What the window would show: the schedule's error dialog (which the participant closes), the
    // bell's message, and the notifications screen the bell opens.
    QObject::connect(Overlay::instance(), &Overlay::dialogRequested, Overlay::instance(),
                     [this](int request, Overlay::Dialog, const QVariantMap &) {
                         ++m_figures.scheduleErrors;
                         Overlay::instance()->answer(request, Overlay::Answer::Rejected);
                     });
    QObject::connect(Overlay::instance(), &Overlay::messageRequested, Overlay::instance(),
                     [this](const QString &, Overlay::Tone tone, int) {
                         if (tone != Overlay::Tone::Success)
                             ++m_figures.bellMessages;
                     });
    if (sim) {
        devicesByScope()[device.get()] = sim;
        QObject::connect(Navigation::instance(), &Navigation::pushRequested, Device::owner(),
                         [this, sim](ScreenId::Id screen, const QUrl &, const QVariantMap &arguments) {
                             if (screen == ScreenId::NotificationsWidget &&
                                 Device::current() == sim->device.get())
                                 openNotifications(sim, arguments.value(QStringLiteral("role")).toString());
                         });
    }
    return device;
}

void Fleet::startParticipant(int index) {
    SimDevice *device = m_devices[size_t(index)].get();
    // The app starts: the session is read back, the poller starts, the home opens on the schedule.
    AppServices::userProvider().loadCurrentUser();
    NotificationsProvider::startNotificationPolling();
    openSchedulePage(device);
    scheduleReopen(index);
}

void Fleet::scheduleReopen(int index) {
    const double next = m_clock.minutes() + exponential(m_options.reopenEvery);
    if (next >= m_options.busyUntil)
        return;
    SimDevice *device = m_devices[size_t(index)].get();
    at(next, device->device, [this, index, device] {
        if (!device->busy)
            openSchedulePage(device);
        scheduleReopen(index);
    });
}

// The schedule tab opens: a new page, which loads the events (falling back to the cache) and the
// unread badge, as its view does when it is created. The page shown before leaves.
QCoro::Task<> Fleet::openSchedulePage(SimDevice *device) {
    device->busy = true;
    ++m_screensUnderWay;
    if (device->page) {
        device->page->setShown(false);
        device->page->deleteLater();
    }
    QPointer<SchedulePageState> page = new SchedulePageState(Device::owner());
    device->page = page;
    device->loadFailed = false;
    page->loadUnreadNotificationCount();
    co_await page->loadEvents();
    if (page) {
        if (page->loadStatus() == ScreenState::LoadStatus::Failed)
            ++m_figures.loadsFailed;
        else if (device->loadFailed)
            ++m_figures.loadsCached;
        else
            ++m_figures.loadsFresh;
    }
    device->busy = false;
    --m_screensUnderWay;
}

// The bell of the page shown: everything seen, then the notifications screen (opened through
// Navigation, see makeDevice).
QCoro::Task<> Fleet::tapBell(SimDevice *device) {
    if (!device->page)
        co_return;
    device->busy = true;
    ++m_screensUnderWay;
    const QPointer<SchedulePageState> page = device->page;
    PreferencesStore &preferences = Platform::instance().preferences();
    const QString markKey = SchedulePageState::lastSeenKey;
    const qint64 before = preferences.getInt(markKey).value_or(0);
    co_await page->bellTapped();
    if (Platform::instance().preferences().getInt(markKey).value_or(0) < before)
        ++m_figures.seenMarksLowered;
    device->busy = false;
    --m_screensUnderWay;
}

QCoro::Task<> Fleet::openNotifications(SimDevice *device, QString role) {
    ++m_screensUnderWay;
    if (device->notifications) {
        device->notifications->setShown(false);
        device->notifications->deleteLater();
    }
    QPointer<NotificationsWidgetState> screen = new NotificationsWidgetState(Device::owner());
    screen->setRole(role);
    device->notifications = screen;
    co_await screen->fetchNotifications();
    if (screen && screen->loadStatus() == ScreenState::LoadStatus::Failed)
        ++m_figures.notificationsScreenErrors;
    --m_screensUnderWay;
}

void Fleet::startOrganiser() {
    m_organiser = makeDevice(QStringLiteral("admin"), QStringLiteral("admin"), &m_organiserShown, nullptr);
    int number = 0;
    for (double slot = 3; slot + m_options.postEvery <= m_options.minutes - 8; slot += m_options.postEvery) {
        const double minute = slot + uniform(0, m_options.postEvery);
        const int n = ++number;
        at(minute, m_organiser, [this, n] { post(n); });
    }
    m_figures.posts = number;
}

// One notification from the notifications screen's add dialog; a post that fails is sent again half a
// minute later, as an organiser whose dialog stayed open presses "Add" again.
QCoro::Task<> Fleet::post(int number) {
    ++m_postsUnderWay;
    const QString title = QStringLiteral("Announcement %1").arg(number);
    for (int attempt = 0; attempt < 20; ++attempt) {
        const double pressed = m_clock.minutes();
        co_await NotificationsProvider::init();
        const QList<QVariantMap> record{{{"id", QString::number(10000 + number)},
                                         {"type", "Event"},
                                         {"title", title},
                                         {"message", "Please gather in the main hall."}}};
        const Result<bool> inserted = co_await NotificationsProvider::insert(record);
        if (inserted.ok() && *inserted) {
            m_posted[title] = pressed;
            m_figures.postLatencyMax = std::max(m_figures.postLatencyMax, m_clock.minutes() - pressed);
            break;
        }
        ++m_figures.failedPosts;
        const Device::Resumption resumption;
        co_await QCoro::sleepFor(milliseconds(m_clock.realMs(0.5)));
        resumption.resume();
    }
    --m_postsUnderWay;
}

void Fleet::samplePerMinute() {
    m_samples.append(m_emu.requestCounts());
    const double next = double(m_samples.size());
    if (next <= m_options.minutes)
        at(next, nullptr, [this] { samplePerMinute(); });
}

double percentile(std::vector<double> values, double p) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, size_t(std::ceil(p * double(values.size()))) - 1);
    return values[index];
}

FleetFigures Fleet::run() {
    m_figures.devices = m_options.devices;
    previousHandler = qInstallMessageHandler(noteLoadFailures);
    startOrganiser();
    for (int i = 0; i < m_options.devices; ++i) {
        auto device = std::make_unique<SimDevice>();
        device->device = makeDevice(QStringLiteral("participant%1").arg(i), QStringLiteral("participant"),
                                    &device->shown, device.get());
        m_devices.push_back(std::move(device));
    }
    Device::clearCurrent();
    m_emu.resetCounters();
    m_emulatedStart = double(m_emu.emulatedMs()) - m_clock.minutes() * 60000.0;
    samplePerMinute();
    for (int i = 0; i < m_options.devices; ++i)
        at(uniform(0, m_options.startWithin), m_devices[size_t(i)]->device,
           [this, i] { startParticipant(i); });
    // The organiser opens the notifications screen and stays on it.
    at(0.5, m_organiser, [] { NotificationsProvider::startNotificationPolling(); });

    // After a notification, some participants tap the bell within a few minutes.
    QTimer watcher;
    std::map<const SimDevice *, size_t> seenCounts;
    QObject::connect(&watcher, &QTimer::timeout, &m_context, [&] {
        if (m_clock.minutes() >= m_options.busyUntil)
            return;
        for (const auto &device : m_devices) {
            size_t count = 0;
            for (const auto &[title, times] : device->shown)
                count += times.size();
            size_t &seen = seenCounts[device.get()];
            if (count > seen && uniform(0, 1) < m_options.bellShare) {
                SimDevice *d = device.get();
                at(m_clock.minutes() + uniform(0.5, 3), d->device, [this, d] {
                    if (!d->busy && m_clock.minutes() < m_options.busyUntil)
                        tapBell(d);
                });
            }
            seen = count;
        }
    });
    watcher.start(m_clock.realMs(0.25));

    // Counted from a little after the last touch, once what it started has finished.
    const double idleFrom = m_options.busyUntil + FleetOptions::idleSettle;
    at(idleFrom, nullptr, [this] {
        for (const auto &device : m_devices)
            device->idleStart = device->device->traffic();
    });
    QEventLoop loop;
    at(m_options.minutes, nullptr, [&loop] { loop.quit(); });
    loop.exec();
    watcher.stop();

    // Idle cost, then the end: pollers stop and what is under way finishes.
    const double idleMinutes = m_options.minutes - idleFrom;
    double idleSum = 0;
    for (const auto &device : m_devices) {
        const Device::Traffic now = device->device->traffic();
        const double requests = double(now.requests - device->idleStart.requests) / idleMinutes;
        const double exchanges = double(now.exchanges - device->idleStart.exchanges) / idleMinutes;
        idleSum += requests;
        m_figures.idleMax = std::max(m_figures.idleMax, requests);
        m_figures.idleExchangesMax = std::max(m_figures.idleExchangesMax, exchanges);
    }
    m_figures.idleMean = m_devices.empty() ? 0 : idleSum / double(m_devices.size());
    for (const auto &device : m_devices) {
        const Device::Scope scope(device->device);
        NotificationManager::instance().stopPollingForTesting();
    }
    {
        const Device::Scope scope(m_organiser);
        NotificationManager::instance().stopPollingForTesting();
    }
    QElapsedTimer drain;
    drain.start();
    while ((m_postsUnderWay > 0 || m_screensUnderWay > 0) && drain.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    talvor::test::awaitTask(QCoro::sleepFor(milliseconds(300)));

    // Requests a minute and refusals, from the emulator's counts.
    double peak = 0;
    for (qsizetype m = 1; m < m_samples.size(); ++m) {
        const double total =
            m_samples[m].value("total").toDouble() - m_samples[m - 1].value("total").toDouble();
        peak = std::max(peak, total);
    }
    if (m_samples.size() > 1) {
        const QJsonObject first = m_samples.first();
        const QJsonObject last = m_samples.last();
        const double minutes = double(m_samples.size() - 1);
        m_figures.requestsPerMinute =
            (last.value("total").toDouble() - first.value("total").toDouble()) / minutes;
        double reads = 0;
        for (const char *endpoint : {"values.get", "values.batchGet", "spreadsheets.get"})
            reads += last.value("byEndpoint").toObject().value(endpoint).toDouble() -
                     first.value("byEndpoint").toObject().value(endpoint).toDouble();
        m_figures.apiReadsPerMinute = reads / minutes;
    }
    m_figures.peakRequestsPerMinute = peak;
    m_figures.tooManyRequests =
        qint64(m_emu.requestCounts().value("byStatus").toObject().value("429").toDouble());
    m_figures.forbidden = qint64(m_emu.requestCounts().value("byStatus").toObject().value("403").toDouble());

    // Delays from each post to its system notification on each participant's device.
    std::vector<double> delays;
    std::vector<double> afterCopy;
    qint64 beforeCopy = 0;
    const double interval = m_options.publishIntervalSeconds * 1000.0;
    const auto copyShows = [&](double minute) {
        if (interval <= 0)
            return minute;
        const double emulated = m_emulatedStart + minute * 60000.0;
        return (std::ceil(emulated / interval) * interval - m_emulatedStart) / 60000.0;
    };
    for (const auto &device : m_devices) {
        for (const auto &[title, pressed] : m_posted) {
            const auto it = device->shown.find(title);
            if (it == device->shown.end() || it->second.empty()) {
                ++m_figures.undelivered;
                delays.push_back(std::numeric_limits<double>::infinity());
                continue;
            }
            ++m_figures.deliveries;
            m_figures.shownTwice += qint64(it->second.size()) - 1;
            delays.push_back(std::max(0.0, it->second.front() - pressed));
            const double shown = copyShows(pressed);
            if (it->second.front() < shown)
                ++beforeCopy;
            else
                afterCopy.push_back(it->second.front() - shown);
        }
    }
    m_figures.delayMedian = percentile(delays, 0.5);
    m_figures.delayP95 = percentile(delays, 0.95);
    m_figures.delayMax = percentile(delays, 1.0);
    m_figures.apiShare = m_figures.deliveries ? double(beforeCopy) / double(m_figures.deliveries) : 0;
    m_figures.afterCopyMedian = percentile(afterCopy, 0.5);
    m_figures.afterCopyP95 = percentile(afterCopy, 0.95);

    qInstallMessageHandler(previousHandler);
    Device::clearCurrent();
    devicesByScope().clear();
    m_devices.clear();
    m_organiser.reset();
    return m_figures;
}

} // namespace

FleetFigures runFleet(const FleetOptions &options) {
    talvor::test::EmulatorProcess::Options emuOptions;
    // In memory only: writing the whole state with every token (a thousand devices signing in at once)
    // would stand for the latency of Google's own servers.
    emuOptions.persistent = false;
    emuOptions.seedFile = talvor::test::EmulatorProcess::demoSeedFile();
    emuOptions.extraArguments = {QStringLiteral("--time-scale"), QString::number(options.timeScale),
                                 QStringLiteral("--publish-interval"),
                                 QString::number(options.publishIntervalSeconds)};
    if (!options.brotli)
        emuOptions.extraArguments << QStringLiteral("--no-brotli");
    // With the split: the participants' account, of the organisers' project (the address's domain), trusted
    // by the emulator as Google trusts a key it issued.
    const QString participantsSpreadsheet = QStringLiteral("fleet-participants-spreadsheet");
    QJsonObject participantKey;
    QTemporaryDir keys;
    if (options.split) {
        participantKey = talvor::test::EmulatorProcess::makeServiceAccount(
            QStringLiteral("http://127.0.0.1/token"),
            QStringLiteral("talvor-participants@talvor-test.iam.gserviceaccount.com"));
        const QString keyFile = keys.filePath(QStringLiteral("participant-service-account.json"));
        QFile file(keyFile);
        if (!keys.isValid() || !file.open(QIODevice::WriteOnly) ||
            file.write(QJsonDocument(participantKey).toJson()) < 0) {
            std::fprintf(stderr, "cannot write the participants' key\n");
            return {};
        }
        file.close();
        emuOptions.extraArguments << QStringLiteral("--credentials") << keyFile;
    }
    talvor::test::EmulatorProcess emu(emuOptions);
    if (!emu.start()) {
        std::fprintf(stderr, "cannot start the emulator: %s\n", qPrintable(emu.errorString()));
        return {};
    }
    emu.setQuotas(true, options.readsPerMinutePerUser, 60, options.readsPerMinutePerProject, 300);

    talvor::test::resetProcess();
    QJsonObject settings{{"spreadsheetId", emu.spreadsheetId()},
                         {"serviceAccount", emu.serviceAccountJson()},
                         {"sheetsApiUrl", emu.baseUrl()},
                         {"directoryUrl", emu.directoryUrl(QStringLiteral("users"))}};
    if (options.publishedCopies)
        settings.insert("publishedWorksheets",
                        QJsonObject{{"schedule", emu.directoryUrl(QStringLiteral("schedule"))},
                                    {"notifications", emu.directoryUrl(QStringLiteral("notifications"))}});
    talvor::test::useSettings(settings);
    QJsonObject organiserSettings;
    QJsonObject participantSettings;
    if (options.split) {
        const QString participantEmail = participantKey.value("client_email").toString();
        participantKey.insert("token_uri", emu.tokenUri());
        if (!emu.shareSpreadsheet(participantsSpreadsheet, {emu.clientEmail(), participantEmail}, {}) ||
            !emu.shareSpreadsheet(emu.spreadsheetId(), {emu.clientEmail()}, {participantEmail})) {
            std::fprintf(stderr, "cannot share the spreadsheets for the split\n");
            return {};
        }
        organiserSettings = settings;
        organiserSettings.insert("participantSpreadsheetId", participantsSpreadsheet);
        participantSettings = organiserSettings;
        participantSettings.insert("serviceAccount", participantKey);
    }
    // The app's waits run as much faster as the emulator's minutes; the network's deadlines stay real.
    Timings timings;
    const auto scaled = [&](milliseconds real) {
        return milliseconds(qint64(double(real.count()) / options.timeScale));
    };
    timings.pollPeriod = scaled(timings.pollPeriod);
    timings.backoffBase = scaled(timings.backoffBase);
    timings.backoffMax = scaled(timings.backoffMax);
    timings.quotaWindow = scaled(timings.quotaWindow);
    Timings::set(timings);

    Fleet fleet(options, emu, organiserSettings, participantSettings);
    const FleetFigures figures = fleet.run();
    talvor::test::resetProcess();
    Network::manager().clearConnectionCache();
    return figures;
}
