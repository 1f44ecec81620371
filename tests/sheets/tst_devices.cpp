// Several devices in one process, each with its own connections, worksheet handles, poller and
// device services, waiting on the emulator at the same time.
#include "SheetsTestSupport.h"

#include "Device.h"
#include "FakePlatform.h"

#include <QCoroTimer>

namespace {

using namespace std::chrono_literals;

class Devices : public SheetsTest {
protected:
    void SetUp() override {
        SheetsTest::SetUp();
        ASSERT_TRUE(emu.putSheet("notifications", QJsonArray{QJsonArray{"title", "message", "type", "id"},
                                                             QJsonArray{"Welcome", "Hi", "System", "1"},
                                                             QJsonArray{"Bus", "At 9", "Event", "2"}}));
        ASSERT_TRUE(emu.putSheet(
            "schedule", QJsonArray{QJsonArray{"ID", "Name", "Description", "Type", "Time", "Day"},
                                   QJsonArray{"1", "Opening", "x", "ceremony", "09:00 - 10:00", "1"}}));
        // Every request waits, so the devices' waits overlap and end in any order.
        emu.setLatency(15);
        for (auto &device : devices) {
            device = std::make_shared<Device>();
            const Device::Scope in(device);
            Platform::instance().useFakes();
        }
    }
    void TearDown() override {
        for (auto &device : devices) {
            const Device::Scope in(device);
            NotificationManager::instance().stopPollingForTesting();
        }
        spinFor(100ms);
        devices = {};
        Device::clearCurrent();
        SheetsTest::TearDown();
    }

    static void spinFor(std::chrono::milliseconds time) { awaitTask(QCoro::sleepFor(time)); }

    template <typename T> T in(int device, const std::function<T()> &work) {
        const Device::Scope scope(devices[device]);
        return work();
    }
    FakeLocalNotifications &shown(int device) {
        return in<FakeLocalNotifications &>(device, [] {
            return std::ref(static_cast<FakeLocalNotifications &>(Platform::instance().notifications()));
        });
    }

    std::array<std::shared_ptr<Device>, 3> devices;
};

QCoro::Task<int> loadSchedule() {
    const Result<bool> opened = co_await GoogleSheetApi::init();
    if (!opened)
        co_return -1;
    const GoogleSheetApi::Records events = co_await GoogleSheetApi::getEvents();
    // Read after the waits: still this device's handle and connection.
    co_return events &&GoogleSheetApi::connection() ? int(events->size()) : -1;
}

TEST_F(Devices, EachLoadsAndPollsForItself) {
    std::vector<QCoro::Task<int>> loads;
    for (int d = 0; d < int(devices.size()); ++d)
        loads.push_back(in<QCoro::Task<int>>(d, [] { return loadSchedule(); }));
    for (auto &load : loads)
        EXPECT_EQ(awaitTask(std::move(load)), 1);

    // Three connections, none of them the process's own.
    QSet<SheetsConnection *> connections;
    for (int d = 0; d < int(devices.size()); ++d)
        connections.insert(in<SheetsConnection *>(d, [] { return GoogleSheetApi::connection().get(); }));
    EXPECT_EQ(connections.size(), 3);
    EXPECT_FALSE(connections.contains(nullptr));
    // A wait leaves the device it resumed for current; the process's own state is untouched.
    EXPECT_NE(Device::current(), nullptr);
    Device::clearCurrent();
    EXPECT_EQ(GoogleSheetApi::connection(), nullptr);
    EXPECT_EQ(emu.requestCount("token"), 3);

    // Each device's poller shows each notification once, on that device, and records it there.
    Timings timings = Timings::current();
    timings.pollPeriod = 40ms;
    Timings::set(timings);
    for (int d = 0; d < int(devices.size()); ++d)
        in<bool>(d, [] {
            NotificationsProvider::startNotificationPolling();
            return true;
        });
    // The poller reads nothing before the worksheet is known; the second device's never learns it.
    for (const int d : {0, 2})
        awaitTask(in<QCoro::Task<>>(d, [] { return NotificationsProvider::init(); }));
    const auto shownEverywhere = [&] { return shown(0).shown.size() == 2 && shown(2).shown.size() == 2; };
    for (int i = 0; i < 500 && !shownEverywhere(); ++i)
        spinFor(10ms);
    spinFor(200ms);
    EXPECT_EQ(shown(0).shown.size(), 2);
    EXPECT_EQ(shown(1).shown.size(), 0);
    EXPECT_EQ(shown(2).shown.size(), 2);
    for (const int d : {0, 2})
        EXPECT_EQ(in<QStringList>(d,
                                  [] {
                                      return Platform::instance()
                                          .preferences()
                                          .getStringList("seen_notifications")
                                          .value_or(QStringList());
                                  }),
                  QStringList({"1", "2"}));
    Device::clearCurrent();
    EXPECT_FALSE(Platform::instance().preferences().getStringList("seen_notifications"));
    EXPECT_FALSE(NotificationsProvider::worksheet());
}

} // namespace
