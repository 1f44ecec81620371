// The organisers' tools against the spreadsheet: editing an event or a guide item in place, the
// event page and its rating, and the Inbox's ratings.
#include "ProgrammeTest.h"

#include "EventPageState.h"
#include "CongressTime.h"
#include "CsvParser.h"
#include "CsvWriter.h"
#include "InboxScreenState.h"
#include "ProgrammeModel.h"
#include "SchedulePageState.h"
#include "TunisiaGuidePageState.h"

#include <QTemporaryDir>

namespace {

using Rows = QList<QStringList>;

const QStringList scheduleHeader{"ID", "Name", "Description", "Type", "Time", "Day"};
const QStringList ratingsHeader{"id", "event_id", "user_id", "stars", "comment", "timestamp"};

QStringList idsOf(const RecordListModel *model) {
    QStringList out;
    for (const QVariantMap &record : model->records())
        out.append(record.value("id").toString());
    return out;
}

class Organiser : public ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        if (HasFatalFailure())
            return;
        put("schedule", Rows{scheduleHeader,
                             {"11", "Opening", "Welcome", "ceremony", "09:00 - 10:00", "1"},
                             {"12", "Workshop A", "Hands on", "workshop", "09:30 - 11:00", "1"},
                             {"13", "Lunch", "", "food", "12:00 - 13:00", "1"}});
    }
    std::unique_ptr<SchedulePageState> loadedPage() {
        auto state = std::make_unique<SchedulePageState>();
        wait(state->loadEvents());
        return state;
    }
};

// ---- editing an event -------------------------------------------------------------------------

TEST_F(Organiser, EditingAnEventKeepsItsIdItsStarAndTellsParticipantsItMoved) {
    signInAs("admin");
    OverlayRecorder window;
    auto state = loadedPage();
    ASSERT_TRUE(ProgrammeModel::instance().setFavourite("12", true).starred);
    state->_showEditEventDialog("12");
    AddEventForm *form = state->addEventForm();
    ASSERT_TRUE(form->isOpen());
    EXPECT_EQ(form->dialogTitle(), "Edit Event");
    EXPECT_EQ(form->acceptText(), "Save");
    EXPECT_EQ(form->name(), "Workshop A");
    EXPECT_EQ(form->description(), "Hands on");
    EXPECT_EQ(form->time(), "09:30 - 11:00");
    EXPECT_EQ(form->typeLabels().at(form->typeIndex()), "Workshop");
    form->setTime("14:00 - 15:30");
    form->setDayIndex(1);

    emu.resetCounters();
    wait(form->submit());
    EXPECT_FALSE(form->isOpen());
    EXPECT_EQ(window.texts().last(), "Event saved");
    // One read, one write of that row, and the reload.
    EXPECT_EQ(emu.requestCount("values.get") + emu.requestCount("values.batchGet"), 2)
        << QJsonDocument(emu.requestCounts()).toJson().toStdString();
    EXPECT_EQ(writes(), 1);
    EXPECT_EQ(rowsOf("schedule").at(2),
              (QStringList{"12", "Workshop A", "Hands on", "workshop", "14:00 - 15:30", "2"}));
    EXPECT_EQ(rowsOf("schedule").size(), 4);
    // The star follows the event, and the participant's programme tells of the move.
    EXPECT_TRUE(ProgrammeModel::instance().isFavourite("12"));
    ASSERT_EQ(ProgrammeModel::instance().lastChanges().size(), 1);
    EXPECT_EQ(ProgrammeModel::instance().lastChanges().first().id, "12");
    EXPECT_EQ(ProgrammeModel::instance().lastChanges().first().kind, ProgrammeChanges::Change::Kind::Moved);
    EXPECT_EQ(idsOf(state->dayEvents()), (QStringList{"11", "13"}));

    // Opening "Add" afterwards starts afresh.
    state->_showAddEventDialog();
    EXPECT_EQ(form->dialogTitle(), "Add New Event");
    EXPECT_TRUE(form->name().isEmpty());
}

