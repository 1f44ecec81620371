// What the schedule page shows of the participant's programme: marks on the cards, "My programme",
// search results by day, the now-and-next strip and "Add to calendar", with their messages.
#include "MyProgrammeTest.h"

#include "MyProgramme.h"
#include "Overlay.h"

#include <QSignalSpy>
#include <QTemporaryDir>

namespace myprog {
namespace {

struct Message {
    QString text;
    Overlay::Tone tone;
};

class Page : public MyProgrammeTest {
protected:
    void SetUp() override {
        MyProgrammeTest::SetUp();
        QObject::connect(Overlay::instance(), &Overlay::messageRequested, &context,
                         [this](const QString &text, Overlay::Tone tone, int) {
                             messages.append({text, tone});
                         });
    }
    QStringList shownIds(const MyProgramme &page, int day) const {
        QStringList ids;
        for (const QVariantMap &event : smallDay())
            if (event.value("day").toInt() == day + 1 && page.shows(event))
                ids.append(event.value("id").toString());
        return ids;
    }
    QObject context;
    QList<Message> messages;
};

TEST_F(Page, StarsMarksAndMyProgramme) {
    model().setEvents(smallDay());
    MyProgramme page;
    QSignalSpy redraw(&page, &MyProgramme::rowsChanged);
    EXPECT_EQ(page.decorate(smallDay()[0]).value("starred"), false);
    EXPECT_EQ(page.decorate(smallDay()[0]).value("canStar"), true);
    EXPECT_EQ(page.decorate(event("", "No id", "1", "09:00")).value("canStar"), false);

    page._toggleFavourite(QStringLiteral("a"));
    EXPECT_TRUE(messages.isEmpty());
    page._toggleFavourite(QStringLiteral("b"));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].text, QStringLiteral("Overlaps with Opening Ceremony (09:00 - 10:00)"));
    EXPECT_EQ(messages[0].tone, Overlay::Tone::Warning);
    const QVariantMap opening = page.decorate(smallDay()[0]);
    EXPECT_EQ(opening.value("starred"), true);
    EXPECT_EQ(opening.value("overlaps"), true);
    EXPECT_EQ(page.decorate(smallDay()[2]).value("overlaps"), false);
    EXPECT_GE(redraw.size(), 2);
    EXPECT_TRUE(page.hasFavourites());

    EXPECT_EQ(shownIds(page, 0), (QStringList{"a", "b", "c", "d"}));
    page._setMyProgrammeOnly(true);
    EXPECT_TRUE(page.myProgrammeOnly());
    EXPECT_EQ(shownIds(page, 0), (QStringList{"a", "b"}));
    EXPECT_TRUE(shownIds(page, 1).isEmpty());
    page._toggleFavourite(QStringLiteral("a"));
    EXPECT_EQ(shownIds(page, 0), QStringList{"b"});
    EXPECT_EQ(page.decorate(smallDay()[1]).value("overlaps"), false);

    // A move marks the card until it is opened.
    QList<QVariantMap> moved = smallDay();
    moved[1][QStringLiteral("time")] = QStringLiteral("14:00 - 15:00");
    model().setEvents(moved);
    EXPECT_EQ(page.decorate(moved[1]).value("changed"), true);
    const qsizetype before = redraw.size();
    page._openEvent(QStringLiteral("b"));
    EXPECT_EQ(page.decorate(moved[1]).value("changed"), false);
    EXPECT_GT(redraw.size(), before);
}

TEST_F(Page, SearchResultsByDayOpenTheirDay) {
    model().setEvents(smallDay());
    MyProgramme page;
    QSignalSpy day(&page, &MyProgramme::dayRequested);
    page._search(QStringLiteral("FOOD"));
    EXPECT_TRUE(page.searching());
    const QList<QVariantMap> &rows = page.searchResults()->records();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].value("id"), "c");
    EXPECT_EQ(rows[0].value("section"), QStringLiteral("Day 1 \u00b7 27 Aug"));
    EXPECT_EQ(rows[1].value("id"), "e");
    EXPECT_EQ(rows[1].value("section"), QStringLiteral("Day 2 \u00b7 28 Aug"));
    EXPECT_EQ(rows[1].value("dayIndex"), 1);

    // A new load searches again.
    QList<QVariantMap> more = smallDay();
    more.append(event("f", "Farewell food", "3", "12:00"));
    model().setEvents(more);
    EXPECT_EQ(page.searchResults()->count(), 3);

    page._openDay(1);
    EXPECT_EQ(day.size(), 1);
    EXPECT_EQ(day[0][0].toInt(), 1);
    EXPECT_FALSE(page.searching());
    EXPECT_EQ(page.searchResults()->count(), 0);
    page._openDay(7);
    EXPECT_EQ(day.size(), 1);
}

TEST_F(Page, TheStripShowsNowAndNextDuringTheCongressOnly) {
    model().setEvents(smallDay());
    MyProgramme page;
    EXPECT_EQ(page.nowNext()->count(), 0);
    Clock::standAtForTesting(tunis(27, 9, 40));
    const QList<QVariantMap> &rows = page.nowNext()->records();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].value("kind"), "Now");
    EXPECT_EQ(rows[0].value("name"), "Opening Ceremony");
    EXPECT_EQ(rows[1].value("name"), "Keynote");
    EXPECT_EQ(rows[2].value("kind"), "Next");
    EXPECT_EQ(rows[2].value("name"), "Coffee break");
    EXPECT_EQ(rows[2].value("time"), "10:30 - 11:00");
    Clock::standAtForTesting(tunis(30, 9));
    EXPECT_EQ(page.nowNext()->count(), 0);
}

TEST_F(Page, AddToCalendarSavesAndHandsTheFileToTheCalendar) {
    model().setEvents(smallDay());
    MyProgramme page;
    QSignalSpy asked(&page, &MyProgramme::exportFileRequested);
    page._exportCalendar();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0][0].toString(), QStringLiteral("TALVOR-2025-programme.ics"));
    EXPECT_TRUE(asked[0][1].toUrl().isLocalFile());

    QTemporaryDir dir;
    auto &launcher = static_cast<FakeUrlLauncher &>(Platform::instance().urlLauncher());
    page._exportTo(QUrl::fromLocalFile(dir.filePath(QStringLiteral("mine"))));
    ASSERT_EQ(launcher.opened.size(), 1);
    EXPECT_EQ(launcher.opened[0], QUrl::fromLocalFile(dir.filePath(QStringLiteral("mine.ics"))));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].text, QStringLiteral("Saved 5 events to mine.ics; opening it in your calendar"));
    EXPECT_EQ(messages[0].tone, Overlay::Tone::Success);

    launcher.result = false;
    EXPECT_TRUE(page.exportTo(dir.filePath(QStringLiteral("again.ics"))));
    EXPECT_TRUE(messages[1].text.endsWith(QStringLiteral("; no calendar app could open it")));

    EXPECT_FALSE(page.exportTo(dir.filePath(QStringLiteral("missing/x.ics"))));
    EXPECT_EQ(messages[2].tone, Overlay::Tone::Error);
    page._exportTo(QUrl(QStringLiteral("https://example.org/x.ics")));
    EXPECT_EQ(messages[3].text, QStringLiteral("The calendar can only be saved to a file on this device."));
    EXPECT_EQ(launcher.opened.size(), 2);
}

} // namespace
} // namespace myprog
