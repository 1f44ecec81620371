// NotificationManager: the seen set, overlapping checks and the start through the permission.
#include "SheetsTestSupport.h"

#include "FakePlatform.h"

#include <QCoroTimer>

namespace {

using namespace std::chrono_literals;

FakeLocalNotifications &shown() {
    return static_cast<FakeLocalNotifications &>(Platform::instance().notifications());
}
FakePermissionService &permissions() {
    return static_cast<FakePermissionService &>(Platform::instance().permissions());
}

QVariantMap entry(const QString &id, const QString &title, const QString &message = QStringLiteral("m")) {
    return {{"id", id}, {"title", title}, {"message", message}, {"type", "Event"}};
}

// A fetch function over a fixed list, optionally slow.
struct FakeFetch {
    explicit FakeFetch(QList<QVariantMap> list, std::chrono::milliseconds wait = std::chrono::milliseconds(0))
        : entries(std::move(list))
        , delay(wait) {}
    QList<QVariantMap> entries;
    std::chrono::milliseconds delay{0};
    int calls = 0;
    QString failure;

    NotificationManager::Fetch function() {
        return [this]() -> QCoro::Task<Result<QList<QVariantMap>>> {
            ++calls;
            if (delay.count() > 0)
                co_await QCoro::sleepFor(delay);
            if (!failure.isEmpty())
                co_return Result<QList<QVariantMap>>::failure(failure);
            co_return QList<QVariantMap>(entries);
        };
    }
};

void spin(std::chrono::milliseconds time) {
    awaitTask(QCoro::sleepFor(time));
}

template <typename Pred> bool eventually(Pred pred, std::chrono::milliseconds limit = 20s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        spin(10ms);
    }
    return true;
}

void setPollPeriod(std::chrono::milliseconds period) {
    Timings timings = Timings::current();
    timings.pollPeriod = period;
    Timings::set(timings);
}

class Poller : public ::testing::Test {
protected:
    void SetUp() override { talvor::test::resetProcess(); }
    void TearDown() override { talvor::test::resetProcess(); }

    QStringList seenStored() const {
        return Platform::instance().preferences().getStringList("seen_notifications").value_or(QStringList());
    }
};

TEST_F(Poller, FirstCheckShowsEveryNotificationOnceAndLaterChecksNone) {
    setPollPeriod(20ms);
    FakeFetch fetch{
        {entry("48213", "Welcome"), entry("111", "Bus"), entry("", "No id"), entry("", "No id either")}};
    NotificationManager &manager = NotificationManager::instance();
    manager.startPolling(fetch.function());
    ASSERT_TRUE(eventually([&] { return fetch.calls >= 4; }));
    ASSERT_EQ(shown().shown.size(), 3); // the two entries without id share the identifier ""
    EXPECT_EQ(shown().shown[0].title, "Welcome");
    EXPECT_EQ(shown().shown[0].id, NotificationManager::notificationNumber("48213"));
    EXPECT_EQ(shown().shown[0].payload, "");
    EXPECT_EQ(seenStored(), QStringList({"48213", "111", ""}));

    // A restart: the stored set keeps them from showing again.
    NotificationManager::resetForTesting();
    setPollPeriod(20ms);
    fetch.calls = 0;
    fetch.entries.append(entry("999", "New one"));
    NotificationManager::instance().startPolling(fetch.function());
    ASSERT_TRUE(eventually([&] { return fetch.calls >= 3; }));
    ASSERT_EQ(shown().shown.size(), 4);
    EXPECT_EQ(shown().shown[3].title, "New one");
}

TEST_F(Poller, EntryWithoutTitleOrMessage) {
    NotificationManager &manager = NotificationManager::instance();
    FakeFetch fetch{{QVariantMap{{"id", 5}}}};
    awaitTask(manager._checkForNewNotifications(fetch.function()));
    ASSERT_EQ(shown().shown.size(), 1);
    EXPECT_EQ(shown().shown[0].title, "New Notification");
    EXPECT_EQ(shown().shown[0].body, "");
    EXPECT_EQ(seenStored(), QStringList({"5"}));
}

TEST_F(Poller, OverlappingChecksShowNothingTwice) {
    setPollPeriod(10ms);
    FakeFetch fetch{{entry("1", "a"), entry("2", "b"), entry("3", "c")}, 150ms};
    NotificationManager &manager = NotificationManager::instance();
    manager.startPolling(fetch.function());
    ASSERT_TRUE(eventually([&] { return shown().shown.size() >= 3 && fetch.calls >= 3; }));
    spin(200ms);
    EXPECT_EQ(shown().shown.size(), 3);
    EXPECT_GT(manager.skippedChecks(), 0);
    EXPECT_EQ(seenStored(), QStringList({"1", "2", "3"}));

    // Two checks started by hand at the same moment.
    fetch.entries.append(entry("4", "d"));
    auto both = [](NotificationManager *m, NotificationManager::Fetch f) -> QCoro::Task<> {
        auto a = m->_checkForNewNotifications(f);
        auto b = m->_checkForNewNotifications(f);
        co_await a;
        co_await b;
    };
    manager.startPolling([]() -> QCoro::Task<Result<QList<QVariantMap>>> { co_return QList<QVariantMap>(); });
    spin(50ms);
    awaitTask(both(&manager, fetch.function()));
    ASSERT_TRUE(eventually([&] { return shown().shown.size() >= 4; }));
    spin(100ms);
    EXPECT_EQ(shown().shown.size(), 4);
}

