// Reading the schedule and the notifications from their published CSV copies: no token, no quota, the
// API's shape; participants read them first, organisers through the API.
#include "SheetsTestSupport.h"

#include "AppServices.h"
#include "FakePlatform.h"
#include "PublishedCopy.h"
#include "UserProvider.h"

namespace {

using Rows = QList<QStringList>;

class PublishedCopies : public SheetsTest {
protected:
    void SetUp() override {
        SheetsTest::SetUp();
        if (HasFatalFailure())
            return;
        // Rows of different widths, and a notification without its type: the copy pads them all.
        ASSERT_TRUE(emu.putSheet("notifications", QJsonArray{QJsonArray{"title", "message", "type", "id"},
                                                             QJsonArray{"Welcome", "Hi", "System", "48213"},
                                                             QJsonArray{"Bus", "At 9", "", "111"}}));
        ASSERT_TRUE(emu.putSheet(
            "schedule",
            QJsonArray{QJsonArray{"ID", "Name", "Description", "Type", "Time", "Day"},
                       QJsonArray{"1756281600017", "Opening", "", "ceremony", "09:00 - 10:00", "1"},
                       QJsonArray{"1756281600018", "Lunch"}}));
        publish({"notifications", "schedule"});
    }

    void publish(const QStringList &titles, const QString &otherLink = {}) {
        QJsonObject links;
        for (const QString &title : titles)
            links.insert(title, otherLink.isEmpty() ? emu.directoryUrl(title) : otherLink);
        talvor::test::useSettings(QJsonObject{{"spreadsheetId", emu.spreadsheetId()},
                                              {"serviceAccount", emu.serviceAccountJson()},
                                              {"sheetsApiUrl", emu.baseUrl()},
                                              {"publishedWorksheets", links}},
                                  dir.path());
    }

    void signIn(const QString &role) {
        Platform::instance().preferences().setString(
            "currentUserData", QStringLiteral(R"({"id":"7","username":"u","role":"%1"})").arg(role));
        wait(AppServices::userProvider().loadCurrentUser());
    }

    qint64 apiRequests() const {
        return emu.requestCount() - emu.requestCount("csv.published") - emu.requestCount("csv.content");
    }
};

TEST_F(PublishedCopies, TheCopyReadsAsTheApiReads) {
    const Result<Rows> copied = wait(PublishedCopy::read("notifications"));
    ASSERT_TRUE(copied.ok()) << copied.error();
    auto connection = device();
    const Result<Spreadsheet> opened = wait(connection->open());
    ASSERT_TRUE(opened.ok());
    const Result<Rows> read = wait(connection->readAllRows(*opened->find("notifications")));
    ASSERT_TRUE(read.ok());
    EXPECT_EQ(*copied, *read);
    EXPECT_EQ(copied->at(2), QStringList({"Bus", "At 9", "", "111"}));
    const Result<Rows> schedule = wait(PublishedCopy::read("schedule"));
    ASSERT_TRUE(schedule.ok());
    EXPECT_EQ(schedule->at(2), QStringList({"1756281600018", "Lunch"})); // every digit of the id
}

TEST_F(PublishedCopies, WhatIsNotACopyIsNamed) {
    EXPECT_TRUE(
        wait(PublishedCopy::read("guide")).error().contains("\"publishedWorksheets.guide\" is missing"));
    // The publishing page itself, not its CSV: a web page with status 200.
    QString page = emu.directoryUrl("notifications");
    page.replace("&output=csv", "");
    publish({"notifications"}, page);
    const auto html = wait(PublishedCopy::read("notifications"));
    ASSERT_FALSE(html.ok());
    EXPECT_EQ(html.error(), "the published copy of \"notifications\" is not CSV (text/html; charset=utf-8)");
    publish({"notifications"}, emu.baseUrl() + "/spreadsheets/d/e/unknown/pub?gid=0&single=true&output=csv");
    EXPECT_EQ(wait(PublishedCopy::read("notifications")).error(),
              "the published copy of \"notifications\" answered with HTTP status 404");
}

TEST_F(PublishedCopies, AParticipantReadsTheCopiesWithoutTheApi) {
    signIn("participant");
    EXPECT_TRUE(PublishedCopy::preferred("schedule"));
    emu.resetCounters();
    const auto events = wait(GoogleSheetApi::getEvents());
    ASSERT_TRUE(events.ok()) << events.error();
    // The row shorter than the header is no event, as through the API.
    ASSERT_EQ(events->size(), 1);
    EXPECT_EQ(events->at(0).value("name"), "Opening");
    const QList<QVariantMap> entries = wait(NotificationsProvider::fetchNotificationsWithIndex());
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[1].value("id"), 3);
    EXPECT_EQ(entries[1].value("title"), "Bus");
    EXPECT_EQ(apiRequests(), 0);
    // The poller finds the notifications from its first check, before any screen ran init, whether
    // the check reads the copy or the API.
    NotificationsProvider provider;
    const auto fresh = wait(provider.fetchNewNotifications());
    ASSERT_TRUE(fresh.ok()) << fresh.error();
    ASSERT_EQ(fresh->size(), 2);
    EXPECT_EQ(fresh->at(0).value("id"), "48213");
    EXPECT_FALSE(NotificationsProvider::worksheet());

    // A copy that cannot be read: the API, as without one.
    emu.failNext(1, 500, "csv.content");
    EXPECT_TRUE(wait(GoogleSheetApi::getEvents()).ok());
    EXPECT_GT(emu.requestCount("values.get"), 0);
}

TEST_F(PublishedCopies, AnOrganiserReadsThroughTheApiAndFallsBackToTheCopy) {
    signIn("Admin");
    EXPECT_FALSE(PublishedCopy::preferred("schedule"));
    emu.resetCounters();
    ASSERT_TRUE(wait(GoogleSheetApi::getEvents()).ok());
    EXPECT_EQ(emu.requestCount("csv.content"), 0);
    EXPECT_GT(emu.requestCount("values.get"), 0);
    // The quota refuses every read: the copy, rather than nothing.
    emu.failNext(1000, 429, "values.get");
    const auto events = wait(GoogleSheetApi::getEvents());
    ASSERT_TRUE(events.ok()) << events.error();
    EXPECT_EQ(events->at(0).value("name"), "Opening");
    EXPECT_EQ(emu.requestCount("csv.content"), 1);
}

} // namespace