TEST_F(Organiser, AnEditOfARowChangedOrGoneMeanwhileWritesNothing) {
    signInAs("admin");
    OverlayRecorder window;
    auto state = loadedPage();
    AddEventForm *form = state->addEventForm();

    // Another organiser renamed it after this dialog opened.
    state->_showEditEventDialog("12");
    form->setDescription("Bring a laptop");
    put("schedule", Rows{scheduleHeader,
                         {"11", "Opening", "Welcome", "ceremony", "09:00 - 10:00", "1"},
                         {"12", "Workshop B", "Hands on", "workshop", "09:30 - 11:00", "1"},
                         {"13", "Lunch", "", "food", "12:00 - 13:00", "1"}});
    emu.resetCounters();
    wait(form->submit());
    EXPECT_EQ(writes(), 0);
    EXPECT_EQ(rowsOf("schedule").at(2).at(1), "Workshop B");
    EXPECT_TRUE(window.texts().last().startsWith("Someone else changed this event meanwhile; nothing was saved."))
        << window.texts().last().toStdString();
    // What was typed stays; a second Save replaces the new version knowingly.
    EXPECT_TRUE(form->isOpen());
    EXPECT_EQ(form->description(), "Bring a laptop");
    wait(form->submit());
    EXPECT_EQ(rowsOf("schedule").at(2),
              (QStringList{"12", "Workshop A", "Bring a laptop", "workshop", "09:30 - 11:00", "1"}));

    // Deleted meanwhile: nothing written, and the dialog closes.
    state->_showEditEventDialog("13");
    put("schedule", Rows{scheduleHeader, {"11", "Opening", "Welcome", "ceremony", "09:00 - 10:00", "1"}});
    emu.resetCounters();
    wait(form->submit());
    EXPECT_EQ(writes(), 0);
    EXPECT_FALSE(form->isOpen());
    EXPECT_EQ(window.texts().last(), "This event is no longer in the schedule; nothing was saved.");
    EXPECT_EQ(rowsOf("schedule").size(), 2);

    // The same rules as adding: no empty name or time.
    state->_showEditEventDialog("11");
    form->setName("");
    wait(form->submit());
    EXPECT_EQ(window.texts().last(), "Please fill all required fields");
    EXPECT_EQ(writes(), 0);
}

TEST_F(Organiser, OnlyOrganisersEditAndAHandTypedTypeIsKept) {
    signInAs("participant");
    {
        auto state = loadedPage();
        state->_showEditEventDialog("12");
        EXPECT_FALSE(state->addEventForm()->isOpen());
        // Even a form opened some other way saves nothing for a participant.
        state->addEventForm()->openFor(state->events().at(1));
        emu.resetCounters();
        wait(state->addEventForm()->submit());
        EXPECT_EQ(emu.requestCount(), 0);
    }
    signInAs("admin");
    put("schedule", Rows{scheduleHeader, {"21", "Keynote", "", "keynote", "09:00", "1", "room 4"}});
    auto state = loadedPage();
    state->_showEditEventDialog("21");
    AddEventForm *form = state->addEventForm();
    EXPECT_EQ(form->typeLabels().at(form->typeIndex()), "keynote");
    form->setName("Keynote: the future");
    wait(form->submit());
    // The type typed by hand and a cell right of the table are left as they were.
    EXPECT_EQ(rowsOf("schedule").at(1),
              (QStringList{"21", "Keynote: the future", "", "keynote", "09:00", "1", "room 4"}));
}

// ---- editing a guide item ---------------------------------------------------------------------

TEST_F(Organiser, EditingAGuideItemKeepsItsIdAndChecksTheRow) {
    signInAs("admin");
    put("guide", Rows{{"id", "category", "title", "description"},
                      {"5", "Transportation", "Taxis", "Yellow cabs"},
                      {"6", "Nightlife", "Music", "Old town"}});
    OverlayRecorder window;
    TunisiaGuidePageState page;
    wait(page.loadGuideItems());
    page._showEditGuideItemDialog("5");
    AddGuideItemForm *form = page.addForm();
    ASSERT_TRUE(form->isOpen());
    EXPECT_EQ(form->dialogTitle(), "Edit Guide Item");
    EXPECT_EQ(form->category(), "Transportation");
    form->setDescription("Yellow cabs; agree on the meter");
    emu.resetCounters();
    wait(form->submit());
    EXPECT_EQ(writes(), 1);
    EXPECT_EQ(rowsOf("guide").at(1), (QStringList{"5", "Transportation", "Taxis", "Yellow cabs; agree on the meter"}));
    EXPECT_EQ(window.texts().last(), "Item saved successfully");

    // A category the organiser left alone keeps its text as typed.
    page._showEditGuideItemDialog("6");
    EXPECT_EQ(form->category(), "General");
    form->setTitle("Live music");
    wait(form->submit());
    EXPECT_EQ(rowsOf("guide").at(2), (QStringList{"6", "Nightlife", "Live music", "Old town"}));

    // Changed meanwhile: nothing written.
    page._showEditGuideItemDialog("5");
    form->setTitle("Cabs");
    put("guide", Rows{{"id", "category", "title", "description"}, {"5", "Transportation", "Taxis!", "x"}});
    emu.resetCounters();
    wait(form->submit());
    EXPECT_EQ(writes(), 0);
    EXPECT_EQ(rowsOf("guide").at(1).at(2), "Taxis!");
}