TEST_F(Poller, AFailureLeavesTheRestForTheNextCheck) {
    LogCapture log;
    FakeFetch fetch{{entry("1", "a"), entry("2", "b"), entry("3", "c")}};
    NotificationManager &manager = NotificationManager::instance();
    shown().failNext = 0;
    // The device refuses the second one.
    awaitTask(manager.showNotification("1", "a", "m"));
    shown().failNext = 1;
    awaitTask(manager._checkForNewNotifications(fetch.function()));
    EXPECT_EQ(shown().shown.size(), 1);
    EXPECT_TRUE(log.contains("talvor.notifications", "Error checking for notifications: "));
    awaitTask(manager._checkForNewNotifications(fetch.function()));
    EXPECT_EQ(shown().shown.size(), 3);

    fetch.failure = QStringLiteral("no network");
    awaitTask(manager._checkForNewNotifications(fetch.function()));
    EXPECT_TRUE(log.contains("talvor.notifications", "Error checking for notifications: no network"));
}

TEST_F(Poller, AStoreThatCannotWriteStillShowsEachOnce) {
    static_cast<MemoryPreferencesStore &>(Platform::instance().preferences()).failWrites = true;
    FakeFetch fetch{{entry("1", "a")}};
    NotificationManager &manager = NotificationManager::instance();
    awaitTask(manager._checkForNewNotifications(fetch.function()));
    awaitTask(manager._checkForNewNotifications(fetch.function()));
    EXPECT_EQ(shown().shown.size(), 1);
}

TEST_F(Poller, MalformedSeenSetCountsAsEmpty) {
    Platform::instance().preferences().setString("seen_notifications", "not a list");
    FakeFetch fetch{{entry("1", "a")}};
    awaitTask(NotificationManager::instance()._checkForNewNotifications(fetch.function()));
    EXPECT_EQ(shown().shown.size(), 1);
}

TEST_F(Poller, NumbersAreStableAndNonNegative) {
    for (const QString id : {"", "1", "48213", "ééé", "a very long identifier indeed"}) {
        EXPECT_EQ(NotificationManager::notificationNumber(id),
                  NotificationManager::notificationNumber(QString(id)));
        EXPECT_LE(NotificationManager::notificationNumber(id), 0x7fffffffu);
    }
    EXPECT_NE(NotificationManager::notificationNumber("1"), NotificationManager::notificationNumber("2"));
}

TEST_F(Poller, PermissionDeniedStartsNothing) {
    permissions().answer = false;
    LogCapture log;
    NotificationsProvider::startNotificationPolling();
    ASSERT_TRUE(
        eventually([&] { return log.contains("talvor.notifications", "Notification permission denied."); }));
    spin(50ms);
    EXPECT_FALSE(NotificationManager::instance().isPolling());
    EXPECT_EQ(shown().initializations, 0);

    permissions().answer = std::nullopt;
    EXPECT_FALSE(awaitTask(NotificationsProvider::requestPermission()));
}

class PollerOnSheets : public SheetsTest {};

TEST_F(PollerOnSheets, StartsAfterPermissionAndShowsRowsOnceTheWorksheetIsKnown) {
    setPollPeriod(30ms);
    ASSERT_TRUE(emu.putSheet("notifications", QJsonArray{QJsonArray{"title", "message", "type", "id"},
                                                         QJsonArray{"Welcome", "Hi", "System", "48213"}}));
    LogCapture log;
    NotificationsProvider::startNotificationPolling();
    ASSERT_TRUE(eventually([&] { return NotificationManager::instance().isPolling(); }));
    EXPECT_TRUE(log.contains("talvor.notifications", "Notification permission granted."));
    EXPECT_EQ(shown().initializations, 1);
    spin(100ms);
    EXPECT_TRUE(shown().shown.isEmpty()); // nothing until a screen has run init
    EXPECT_EQ(emu.requestCount(), 0);

    wait(NotificationsProvider::init());
    ASSERT_TRUE(eventually([&] { return shown().shown.size() == 1; }));
    EXPECT_EQ(shown().shown[0].title, "Welcome");
    EXPECT_EQ(shown().shown[0].body, "Hi");
    emu.resetCounters();
    spin(200ms);
    EXPECT_EQ(shown().shown.size(), 1);
    // One read per tick, no more (counted at one moment: the poller goes on meanwhile).
    const QJsonObject counts = emu.requestCounts();
    EXPECT_EQ(counts.value("total"), counts.value("byEndpoint").toObject().value("values.get"))
        << QJsonDocument(emu.requestLog()).toJson(QJsonDocument::Compact).toStdString();
    NotificationManager::instance().stopPollingForTesting();
    EXPECT_TRUE(eventually([] { return !NotificationManager::instance().isChecking(); }));
}

} // namespace
