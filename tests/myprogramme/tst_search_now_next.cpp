// Search across the three days, and what runs now and next at chosen moments.
#include "MyProgrammeTest.h"

#include "SearchIndex.h"

#include <QSignalSpy>

namespace myprog {
namespace {

QStringList found(const Programme &programme, const QList<SearchIndex::Group> &groups) {
    QStringList out;
    for (const SearchIndex::Group &group : groups) {
        QStringList ids;
        for (const qsizetype position : group.events)
            ids.append(programme.at(position).id);
        out.append(QStringLiteral("day %1: %2").arg(group.dayIndex + 1).arg(ids.join(QLatin1Char(' '))));
    }
    return out;
}

TEST(Search, FindsByNameDescriptionAndTypeIgnoringCaseAndAccents) {
    const Programme programme({
        event("s1", "Café littéraire", "1", "09:00 - 10:00", "Rencontre avec les auteurs"),
        event("s2", "Workshop: Data visualisation", "2", "11:00", "From spreadsheets to clear charts",
              "workshop"),
        event("s3", "Keynote", "1", "08:00", "Éducation et société"),
        event("s4", "Lunch", "3", "12:00", "", "food"),
        event("s5", "Coffee break", "1", "10:30", "Mint tea", "food"),
        event("s6", "Straße der Wissenschaft", "2", "morning"),
        event("s7", "Hidden", "4", "09:00"),
        event("s8", "Øresund talk", "3", "09:00"),
        event("s9", "\u0645\u064f\u062d\u0627\u0636\u0631\u0629", "2", "09:00"),
    });
    const SearchIndex index(programme);
    struct Row {
        const char *query;
        QStringList expected;
    } table[] = {
        {"cafe", {"day 1: s1"}},
        {"CAFÉ", {"day 1: s1"}},
        {"litteraire", {"day 1: s1"}},
        {"education", {"day 1: s3"}},
        {"FOOD", {"day 1: s5", "day 3: s4"}},
        {"workshop", {"day 2: s2"}},
        {"data   charts", {"day 2: s2"}},
        {"charts data", {"day 2: s2"}},
        {"tea", {"day 1: s5"}},
        {"strasse", {"day 2: s6"}},
        {"oresund", {"day 3: s8"}},
        {"\u0645\u062d\u0627\u0636\u0631\u0629", {"day 2: s9"}}, // the vowel mark is ignored
        {"e", {"day 1: s3 s1 s5", "day 2: s9 s2 s6", "day 3: s8"}},
        {"hidden", {}},
        {"visualisation lunch", {}},
        {"", {}},
        {"   ", {}},
    };
    for (const Row &row : table)
        EXPECT_EQ(found(programme, index.search(QString::fromUtf8(row.query))), row.expected) << row.query;
}

TEST(NowNext, DuringTheCongressOnly) {
    const Programme programme({event("a", "A", "1", "09:00 - 10:00"), event("b", "B", "1", "09:30 - 10:30"),
                               event("c", "C", "1", "10:30 - 11:00"), event("d", "D", "1", "11:00"),
                               event("d2", "D2", "1", "11:00 - 11:30"), event("e", "E", "2", "12:00 - 13:00"),
                               event("f", "F", "3", "16:00 - 17:00"), event("x", "X", "1", "whenever")});
    auto ids = [&](const QList<qsizetype> &positions) {
        QStringList out;
        for (const qsizetype position : positions)
            out.append(programme.at(position).id);
        return out;
    };
    struct Row {
        const char *what;
        QDateTime at;
        QStringList now;
        QStringList next;
        std::optional<QDateTime> changes;
    } table[] = {
        {"before the congress", tunis(26, 12), {}, {}, tunis(27, 0)},
        {"on the first morning, before anything", tunis(27, 7), {}, {"a"}, tunis(27, 9)},
        {"during two", tunis(27, 9, 45), {"a", "b"}, {"c"}, tunis(27, 10)},
        {"as one ends and the next starts", tunis(27, 10, 30), {"c"}, {"d", "d2"}, tunis(27, 11)},
        {"between days", tunis(27, 20), {}, {"e"}, tunis(28, 12)},
        {"during the last", tunis(29, 16, 30), {"f"}, {}, tunis(29, 17)},
        {"after the last", tunis(29, 18), {}, {}, tunis(30, 0)},
        {"after the congress", tunis(30, 10), {}, {}, std::nullopt},
    };
    for (const Row &row : table) {
        const NowNext answer = programme.nowNext(row.at.toMSecsSinceEpoch());
        EXPECT_EQ(ids(answer.now), row.now) << row.what;
        EXPECT_EQ(ids(answer.next), row.next) << row.what;
        EXPECT_EQ(answer.changesAtMs,
                  row.changes ? std::optional<qint64>(row.changes->toMSecsSinceEpoch()) : std::nullopt)
            << row.what;
    }
}

TEST_F(MyProgrammeTest, NowAndNextFollowTheClock) {
    model().setEvents(smallDay());
    EXPECT_TRUE(model().nowNext().now.isEmpty());
    QSignalSpy changed(&model(), &ProgrammeModel::nowNextChanged);
    Clock::standAtForTesting(tunis(27, 9, 40));
    EXPECT_EQ(changed.size(), 1);
    EXPECT_EQ(model().nowNext().now.size(), 2);
    // The same answer a minute later says nothing new.
    Clock::advanceForTesting(1min);
    EXPECT_EQ(changed.size(), 1);
    // A running clock reaches the next change by the timer.
    Clock::startAt(tunis(27, 10, 0).addMSecs(-200));
    for (int i = 0; i < 300 && changed.size() < 2; ++i)
        spin(10ms);
    EXPECT_EQ(changed.size(), 2);
    EXPECT_EQ(model().nowNext().now.size(), 1);
}

} // namespace
} // namespace myprog
