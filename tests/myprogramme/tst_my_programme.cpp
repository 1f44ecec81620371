// What the schedule page shows of the participant's programme: marks on the cards, "My programme",
// search results by day, the now-and-next strip and "Add to calendar", with their messages.
#include "MyProgrammeTest.h"

#include "MyProgramme.h"
#include "Overlay.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QFile>
#include <QDir>
#include <QStandardPaths>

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

// "Add to calendar" saves as a phone app does, without a file dialog: into Downloads (made when
// missing), else Documents, else the app's folder, and says where; "Open" hands the file to the
// calendar. A folder that cannot be written is named; nothing fails silently.
TEST_F(Page, AddToCalendarSavesWhereAPhoneAppWouldAndOpensOnRequest) {
    model().setEvents(smallDay());
    MyProgramme page;
    auto &launcher = static_cast<FakeUrlLauncher &>(Platform::instance().urlLauncher());
    QList<int> actions;
    QObject::connect(Overlay::instance(), &Overlay::messageActionOffered,
                     [&](int request, const QString &text) {
                         EXPECT_EQ(text, QStringLiteral("Open"));
                         actions.append(request);
                     });
    struct Case {
        const char *what;
        // What stands where each folder should be: nothing, a folder, or a file.
        enum Place { Missing, Folder, File } downloads, documents, data;
        const char *savedIn; // nullptr: nowhere
        const char *message;
    };
    const Case cases[] = {
        {"a fresh home without Downloads or Documents", Case::Missing, Case::Missing, Case::Missing, "Downloads",
         "Saved to Downloads/TALVOR-2025-programme.ics"},
        {"Downloads there", Case::Folder, Case::Missing, Case::Missing, "Downloads",
         "Saved to Downloads/TALVOR-2025-programme.ics"},
        {"Downloads cannot be written", Case::File, Case::Missing, Case::Missing, "Documents",
         "Saved to Documents/TALVOR-2025-programme.ics (Downloads (%1/Downloads: not a folder) cannot be written)"},
        {"neither can Documents", Case::File, Case::File, Case::Missing, "data",
         "Saved to %1/data/TALVOR-2025-programme.ics (Downloads (%1/Downloads: not a folder) and "
         "Documents (%1/Documents: not a folder) cannot be written)"},
        {"no folder can be written", Case::File, Case::File, Case::File, nullptr,
         "Couldn't save TALVOR-2025-programme.ics: Downloads (%1/Downloads: not a folder), Documents "
         "(%1/Documents: not a folder) and %1/data (not a folder) cannot be written"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        const auto place = [&](const QString &name, Case::Place what) {
            const QString path = home.filePath(name);
            if (what == Case::Folder)
                QDir().mkpath(path);
            if (what == Case::File) {
                QFile file(path);
                EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            }
            return path;
        };
        const ExportFile folders({{"Downloads", place("Downloads", c.downloads)},
                                  {"Documents", place("Documents", c.documents)},
                                  // The app's folder goes by its path, as on the device.
                                  {QDir::toNativeSeparators(home.filePath("data")), place("data", c.data)}});
        messages.clear();
        actions.clear();
        launcher.opened.clear();
        launcher.result = true;
        EXPECT_EQ(page.exportCalendar(folders), c.savedIn != nullptr);
        ASSERT_EQ(messages.size(), 1);
        EXPECT_EQ(messages[0].text, QString::fromUtf8(c.message).arg(QDir::toNativeSeparators(home.path())));
        EXPECT_TRUE(launcher.opened.isEmpty()); // nothing opens before the user asks
        if (!c.savedIn) {
            EXPECT_EQ(messages[0].tone, Overlay::Tone::Error);
            EXPECT_TRUE(actions.isEmpty());
            continue;
        }
        EXPECT_EQ(messages[0].tone, Overlay::Tone::Success);
        const QString file = home.filePath(QString(c.savedIn) + "/TALVOR-2025-programme.ics");
        QFile saved(file);
        ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
        EXPECT_TRUE(saved.readAll().startsWith("BEGIN:VCALENDAR"));
        ASSERT_EQ(actions.size(), 1);
        Overlay::instance()->_takeAction(actions[0]);
        EXPECT_EQ(launcher.opened, QList<QUrl>{QUrl::fromLocalFile(file)});
        Overlay::instance()->_takeAction(actions[0]); // taken once
        EXPECT_EQ(launcher.opened.size(), 1);
    }

    // Nothing could open it: said, not swallowed.
    QTemporaryDir home;
    messages.clear();
    actions.clear();
    launcher.result = false;
    ASSERT_TRUE(page.exportCalendar(ExportFile({{"Downloads", home.filePath("Downloads")}})));
    ASSERT_EQ(actions.size(), 1);
    Overlay::instance()->_takeAction(actions[0]);
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1].text, QStringLiteral("No app on this device could open TALVOR-2025-programme.ics"));
    EXPECT_EQ(messages[1].tone, Overlay::Tone::Error);

    // A newer message takes the action's place.
    ASSERT_TRUE(page.exportCalendar(ExportFile({{"Downloads", home.filePath("Downloads")}})));
    Overlay::instance()->showMessage(QStringLiteral("Something else"));
    launcher.opened.clear();
    Overlay::instance()->_takeAction(actions.last());
    EXPECT_TRUE(launcher.opened.isEmpty());
}

// The device's folders, in the order tried.
TEST(ExportFolders, DownloadsThenDocumentsThenTheAppsFolder) {
    const QList<ExportFile::Folder> folders = ExportFile::deviceFolders();
    ASSERT_EQ(folders.size(), 3);
    EXPECT_EQ(folders[0].label, "Downloads");
    EXPECT_EQ(folders[0].path, QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
    EXPECT_EQ(folders[1].label, "Documents");
    EXPECT_EQ(folders[2].path, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}

} // namespace
} // namespace myprog