// ---- ratings ----------------------------------------------------------------------------------

TEST_F(Organiser, OneRatingPerUserAndEventAndTextsStayTexts) {
    signInAs("participant");
    ASSERT_TRUE(wait(GoogleSheetApi::init()).ok());
    emu.resetCounters();
    EXPECT_TRUE(wait(GoogleSheetApi::rateEvent("12", "7", 4, "=SUM(A1:A9)")));
    EXPECT_LE(emu.requestCount(), 2) << QJsonDocument(emu.requestCounts()).toJson().toStdString();
    EXPECT_TRUE(wait(GoogleSheetApi::rateEvent("12", "8", 2, "")));
    emu.resetCounters();
    EXPECT_TRUE(wait(GoogleSheetApi::rateEvent("12", "7", 5, "0012")));
    EXPECT_LE(emu.requestCount(), 2);
    const Rows rows = rowsOf("ratings");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(0), ratingsHeader);
    EXPECT_EQ(rows.at(1).mid(1, 4), (QStringList{"12", "7", "5", "0012"}));
    EXPECT_EQ(rows.at(2).mid(1, 3), (QStringList{"12", "8", "2"}));
    // The comment is a text cell, not a number or a formula.
    EXPECT_TRUE(emu.sheetValues("ratings").at(1).toArray().at(4).isString());
    for (const int bad : {0, 6, -1})
        EXPECT_FALSE(wait(GoogleSheetApi::rateEvent("12", "7", bad, "")));
    EXPECT_FALSE(wait(GoogleSheetApi::rateEvent("", "7", 3, "")));
}

TEST(RatingsSummary, BadRowsNeitherCrashNorSkewTheFigures) {
    const QList<QVariantMap> events{{{"id", "1"}, {"name", "Opening"}}, {{"id", "2"}, {"name", "Lunch"}}};
    auto rating = [](const char *event, const char *user, const char *stars, const char *comment = "") {
        return QVariantMap{{"event_id", event}, {"user_id", user}, {"stars", stars}, {"comment", comment},
                           {"timestamp", "2025-08-27T10:00:00.000"}};
    };
    const QList<QVariantMap> ratings{
        rating("1", "a", "5", "Great"), rating("1", "b", "4"), rating("1", "c", "five"), rating("1", "d", "0"),
        rating("1", "e", "7"),          rating("1", "f", ""),  rating("", "g", "3"),     rating("1", "h", "4.5"),
        rating("2", "a", "2", "Cold"),  rating("2", "a", "3"), // replaced by the user's later row
        rating(" 1 ", "i", " 3 "),      rating("9", "j", "1"), QVariantMap{}};
    int skipped = 0;
    const auto summary = InboxScreenState::summariseRatings(ratings, events, &skipped);
    EXPECT_EQ(skipped, 7);
    ASSERT_EQ(summary.size(), 3);
    EXPECT_EQ(summary[0].eventId, "1");
    EXPECT_EQ(summary[0].name, "Opening");
    EXPECT_EQ(summary[0].count, 3);
    EXPECT_DOUBLE_EQ(summary[0].average, 4.0);
    EXPECT_EQ((QList<int>{summary[0].distribution[0], summary[0].distribution[1], summary[0].distribution[2],
                          summary[0].distribution[3], summary[0].distribution[4]}),
              (QList<int>{0, 0, 1, 1, 1}));
    ASSERT_EQ(summary[0].comments.size(), 1);
    EXPECT_EQ(summary[0].comments[0].value("text").toString(), "Great");
    EXPECT_EQ(summary[1].eventId, "2");
    EXPECT_EQ(summary[1].count, 1);
    EXPECT_DOUBLE_EQ(summary[1].average, 3.0);
    EXPECT_TRUE(summary[1].comments.isEmpty());
    EXPECT_EQ(summary[2].name, "Event 9 (no longer in the schedule)");

    for (const char *cell : {"five", "0", "7", "", "4.5", "-3", "nan", "inf", "1e0x"})
        EXPECT_EQ(InboxScreenState::readStars(cell), 0) << cell;
    EXPECT_EQ(InboxScreenState::readStars("4.0"), 4);
    EXPECT_EQ(InboxScreenState::readStars("1e0"), 1);
}

