// NotificationsProvider against the emulator.
#include "SheetsTestSupport.h"

#include "../emulator/ApiClient.h"

namespace {

using Rows = QList<QStringList>;

class Notifications : public SheetsTest {
protected:
    // One array per row (a braced single array would be taken as the rows themselves).
    void seed(const QList<QJsonArray> &rows) {
        QJsonArray all;
        for (const QJsonArray &row : rows)
            all.append(row);
        ASSERT_TRUE(emu.putSheet("notifications", all));
    }
    const QJsonArray header{"title", "message", "type", "id"};

    QList<QVariantMap> fetchNew(bool *failed = nullptr) {
        NotificationsProvider provider;
        const auto entries = wait(provider.fetchNewNotifications());
        if (failed)
            *failed = !entries.ok();
        return entries.ok() ? *entries : QList<QVariantMap>();
    }
};

TEST_F(Notifications, InitConnectsAndCreatesTheWorksheet) {
    LogCapture log;
    wait(NotificationsProvider::init());
    EXPECT_TRUE(NotificationsProvider::worksheet().has_value());
    EXPECT_EQ(emu.sheetTitles(), QStringList({"Sheet1", "notifications"}));
    // Without its header the worksheet could never receive a notification.
    EXPECT_EQ(rowsOf("notifications"), (Rows{{"title", "message", "type", "id", "send_at"}}));
    const QStringList lines = log.lines("talvor.notifications");
    ASSERT_EQ(lines.size(), 3) << lines.join("\n");
    EXPECT_EQ(lines[0], "Testing Google Sheets credentials...");
    EXPECT_TRUE(lines[1].startsWith("Successfully connected to spreadsheet: ")) << lines[1];
    EXPECT_EQ(lines[2], "Successfully initialized notifications sheet");

    // Found once, trusted for the life of the process: init again costs nothing.
    emu.resetCounters();
    wait(NotificationsProvider::init());
    EXPECT_EQ(emu.requestCount(), 0);

    // A header that differs is left alone.
    NotificationsProvider::resetForTesting();
    seed({QJsonArray{"Title"}});
    wait(NotificationsProvider::init());
    EXPECT_EQ(rowsOf("notifications"), Rows{{"Title"}});
}

TEST_F(Notifications, InitFailuresArePrintedAndSwallowed) {
    emu.failNext(100, 403, "spreadsheets.get");
    LogCapture log;
    wait(NotificationsProvider::init());
    EXPECT_FALSE(NotificationsProvider::worksheet().has_value());
    EXPECT_TRUE(
        log.contains("talvor.notifications",
                     "Failed to initialize NotificationsProvider: The caller does not have permission"));
    // Everything else then sees no worksheet.
    EXPECT_TRUE(wait(NotificationsProvider::fetchNotificationsWithIndex()).isEmpty());
    EXPECT_TRUE(log.contains("talvor.notifications", "Notifications sheet not available"));
    bool failed = true;
    EXPECT_TRUE(fetchNew(&failed).isEmpty());
    EXPECT_FALSE(failed);
}

TEST_F(Notifications, InsertBeforeInitWritesNothing) {
    seed({header});
    const auto inserted = wait(NotificationsProvider::insert({{{"id", "12345"}, {"title", "t"}}}));
    ASSERT_TRUE(inserted.ok());
    EXPECT_FALSE(*inserted);
    EXPECT_EQ(emu.requestCount(), 0);
    EXPECT_EQ(rowsOf("notifications").size(), 1);
}

TEST_F(Notifications, InsertPlacesByHeaderAndFetchesReadByPosition) {
    seed({header});
    wait(NotificationsProvider::init());
    const auto inserted = wait(NotificationsProvider::insert(
        {{{"id", "48213"}, {"type", "Event"}, {"title", "Welcome"}, {"message", "Doors open at 9-10"}},
         {{"id", "00042"}, {"type", "System"}, {"title", "=Bus"}, {"message", "14:05"}, {"extra", "dropped"}},
         {{"id", "77777"}, {"type", "Reminder"}, {"title", "Lunch"}, {"message", "10%"}}}));
    ASSERT_TRUE(inserted.ok()) << inserted.error();
    EXPECT_EQ(rowsOf("notifications").mid(1), (Rows{{"Welcome", "Doors open at 9-10", "Event", "48213"},
                                                    {"=Bus", "14:05", "System", "00042"},
                                                    {"Lunch", "10%", "Reminder", "77777"}}));
    const QList<QVariantMap> indexed = wait(NotificationsProvider::fetchNotificationsWithIndex());
    ASSERT_EQ(indexed.size(), 3);
    EXPECT_EQ(indexed[0].value("id"), QVariant(2));
    EXPECT_EQ(indexed[1].value("id"), QVariant(3));
    EXPECT_EQ(indexed[2].value("id"), QVariant(4));
    EXPECT_EQ(indexed[1].value("title").toString(), "=Bus");
    const QList<QVariantMap> fresh = fetchNew();
    ASSERT_EQ(fresh.size(), 3);
    EXPECT_EQ(fresh[1].value("id").toString(), "00042");
    EXPECT_EQ(fresh[2].value("message").toString(), "10%");
}

TEST_F(Notifications, HeaderOnlyOrNoRowsGiveEmptyLists) {
    seed({header});
    wait(NotificationsProvider::init());
    EXPECT_TRUE(wait(NotificationsProvider::fetchNotificationsWithIndex()).isEmpty());
    bool failed = true;
    EXPECT_TRUE(fetchNew(&failed).isEmpty());
    EXPECT_FALSE(failed);
    seed({});
    NotificationsProvider provider;
    EXPECT_TRUE(wait(provider.fetchNewNotifications()).value().isEmpty());
    EXPECT_TRUE(fetchNew(&failed).isEmpty());
    EXPECT_FALSE(failed);
    const auto inserted = wait(NotificationsProvider::insert({{{"id", "1"}, {"title", "t"}}}));
    ASSERT_TRUE(inserted.ok());
    EXPECT_FALSE(*inserted); // a worksheet without any row receives nothing
    EXPECT_TRUE(emu.sheetValues("notifications").isEmpty());
}

// Rows typed by hand with fewer cells, or whose last cells are empty (the service leaves those out),
// are still notifications: one of them must not empty the list or stop the poller on every device.
TEST_F(Notifications, RowsWithMissingCellsReadAsEmptyCells) {
    seed({header, QJsonArray{"a", "b", "c", "1"}, QJsonArray{"only", "two"}, QJsonArray{},
          QJsonArray{"no id", "m", "Event"}, QJsonArray{"", "body only"}});
    const QList<QVariantMap> indexed = wait(NotificationsProvider::fetchNotificationsWithIndex());
    ASSERT_EQ(indexed.size(), 4); // the blank row 4 is none
    EXPECT_EQ(indexed[1],
              (QVariantMap{{"id", 3}, {"title", "only"}, {"message", "two"}, {"type", ""}, {"send_at", ""}}));
    EXPECT_EQ(indexed[2].value("id"), QVariant(5));
    EXPECT_EQ(indexed[3].value("id"), QVariant(6));

    bool failed = true;
    const QList<QVariantMap> fresh = fetchNew(&failed);
    EXPECT_FALSE(failed);
    ASSERT_EQ(fresh.size(), 4);
    EXPECT_EQ(fresh[1].value("id"), QVariant(QString()));
    EXPECT_EQ(fresh[1].value("title").toString(), "only");
    EXPECT_EQ(fresh[2].value("id").toString(), "");
    EXPECT_EQ(fresh[2].value("type").toString(), "Event");
    EXPECT_FALSE(fresh[3].contains("title")); // shown as "New Notification"
    EXPECT_EQ(fresh[3].value("message").toString(), "body only");
}

// Deleted by hand after init: the next request looks the worksheet up again (making it anew).
TEST_F(Notifications, AWorksheetGoneSinceInitIsLookedUpAgain) {
    seed({header, QJsonArray{"a", "b", "c", "1"}});
    wait(NotificationsProvider::init());
    ApiClient api(emu);
    const qint64 id = emu.sheetInfo("notifications").value("sheetId").toInteger();
    ASSERT_EQ(api.batchUpdate({QJsonObject{{"deleteSheet", QJsonObject{{"sheetId", id}}}}}).status, 200);
    seed({header, QJsonArray{"again", "b", "c", "2"}}); // another device made it anew
    const QList<QVariantMap> indexed = wait(NotificationsProvider::fetchNotificationsWithIndex());
    ASSERT_EQ(indexed.size(), 1);
    EXPECT_EQ(indexed[0].value("title").toString(), "again");
    const auto deleted = wait(NotificationsProvider::deleteNotification(2, indexed[0]));
    ASSERT_TRUE(deleted.ok()) << deleted.error();
    EXPECT_TRUE(*deleted);
}

TEST_F(Notifications, DeleteOutOfBoundsPrintsAndDeletesNothing) {
    seed({header, QJsonArray{"a", "b", "c", "1"}, QJsonArray{"d", "e", "f", "2"}});
    wait(NotificationsProvider::init());
    LogCapture log;
    for (int row : {0, 4, -1}) {
        const auto deleted = wait(NotificationsProvider::deleteNotification(row));
        ASSERT_TRUE(deleted.ok());
        EXPECT_FALSE(*deleted);
        EXPECT_TRUE(log.contains(
            "talvor.notifications",
            QStringLiteral("⚠️ Cannot delete. Row index %1 is out of bounds (1–3).").arg(row)))
            << log.lines("talvor.notifications").join("\n");
    }
    EXPECT_EQ(rowsOf("notifications").size(), 3);
    const auto deleted = wait(NotificationsProvider::deleteNotification(2));
    ASSERT_TRUE(deleted.ok());
    EXPECT_TRUE(*deleted);
    EXPECT_EQ((rowsOf("notifications").mid(1)), (Rows{{"d", "e", "f", "2"}}));
}

TEST_F(Notifications, DeleteBeforeInitDoesNothing) {
    seed({header, QJsonArray{"a", "b", "c", "1"}});
    const auto deleted = wait(NotificationsProvider::deleteNotification(2));
    ASSERT_TRUE(deleted.ok());
    EXPECT_FALSE(*deleted);
    EXPECT_EQ(emu.requestCount(), 0);
}

TEST_F(Notifications, DeleteFindsTheNotificationTheCallerMeantAfterRowsMoved) {
    seed({header, QJsonArray{"a", "m", "System", "1"}, QJsonArray{"b", "m", "Event", "2"},
          QJsonArray{"c", "m", "Event", "3"}});
    const QList<QVariantMap> seen = wait(NotificationsProvider::fetchNotificationsWithIndex());
    ASSERT_EQ(seen.size(), 3);
    const QVariantMap meant = seen[1]; // "b" at row 3

    // Another device deletes "a" and posts a new one above: "b" is now at row 2... then at row 3
    // holds "c".
    seed({header, QJsonArray{"b", "m", "Event", "2"}, QJsonArray{"c", "m", "Event", "3"}});
    const auto deleted = wait(NotificationsProvider::deleteNotification(meant.value("id").toInt(), meant));
    ASSERT_TRUE(deleted.ok()) << deleted.error();
    EXPECT_TRUE(*deleted);
    EXPECT_EQ((rowsOf("notifications").mid(1)), (Rows{{"c", "m", "Event", "3"}}));

    // Gone meanwhile: nothing is deleted.
    const auto again = wait(NotificationsProvider::deleteNotification(2, meant));
    ASSERT_TRUE(again.ok());
    EXPECT_FALSE(*again);
    EXPECT_EQ(rowsOf("notifications").size(), 2);
}

TEST_F(Notifications, ServiceFailuresReachTheCallerOfInsertAndDelete) {
    seed({header});
    wait(NotificationsProvider::init());
    emu.failNext(100, 500, "values.get");
    LogCapture log;
    EXPECT_FALSE(wait(NotificationsProvider::insert({{{"id", "1"}}})).ok());
    EXPECT_FALSE(wait(NotificationsProvider::deleteNotification(2)).ok());
    // Each says in the log what did not happen, and the refusal says its status.
    const QStringList lines = log.lines("talvor.notifications");
    EXPECT_EQ(lines.filter("Failed to post 1 notification(s): Internal error encountered.").size(), 1)
        << lines.join("\n").toStdString();
    EXPECT_EQ(lines.filter("Failed to delete the notification in row 2: Internal error encountered.").size(), 1)
        << lines.join("\n").toStdString();
    EXPECT_FALSE(log.lines("talvor.sheets").filter("refused GET").filter("(HTTP 500)").isEmpty())
        << log.lines("talvor.sheets").join("\n").toStdString();
    bool failed = false;
    fetchNew(&failed);
    EXPECT_TRUE(failed);
}

} // namespace
