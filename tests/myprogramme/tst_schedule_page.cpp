// The schedule page with the participant's programme on it: its cards carry the stars and marks,
// "My programme" keeps to the starred events, a search result opens its day, and the order of a day
// is read as the programme reads its times.
#include "MyProgrammeTest.h"

#include "SchedulePageState.h"
#include "ScheduleCache.h"
#include "UserProvider.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace myprog {
namespace {

class SchedulePage : public MyProgrammeTest {
protected:
    // The spreadsheet cannot be reached (there are no settings): the page shows the cached programme.
    void SetUp() override {
        MyProgrammeTest::SetUp();
        QJsonArray cached;
        for (const QVariantMap &event : smallDay())
            cached.append(QJsonObject::fromVariantMap(event));
        store().setString(ScheduleCache::key,
                          QString::fromUtf8(QJsonDocument(cached).toJson(QJsonDocument::Compact)));
    }
    static QStringList ids(const SchedulePageState &page) {
        QStringList out;
        for (const QVariantMap &row : const_cast<SchedulePageState &>(page).dayEvents()->records())
            out.append(row.value("id").toString());
        return out;
    }
    static QVariantMap row(SchedulePageState &page, const QString &id) {
        for (const QVariantMap &row : page.dayEvents()->records())
            if (row.value("id") == id)
                return row;
        return {};
    }
};

TEST_F(SchedulePage, CardsCarryStarsAndMarksAndMyProgrammeKeepsToTheStarred) {
    SchedulePageState page(static_cast<UserProvider *>(nullptr));
    talvor::test::awaitTask(page.loadEvents());
    ASSERT_EQ(ids(page), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(ProgrammeModel::instance().programme().size(), 5);
    EXPECT_EQ(row(page, "a").value("starred"), false);

    page.myProgramme()->_toggleFavourite(QStringLiteral("a"));
    page.myProgramme()->_toggleFavourite(QStringLiteral("b"));
    EXPECT_EQ(row(page, "a").value("starred"), true);
    EXPECT_EQ(row(page, "a").value("overlaps"), true);
    EXPECT_EQ(row(page, "c").value("overlaps"), false);

    page.myProgramme()->_setMyProgrammeOnly(true);
    EXPECT_EQ(ids(page), (QStringList{"a", "b"}));
    page._selectDay(1);
    EXPECT_TRUE(ids(page).isEmpty());

    // A search result on another day opens that day.
    page.myProgramme()->_setMyProgrammeOnly(false);
    page.myProgramme()->_search(QStringLiteral("mint"));
    ASSERT_EQ(page.myProgramme()->searchResults()->count(), 1);
    page.myProgramme()->_openDay(page.myProgramme()->searchResults()->records().first().value("dayIndex").toInt());
    EXPECT_EQ(page.selectedDay(), 0);
    EXPECT_EQ(ids(page), (QStringList{"a", "b", "c", "d"}));
}

TEST(SchedulePageOrder, TheScheduleReadsStartsAsTheProgrammeDoesAndLogsAsBefore) {
    talvor::test::LogCapture log;
    EXPECT_LT(SchedulePageState::_compareTime(QStringLiteral("09 : 30"), QStringLiteral("10-11")), 0);
    EXPECT_EQ(SchedulePageState::_compareTime(QStringLiteral("13:05"), QStringLiteral("13:5")), 0);
    EXPECT_EQ(SchedulePageState::_compareTime(QStringLiteral("9h"), QStringLiteral("10:00")), 0);
    EXPECT_TRUE(log.has(QStringLiteral("Error parsing time: 9h or 10:00 - invalid number \"9h\"")));
    // The day's order of the page and of the programme (search, export) agree.
    const QList<QVariantMap> events{event("x", "X", "1", "10:30 - 12:00"), event("y", "Y", "1", "09:00 - 10:30"),
                                    event("u", "U", "1", "morning"), event("z", "Z", "1", "9-10")};
    QStringList page;
    for (const QVariantMap &e : SchedulePageState::eventsOfDay(events, 0))
        page.append(e.value("id").toString());
    QStringList programme;
    const Programme model(events);
    for (const qsizetype position : model.dayOrder(0))
        programme.append(model.at(position).id);
    EXPECT_EQ(page, programme);
}

} // namespace
} // namespace myprog