TEST_F(Organiser, TheInboxShowsRatingsByEventInOneRequest) {
    signInAs("admin");
    Rows ratings{ratingsHeader};
    for (int i = 0; i < 3000; ++i)
        ratings.append({QString::number(i), i % 3 == 0 ? "11" : "12", QString::number(i), QString::number(1 + i % 5),
                        i % 100 == 0 ? QStringLiteral("comment %1").arg(i) : QString(), "2025-08-27T10:00:00"});
    ratings.append({"x", "12", "u", "five", "", ""});
    put("ratings", ratings);
    put("feedback", Rows{{"id", "message", "timestamp"}, {"7", "Nice", "2025-08-27T10:00:00"}});
    ASSERT_TRUE(wait(GoogleSheetApi::init()).ok());
    emu.resetCounters();
    InboxScreenState inbox;
    wait(inbox.loadData());
    EXPECT_EQ(emu.requestCount(), 1) << QJsonDocument(emu.requestCounts()).toJson().toStdString();
    EXPECT_EQ(emu.requestCount("values.batchGet"), 1);
    ASSERT_EQ(inbox.ratings()->count(), 2);
    const QVariantMap first = inbox.ratings()->get(0);
    EXPECT_EQ(first.value("name").toString(), "Workshop A");
    EXPECT_EQ(first.value("count").toInt(), 2000);
    EXPECT_EQ(first.value("countText").toString(), "2000 ratings");
    EXPECT_EQ(inbox.ratingsNote(), "1 row of the ratings worksheet could not be read and is left out.");
    EXPECT_EQ(first.value("comments").toList().size(), InboxScreenState::commentsShown);
    EXPECT_GT(first.value("moreComments").toInt(), 0);
    inbox._toggleComments(first.value("key").toString());
    EXPECT_EQ(inbox.ratings()->get(0).value("moreComments").toInt(), 0);
    EXPECT_EQ(inbox.feedback()->count(), 1);
}

// ---- the event page ---------------------------------------------------------------------------

TEST_F(Organiser, TheEventPageShowsTheEventItsOverlapsAndRatesOnceItHasStarted) {
    signInAs("participant");
    OverlayRecorder window;
    auto schedule = loadedPage();
    // Before the workshop (09:30 in Tunis).
    Clock::setForTesting([] { return QDateTime(QDate(2025, 8, 27), QTime(9, 0), CongressTime::zone()); });
    EventPageState page;
    page.setEventId("12");
    EXPECT_EQ(page.loadStatus(), ScreenState::LoadStatus::Ready);
    EXPECT_EQ(page.name(), "Workshop A");
    EXPECT_EQ(page.typeLabel(), "Workshop");
    EXPECT_EQ(page.icon(), "workspaces");
    EXPECT_EQ(page.whenLine(), QString::fromUtf8("Day 1 \u00b7 27 Aug \u00b7 09:30 \u2013 11:00"));
    EXPECT_EQ(page.description(), "Hands on");
    EXPECT_EQ(idsOf(page.overlaps()), QStringList{"11"});
    EXPECT_TRUE(page.canExport());
    EXPECT_FALSE(page.ratingOpen());
    EXPECT_EQ(page.ratingHint(), "You can rate this session once it has started.");
    page.setStars(4);
    EXPECT_FALSE(wait(page.submitRating()));
    EXPECT_TRUE(rowsOf("ratings").size() <= 1);

    Clock::setForTesting([] { return QDateTime(QDate(2025, 8, 27), QTime(9, 45), CongressTime::zone()); });
    EXPECT_TRUE(page.ratingOpen());
    page.setComment(QString(501, u'x'));
    EXPECT_FALSE(page.canSubmit());
    EXPECT_FALSE(wait(page.submitRating()));
    EXPECT_EQ(window.texts().last(), "A comment can hold at most 500 characters.");
    page.setComment(QString(500, u'\u00e9'));
    EXPECT_TRUE(wait(page.submitRating()));
    EXPECT_EQ(window.texts().last(), "Thank you! Your rating was saved.");
    EXPECT_EQ(page.savedStars(), 4);
    ASSERT_EQ(rowsOf("ratings").size(), 2);
    EXPECT_EQ(rowsOf("ratings").at(1).mid(1, 3), (QStringList{"12", "7", "4"}));

    // A new page remembers the rating without reading; a second rating replaces the row.
    EventPageState again;
    emu.resetCounters();
    again.setEventId("12");
    EXPECT_EQ(emu.requestCount(), 0);
    EXPECT_EQ(again.stars(), 4);
    again.setStars(2);
    EXPECT_TRUE(wait(again.submitRating()));
    EXPECT_EQ(rowsOf("ratings").size(), 2);
    EXPECT_EQ(rowsOf("ratings").at(1).at(3), "2");

    // Opening an overlap pushes its own page; an event gone from the programme says so.
    page._openOverlap("11");
    ASSERT_EQ(window.pushes.size(), 1);
    EXPECT_EQ(window.pushes[0].screen, ScreenId::EventPage);
    EXPECT_EQ(window.pushes[0].arguments.value("eventId").toString(), "11");
    EventPageState gone;
    gone.setEventId("404");
    EXPECT_EQ(gone.loadStatus(), ScreenState::LoadStatus::Failed);
    EXPECT_FALSE(gone.ratingOpen());
}

} // namespace

