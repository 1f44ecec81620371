// Favourites: what the device stores, what a load keeps, and the overlaps between starred events.
#include "MyProgrammeTest.h"

#include <QJsonArray>

namespace myprog {
namespace {

void useStore(const QJsonObject &values) {
    Platform::instance().setPreferences(std::make_unique<MemoryPreferencesStore>(values));
}

TEST_F(MyProgrammeTest, StoredFavouritesAreReadWhateverTheStoreHolds) {
    struct Row {
        const char *what;
        QJsonValue stored;
        QStringList favourites;
    };
    const Row table[] = {
        {"a list", QJsonArray{"a", "b"}, {"a", "b"}},
        {"repeats and empty ids", QJsonArray{"b", "a", "b", "", "a"}, {"b", "a"}},
        {"ids the programme no longer has", QJsonArray{"a", "gone"}, {"a"}},
        {"a text", QJsonValue("a,b"), {}},
        {"a number", QJsonValue(42), {}},
        {"a list of numbers", QJsonArray{1, 2}, {}},
        {"an object", QJsonObject{{"a", true}}, {}},
        {"nothing", QJsonValue(QJsonValue::Undefined), {}},
    };
    for (const Row &row : table) {
        talvor::test::resetProcess();
        QJsonObject values;
        if (!row.stored.isUndefined())
            values.insert(ProgrammeModel::favouritesKey, row.stored);
        useStore(values);
        model().setEvents(smallDay());
        EXPECT_EQ(model().favourites(), row.favourites) << row.what;
        EXPECT_EQ(model().isFavourite(QStringLiteral("a")), row.favourites.contains("a")) << row.what;
    }
}

TEST_F(MyProgrammeTest, AValueOfAnotherTypeIsKeptUntilTheFirstStar) {
    useStore({{ProgrammeModel::favouritesKey, "a,b"}});
    model().setEvents(smallDay());
    EXPECT_EQ(store().getString(ProgrammeModel::favouritesKey), QStringLiteral("a,b"));
    model().setFavourite(QStringLiteral("c"), true);
    EXPECT_EQ(store().getStringList(ProgrammeModel::favouritesKey), QStringList{"c"});
}

TEST_F(MyProgrammeTest, StarringIsStoredAndSurvivesARestart) {
    model().setEvents(smallDay());
    EXPECT_TRUE(model().setFavourite(QStringLiteral("c"), true).starred);
    EXPECT_TRUE(model().setFavourite(QStringLiteral("a"), true).stored);
    EXPECT_EQ(store().getStringList(ProgrammeModel::favouritesKey), (QStringList{"c", "a"}));

    // A new process over the same store, with the schedule from its cache.
    auto kept = std::make_unique<MemoryPreferencesStore>(QJsonObject{
        {ProgrammeModel::favouritesKey, QJsonArray{"c", "a"}},
        {"cached_events", QStringLiteral(R"([{"id":"a","name":"Opening","day":"1","time":"09:00 - 10:00"},)"
                                         R"({"id":"c","name":"Break","day":"1","time":"10:30"}])")}});
    ProgrammeModel::resetForTesting();
    Platform::instance().setPreferences(std::move(kept));
    model().start();
    EXPECT_EQ(model().favourites(), (QStringList{"c", "a"}));
    EXPECT_EQ(model().programme().size(), 2);

    EXPECT_FALSE(model().setFavourite(QStringLiteral("c"), false).starred);
    EXPECT_EQ(store().getStringList(ProgrammeModel::favouritesKey), QStringList{"a"});
}

TEST_F(MyProgrammeTest, OnlyEventsWithAnIdTheProgrammeHasCanBeStarred) {
    QList<QVariantMap> events = smallDay();
    events.append(event("", "No id", "1", "15:00"));
    events.append(event("dup", "Twin one", "2", "09:00 - 10:00"));
    events.append(event("dup", "Twin two", "2", "09:30 - 10:30"));
    model().setEvents(events);
    EXPECT_FALSE(model().setFavourite(QString(), true).starred);
    EXPECT_FALSE(model().setFavourite(QStringLiteral("not-there"), true).starred);
    EXPECT_TRUE(model().favourites().isEmpty());
    EXPECT_EQ(static_cast<MemoryPreferencesStore &>(store()).writes, 0);

    // A repeated id stars every event that carries it; they are one favourite and never overlap themselves.
    const ProgrammeModel::Starring twins = model().setFavourite(QStringLiteral("dup"), true);
    EXPECT_TRUE(twins.starred);
    EXPECT_TRUE(twins.overlaps.isEmpty());
    EXPECT_FALSE(model().overlaps(QStringLiteral("dup")));
    EXPECT_EQ(model().favourites(), QStringList{"dup"});
}

TEST_F(MyProgrammeTest, AStarTheDeviceCannotStoreHoldsUntilTheAppCloses) {
    auto failing = std::make_unique<MemoryPreferencesStore>();
    failing->failWrites = true;
    Platform::instance().setPreferences(std::move(failing));
    talvor::test::LogCapture log;
    model().setEvents(smallDay());
    const ProgrammeModel::Starring starred = model().setFavourite(QStringLiteral("a"), true);
    EXPECT_TRUE(starred.starred);
    EXPECT_FALSE(starred.stored);
    EXPECT_TRUE(model().isFavourite(QStringLiteral("a")));
    EXPECT_TRUE(log.anyContains(QStringLiteral("Could not store the favourites")));
}

TEST_F(MyProgrammeTest, TwoThousandFavourites) {
    QList<QVariantMap> events;
    QJsonArray ids;
    for (int i = 0; i < 2000; ++i) {
        const QString id = QString::number(1756281600000 + i);
        events.append(event(
            id, QStringLiteral("Talk %1").arg(i), QString::number(1 + i % 3),
            QStringLiteral("%1:%2 - %1:%3").arg(8 + i / 3 % 12).arg(i % 2 ? 30 : 0).arg(i % 2 ? 59 : 29)));
        ids.append(id);
    }
    useStore({{ProgrammeModel::favouritesKey, ids}});
    model().setEvents(events);
    EXPECT_EQ(model().favourites().size(), 2000);
    EXPECT_TRUE(model().overlaps(QStringLiteral("1756281600000")));
    EXPECT_EQ(model().reminders().pending().size(), 2000);
    model().setFavourite(QStringLiteral("1756281600000"), false);
    EXPECT_EQ(store().getStringList(ProgrammeModel::favouritesKey)->size(), 1999);
}

TEST(Overlaps, StarredEventsOfOneDayWhoseIntervalsMeet) {
    struct Row {
        const char *what;
        QList<QVariantMap> events;
        QSet<QString> starred;
        QSet<QString> overlapping;
    };
    const Row table[] = {
        {"one inside the other",
         {event("a", "A", "1", "09:00 - 12:00"), event("b", "B", "1", "10:00 - 10:30")},
         {"a", "b"},
         {"a", "b"}},
        {"one ends as the next starts",
         {event("a", "A", "1", "09:00 - 10:00"), event("b", "B", "1", "10:00 - 11:00")},
         {"a", "b"},
         {}},
        {"the same hours on two days",
         {event("a", "A", "1", "09:00 - 10:00"), event("b", "B", "2", "09:00 - 10:00")},
         {"a", "b"},
         {}},
        {"a chain, and one after it",
         {event("a", "A", "1", "9-10"), event("b", "B", "1", "09:30 - 10:30"),
          event("c", "C", "1", "10:15 - 11:00"), event("d", "D", "1", "11:00 - 12:00")},
         {"a", "b", "c", "d"},
         {"a", "b", "c"}},
        {"only starred events count",
         {event("a", "A", "1", "09:00 - 10:00"), event("b", "B", "1", "09:30 - 10:30"),
          event("c", "C", "1", "09:45")},
         {"a", "c"},
         {"a", "c"}},
        {"an event without an end lasts until the next one",
         {event("a", "A", "1", "11:00"), event("b", "B", "1", "11:30 - 12:00"),
          event("c", "C", "1", "11:15 - 11:20")},
         {"a", "b"},
         {}},
        {"a time that cannot be read overlaps nothing",
         {event("a", "A", "1", "morning"), event("b", "B", "1", "09:00 - 10:00"),
          event("c", "C", "1", "11:00 - 10:00")},
         {"a", "b", "c"},
         {}},
        {"events that share an id are one favourite",
         {event("t", "Twin A", "2", "09:00 - 10:00"), event("t", "Twin B", "2", "09:30 - 10:30")},
         {"t"},
         {}},
        {"but overlap others",
         {event("t", "Twin A", "2", "09:00 - 10:00"), event("t", "Twin B", "2", "09:30 - 10:30"),
          event("c", "C", "2", "10:15 - 10:20")},
         {"t", "c"},
         {"t", "c"}},
        {"the same start",
         {event("a", "A", "3", "14:00 - 15:00"), event("b", "B", "3", "14:00 - 14:05")},
         {"a", "b"},
         {"a", "b"}},
    };
    for (const Row &row : table) {
        const Programme programme(row.events);
        QSet<QString> got;
        for (const qsizetype position : programme.overlapping(row.starred))
            got.insert(programme.at(position).id);
        EXPECT_EQ(got, row.overlapping) << row.what;
    }
}

TEST_F(MyProgrammeTest, StarringAnOverlappingEventNamesTheOtherOnes) {
    model().setEvents(
        {event("a", "Opening Ceremony", "1", "09:00 - 10:00"), event("b", "Keynote", "1", "09:30 - 10:30"),
         event("c", "Press talk", "1", "09:15 - 09:45"), event("d", "Poster walk", "1", "09:50 - 11:00"),
         event("e", "Coffee", "1", "08:00 - 08:30")});
    EXPECT_TRUE(model().setFavourite(QStringLiteral("e"), true).overlaps.isEmpty());
    EXPECT_TRUE(model().setFavourite(QStringLiteral("a"), true).overlaps.isEmpty());
    const ProgrammeModel::Starring keynote = model().setFavourite(QStringLiteral("b"), true);
    EXPECT_EQ(model().overlapMessage(keynote.overlaps),
              QStringLiteral("Overlaps with Opening Ceremony (09:00 - 10:00)"));
    EXPECT_TRUE(model().overlaps(QStringLiteral("a")));
    EXPECT_TRUE(model().overlaps(QStringLiteral("b")));
    EXPECT_FALSE(model().overlaps(QStringLiteral("e")));
    const ProgrammeModel::Starring press = model().setFavourite(QStringLiteral("c"), true);
    EXPECT_EQ(model().overlapMessage(press.overlaps),
              QStringLiteral("Overlaps with Opening Ceremony and Keynote"));
    const ProgrammeModel::Starring posters = model().setFavourite(QStringLiteral("d"), true);
    EXPECT_EQ(model().overlapMessage(posters.overlaps),
              QStringLiteral("Overlaps with Opening Ceremony and Keynote"));

    model().setFavourite(QStringLiteral("a"), false);
    EXPECT_FALSE(model().overlaps(QStringLiteral("a")));
    const ProgrammeModel::Starring again = model().setFavourite(QStringLiteral("a"), true);
    EXPECT_EQ(model().overlapMessage(again.overlaps),
              QStringLiteral("Overlaps with Press talk, Keynote and 1 more"));
}

} // namespace
} // namespace myprog
