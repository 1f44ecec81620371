// Programme changes: what a load tells about the starred events, told once, marked until opened.
#include "MyProgrammeTest.h"

#include "ProgrammeChanges.h"

#include <QJsonArray>

namespace myprog {
namespace {

using ProgrammeChanges::Change;

TEST(ProgrammeChanges, MovedCancelledUnchangedRenamed) {
    const ProgrammeChanges::Seen opening{"1", "09:00 - 10:00", "Opening Ceremony"};
    struct Row {
        const char *what;
        QList<QVariantMap> events;
        ProgrammeChanges::Seen seen;
        QStringList texts;
        QStringList kept;
    };
    const Row table[] = {
        {"unchanged", {event("a", "Opening Ceremony", "1", "09:00 - 10:00")}, opening, {}, {"a"}},
        {"the same time written otherwise",
         {event("a", "Opening Ceremony", "1", "9:00-10:00")},
         opening,
         {},
         {"a"}},
        {"renamed only", {event("a", "Grand Opening", "1", "09:00 - 10:00")}, opening, {}, {"a"}},
        {"a later time",
         {event("a", "Opening Ceremony", "1", "10:00 - 11:00")},
         opening,
         {"Moved: Opening Ceremony is now Day 1, 10:00 - 11:00"},
         {"a"}},
        {"a later end",
         {event("a", "Opening Ceremony", "1", "09:00 - 10:30")},
         opening,
         {"Moved: Opening Ceremony is now Day 1, 09:00 - 10:30"},
         {"a"}},
        {"another day, and renamed",
         {event("a", "Opening", "2", "09:00 - 10:00")},
         opening,
         {"Moved: Opening is now Day 2, 09:00 - 10:00"},
         {"a"}},
        {"to a day under no chip",
         {event("a", "Opening Ceremony", "4", "09:00 - 10:00")},
         opening,
         {"Moved: Opening Ceremony is now Day 4, 09:00 - 10:00"},
         {"a"}},
        {"an unreadable time changed",
         {event("a", "Opening Ceremony", "1", "afternoon")},
         {"1", "morning", "Opening Ceremony"},
         {"Moved: Opening Ceremony is now Day 1, afternoon"},
         {"a"}},
        {"an unreadable time with blanks",
         {event("a", "Opening Ceremony", "1", " morning")},
         {"1", "morning", "Opening Ceremony"},
         {},
         {"a"}},
        {"cancelled",
         {event("b", "Other", "1", "09:00 - 10:00")},
         opening,
         {"Cancelled: Opening Ceremony (Day 1, 09:00 - 10:00)"},
         {}},
    };
    for (const Row &row : table) {
        const ProgrammeChanges::Outcome outcome =
            ProgrammeChanges::check(Programme(row.events), {"a"}, {{"a", row.seen}});
        QStringList texts;
        for (const Change &change : outcome.changes)
            texts.append(change.text());
        EXPECT_EQ(texts, row.texts) << row.what;
        EXPECT_EQ(outcome.favourites, row.kept) << row.what;
        if (!row.kept.isEmpty()) {
            EXPECT_EQ(outcome.seen.value("a").name, row.events.first().value("name").toString()) << row.what;
        }
    }

    // A favourite never seen before is only recorded; one that is gone unseen is only dropped.
    const ProgrammeChanges::Outcome unseen =
        ProgrammeChanges::check(Programme({event("a", "A", "1", "09:00")}), {"a", "gone"}, {});
    EXPECT_TRUE(unseen.changes.isEmpty());
    EXPECT_EQ(unseen.favourites, QStringList{"a"});
    EXPECT_EQ(unseen.seen.value("a"), (ProgrammeChanges::Seen{"1", "09:00", "A"}));
}

TEST(ProgrammeChanges, TheStoredSlotsReadBackAndNothingElseDoes) {
    const ProgrammeChanges::SeenSlots seen{{"a", {"1", "09:00", "Opening, \"the\" start"}},
                                           {"b;2", {"3", "", ""}}};
    EXPECT_EQ(ProgrammeChanges::decode(ProgrammeChanges::encode(seen)), seen);
    for (const char *bad :
         {"", "[]", "{\"a\": 1}", "{\"a\": {\"day\": 1, \"time\": \"9\"}}", "not json", "null"})
        EXPECT_TRUE(ProgrammeChanges::decode(QString::fromUtf8(bad)).isEmpty()) << bad;
}

TEST_F(MyProgrammeTest, AChangeIsToldOnceAndMarkedUntilOpened) {
    model().setEvents(smallDay());
    model().setFavourite(QStringLiteral("a"), true);
    model().setFavourite(QStringLiteral("c"), true);
    ASSERT_TRUE(notifications().shown.isEmpty());

    QList<QVariantMap> next = smallDay();
    next[0][QStringLiteral("time")] = QStringLiteral("10:00 - 11:00");
    next[2][QStringLiteral("name")] = QStringLiteral("Tea break");
    model().setEvents(next);
    ASSERT_EQ(notifications().shown.size(), 1);
    EXPECT_EQ(notifications().shown[0].title, QStringLiteral("Programme change"));
    EXPECT_EQ(notifications().shown[0].body,
              QStringLiteral("Moved: Opening Ceremony is now Day 1, 10:00 - 11:00"));
    EXPECT_TRUE(model().isChanged(QStringLiteral("a")));
    EXPECT_FALSE(model().isChanged(QStringLiteral("c")));
    EXPECT_EQ(store().getStringList(ProgrammeModel::changedKey), QStringList{"a"});

    // The same programme again, and after a restart: nothing more to tell, the mark stays.
    model().setEvents(next);
    const QJsonObject kept{{ProgrammeModel::favouritesKey, QJsonArray::fromStringList(*store().getStringList(
                                                               ProgrammeModel::favouritesKey))},
                           {ProgrammeModel::seenSlotsKey, *store().getString(ProgrammeModel::seenSlotsKey)},
                           {ProgrammeModel::changedKey, QJsonArray{"a", "stray"}}};
    talvor::test::resetProcess();
    Platform::instance().setPreferences(std::make_unique<MemoryPreferencesStore>(kept));
    model().setEvents(next);
    EXPECT_TRUE(notifications().shown.isEmpty());
    EXPECT_TRUE(model().isChanged(QStringLiteral("a")));
    EXPECT_FALSE(model().isChanged(QStringLiteral("stray")));

    model().markSeen(QStringLiteral("a"));
    EXPECT_FALSE(model().isChanged(QStringLiteral("a")));
    EXPECT_EQ(store().getStringList(ProgrammeModel::changedKey), QStringList());

    // Cancelled: told, and the favourite is dropped from the store.
    next.removeAt(2);
    model().setEvents(next);
    ASSERT_EQ(notifications().shown.size(), 1);
    EXPECT_EQ(notifications().shown[0].body, QStringLiteral("Cancelled: Tea break (Day 1, 10:30 - 11:00)"));
    EXPECT_EQ(store().getStringList(ProgrammeModel::favouritesKey), QStringList{"a"});
    EXPECT_EQ(model().lastChanges().size(), 1);
}

// A programme that loads with no event at all (a worksheet emptied while it is being re-pasted) is
// not every starred event cancelled: nothing is told and the stars stay for the next load.
TEST_F(MyProgrammeTest, AnEmptyProgrammeCancelsNothing) {
    model().setEvents(smallDay());
    model().setFavourite(QStringLiteral("a"), true);
    model().setFavourite(QStringLiteral("c"), true);
    const std::optional<QString> seen = store().getString(ProgrammeModel::seenSlotsKey);

    model().setEvents({});
    EXPECT_TRUE(notifications().shown.isEmpty());
    EXPECT_EQ(model().favourites(), (QStringList{"a", "c"}));
    EXPECT_EQ(store().getStringList(ProgrammeModel::favouritesKey), (QStringList{"a", "c"}));
    EXPECT_EQ(store().getString(ProgrammeModel::seenSlotsKey), seen);

    QList<QVariantMap> back = smallDay();
    back[0][QStringLiteral("time")] = QStringLiteral("10:00 - 11:00");
    model().setEvents(back);
    ASSERT_EQ(notifications().shown.size(), 1);
    EXPECT_EQ(notifications().shown[0].body,
              QStringLiteral("Moved: Opening Ceremony is now Day 1, 10:00 - 11:00"));
}

TEST_F(MyProgrammeTest, SlotsOfAnotherTypeTellNothing) {
    Platform::instance().setPreferences(
        std::make_unique<MemoryPreferencesStore>(QJsonObject{{ProgrammeModel::favouritesKey, QJsonArray{"a"}},
                                                             {ProgrammeModel::seenSlotsKey, 17},
                                                             {ProgrammeModel::changedKey, "a"}}));
    QList<QVariantMap> next = smallDay();
    next[0][QStringLiteral("day")] = QStringLiteral("2");
    model().setEvents(next);
    EXPECT_TRUE(notifications().shown.isEmpty());
    EXPECT_FALSE(model().isChanged(QStringLiteral("a")));
    EXPECT_EQ(model().favourites(), QStringList{"a"});
    EXPECT_TRUE(store().getString(ProgrammeModel::seenSlotsKey)->contains(QStringLiteral("\"day\":\"2\"")));
}

} // namespace
} // namespace myprog