namespace {

TEST(CsvExport, FieldsFollowTheRfcAndFormulasAreDefused) {
    struct Case {
        const char *text;
        const char *field;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"cr\rlf", "\"cr\rlf\""},
        {" padded ", "\" padded \""},
        {"", ""},
        {"=SUM(A1:A9)", "'=SUM(A1:A9)"},
        {"+1", "'+1"},
        {"-2", "'-2"},
        {"@cmd", "'@cmd"},
        {"caf\u00e9", "caf\u00e9"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(CsvWriter::field(QString::fromUtf8(c.text)), QByteArray(c.field)) << c.text;
    EXPECT_EQ(CsvWriter::write({"a", "b"}, {{"1", "x,y"}}), QByteArray("a,b\r\n1,\"x,y\"\r\n"));
}

} // namespace

TEST_F(Organiser, ExportWritesThreeCsvFilesOfTheInbox) {
    signInAs("admin");
    put("feedback", Rows{{"id", "message", "timestamp"}, {"7", "Great, thanks \"all\"\nsee you", "2025-08-27T10:00:00"}});
    put("complaints", Rows{{"id", "message", "title", "type", "timestamp", "status"},
                           {"1", "Cold room", "AC", "Venue", "2025-08-27T11:00:00", "ongoing"}});
    put("ratings", Rows{ratingsHeader, {"1", "12", "7", "5", "=HYPERLINK(\"x\")", "2025-08-27T12:00:00"}});
    ASSERT_TRUE(wait(GoogleSheetApi::init()).ok());
    OverlayRecorder window;
    InboxScreenState inbox;
    QTemporaryDir out;
    EXPECT_FALSE(inbox.exportTo(out.path()).ok()); // nothing loaded yet
    wait(inbox.loadData());
    Clock::setForTesting([] { return QDateTime(QDate(2025, 8, 28), QTime(18, 0), CongressTime::zone()); });
    const Result<QStringList> paths = inbox.exportTo(out.path());
    ASSERT_TRUE(paths.ok()) << paths.error().toStdString();
    ASSERT_EQ(paths->size(), 3);
    EXPECT_TRUE(paths->at(0).endsWith("TALVOR-2025-feedback-2025-08-28.csv"));
    EXPECT_TRUE(paths->at(2).endsWith("TALVOR-2025-ratings-2025-08-28.csv"));
    EXPECT_TRUE(window.texts().last().startsWith("Saved feedback, complaints and ratings to "));
    const auto read = [](const QString &path) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return CsvParser::parseUtf8(file.readAll());
    };
    const auto feedback = read(paths->at(0));
    ASSERT_TRUE(feedback.ok());
    EXPECT_EQ(*feedback, (Rows{{"id", "message", "timestamp"}, {"7", "Great, thanks \"all\"\nsee you", "2025-08-27T10:00:00"}}));
    const auto ratings = read(paths->at(2));
    ASSERT_TRUE(ratings.ok());
    EXPECT_EQ(ratings->at(1), (QStringList{"12", "Workshop A", "7", "5", "'=HYPERLINK(\"x\")", "2025-08-27T12:00:00"}));

    // A participant cannot export, whatever opened it.
    signInAs("participant");
    EXPECT_FALSE(inbox.exportTo(out.path()).ok());
}
