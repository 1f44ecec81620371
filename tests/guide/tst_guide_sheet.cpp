// The guide page against the guide worksheet in the emulator: loading, seeding the emergency
// numbers once, adding and deleting items with their messages, failed loads, and worksheets typed
// by hand.
#include "EmulatorProcess.h"
#include "OverlayRecorder.h"
#include "GoogleSheetApi.h"
#include "Overlay.h"
#include "Platform.h"
#include "TestSupport.h"
#include "TunisiaGuidePageState.h"
#include "UserProvider.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using talvor::test::awaitTask;

class GuideSheet : public ::testing::Test {
protected:
    void SetUp() override {
        talvor::test::resetProcess();
        Timings::set(talvor::test::fastTimings());
        ASSERT_TRUE(emu.start()) << emu.errorString().toStdString();
        talvor::test::useSettings({{"spreadsheetId", emu.spreadsheetId()},
                                   {"serviceAccount", emu.serviceAccountJson()},
                                   {"sheetsApiUrl", emu.baseUrl()}});
        ASSERT_TRUE(awaitTask(GoogleSheetApi::init()).ok());
        emu.resetCounters();
        overlay = std::make_unique<OverlayRecorder>(Overlay::Answer::Accepted);
    }
    void TearDown() override {
        overlay.reset();
        // Dialogs answered last resume their askers on the next turn of the event loop.
        QTest::qWait(50);
        talvor::test::resetProcess();
        QTest::qWait(50);
    }

    // A user of that role, as the session keeps it.
    void signIn(const QString &role) {
        Platform::instance().preferences().setString(
            "currentUserData", QString::fromUtf8(QJsonDocument(QJsonObject{{"id", "1"}, {"role", role}}).toJson()));
        awaitTask(users.loadCurrentUser());
    }

    void putGuide(const QJsonArray &rows) { ASSERT_TRUE(emu.putSheet("guide", rows)); }

    static QStringList headers(TunisiaGuidePageState &page) {
        QStringList out;
        for (const QVariantMap &row : page.rows()->records())
            if (row.value("kind") == "header")
                out.append(row.value("category").toString() + ">" + row.value("name").toString());
        return out;
    }
    static QVariantMap card(TunisiaGuidePageState &page, const QString &title) {
        for (const QVariantMap &row : page.rows()->records())
            if (row.value("kind") == "card" && row.value("title") == title)
                return row;
        return {};
    }

    talvor::test::EmulatorProcess emu;
    UserProvider users{Result<QUrl>(QUrl())};
    std::unique_ptr<OverlayRecorder> overlay;
};

const QJsonArray header{"id", "category", "title", "description"};

TEST_F(GuideSheet, AnEmptyGuideIsSeededOnceWithTheFiveNumbers) {
    TunisiaGuidePageState page(&users);
    EXPECT_TRUE(page.loading());
    awaitTask(page.loadGuideItems());
    EXPECT_EQ(page.loadStatus(), ScreenState::LoadStatus::Ready);
    EXPECT_TRUE(page.entranceStarted());
    EXPECT_EQ(headers(page), QStringList{"Emergency Numbers>Emergency Numbers"});
    ASSERT_EQ(page.guideItems().size(), 5);
    EXPECT_EQ(page.guideItems().at(0).value("title"), "Police (Police Nationale)");
    EXPECT_EQ(page.guideItems().at(4).value("description"), "Emergency: 197\nSpecialized assistance for tourists in Tunisia.");
    // One read, the five in one append (after a read that finds the last row), one reload.
    EXPECT_EQ(emu.requestCount("values.append"), 1);
    EXPECT_EQ(emu.requestCount("values.get"), 1 + 1 + 1);
    EXPECT_EQ(emu.requestCount(), 4) << QJsonDocument(emu.requestCounts()).toJson().toStdString();
    QSet<QString> ids;
    for (const QVariantMap &item : page.guideItems())
        ids.insert(item.value("id").toString());
    EXPECT_EQ(ids.size(), 5) << "added together, the five keep ids of their own";
    const QVariantMap police = card(page, "Police (Police Nationale)");
    EXPECT_TRUE(police.value("emergency").toBool());
    EXPECT_EQ(police.value("emergencyNumber"), "197");
    EXPECT_EQ(police.value("generalNumber"), "717-800-00");

    // The next visit finds them: one read and nothing written.
    emu.resetCounters();
    TunisiaGuidePageState again(&users);
    awaitTask(again.loadGuideItems());
    EXPECT_EQ(again.guideItems().size(), 5);
    EXPECT_EQ(emu.requestCount(), 1);
}

TEST_F(GuideSheet, SeedingIsOnePassPerVisitWhenTheRowsNeverAppear) {
    // The worksheet is read, but every append is refused.
    emu.failNext(1000, 400, "values.append");
    TunisiaGuidePageState page(&users);
    awaitTask(page.loadGuideItems());
    EXPECT_TRUE(page.seedingPassMade());
    EXPECT_TRUE(page.empty());
    awaitTask(page.loadGuideItems());
    awaitTask(page.loadGuideItems());
    EXPECT_EQ(emu.requestCount("values.append"), 1);
    EXPECT_EQ(emu.requestCount("values.get"), 1 + 1 + 1 + 2);
}

TEST_F(GuideSheet, CaseVariantsOfTheEmergencyCategory) {
    putGuide({header, QJsonArray{"1", "EMERGENCY NUMBERS", "  Police  ", "EMERGENCY: 112\nAny time"},
              QJsonArray{"2", "Transportation", "Taxis", "Yellow taxis"},
              QJsonArray{"3", "Emergency Numbers", "SAMU", "Emergency: 190"}});
    TunisiaGuidePageState page(&users);
    awaitTask(page.loadGuideItems());
    // Nothing seeded; the capitals make a group of their own under the same header.
    EXPECT_EQ(emu.requestCount("values.append"), 0);
    EXPECT_EQ(headers(page), (QStringList{"EMERGENCY NUMBERS>Emergency Numbers", "Transportation>Transportation",
                                          "Emergency Numbers>Emergency Numbers"}));
    const QVariantMap police = card(page, "  Police  ");
    EXPECT_TRUE(police.value("emergency").toBool());
    EXPECT_EQ(police.value("emergencyNumber"), "112");
    EXPECT_EQ(police.value("noteLine"), "Any time");
    EXPECT_FALSE(card(page, "Taxis").value("emergency").toBool());

    // Added through the page with the category in capitals, it shows the same way, untrimmed.
    ASSERT_TRUE(awaitTask(GoogleSheetApi::addGuideItem("emergency numbers", " Fire ", "Emergency: 198")));
    awaitTask(page.loadGuideItems());
    EXPECT_TRUE(card(page, " Fire ").value("emergency").toBool());
    EXPECT_EQ(headers(page).size(), 4);

    page._showEmergencyNumbersQuickAccess();
    EXPECT_TRUE(page.quickAccessOpen());
    EXPECT_EQ(page.quickAccess()->count(), 3);
}

TEST_F(GuideSheet, WhatAWorksheetTypedByHandShows) {
    QJsonArray rows{header};
    rows.append(QJsonArray{"1"});                               // short: left out by the store
    rows.append(QJsonArray{"2", "", "Blank category", "x"});
    rows.append(QJsonArray{"3", "Nightlife", "Unknown category", "y"});
    rows.append(QJsonArray{"4", "Emergency Numbers", "Only markers", "Emergency:\nGeneral:"});
    rows.append(QJsonArray{"5", "Emergency Numbers", "Nothing after", "Emergency:"});
    rows.append(QJsonArray{"6", "General", "Long", QString(10000, QLatin1Char('w'))});
    for (int i = 0; i < 2000; ++i)
        rows.append(QJsonArray{QString::number(100 + i), i % 2 ? "Shopping" : "Food & Dining", QStringLiteral("Item %1").arg(i), "d"});
    putGuide(rows);
    TunisiaGuidePageState page(&users);
    awaitTask(page.loadGuideItems());
    ASSERT_EQ(page.loadStatus(), ScreenState::LoadStatus::Ready);
    EXPECT_EQ(emu.requestCount("values.append"), 0);
    EXPECT_EQ(headers(page), (QStringList{">General", "Nightlife>General", "Emergency Numbers>Emergency Numbers",
                                          "General>General", "Food & Dining>Food & Dining", "Shopping>Shopping"}));
    EXPECT_EQ(page.rows()->count(), 6 + 2005);
    EXPECT_EQ(card(page, "Long").value("description").toString().size(), 10000);
    const QVariantMap markers = card(page, "Only markers");
    EXPECT_EQ(markers.value("emergencyLine"), "Emergency:");
    EXPECT_EQ(markers.value("emergencyNumber"), "");
    EXPECT_EQ(markers.value("noteLine"), "");
}

TEST_F(GuideSheet, AFailedLoadTellsInADialogAndKeepsTheList) {
    overlay->answer.reset();
    // A first load that fails: the empty view, and the dialog.
    emu.failNext(1, 400, "values.get");
    TunisiaGuidePageState page(&users);
    awaitTask(page.loadGuideItems());
    EXPECT_EQ(page.loadStatus(), ScreenState::LoadStatus::Failed);
    EXPECT_TRUE(page.empty());
    // The body fades in all the same, or its empty view would never be seen.
    EXPECT_TRUE(page.entranceStarted());
    ASSERT_EQ(overlay->dialogs.size(), 1);
    EXPECT_EQ(overlay->dialogs[0].data.value("title"), "Something Went Wrong");
    EXPECT_EQ(overlay->dialogs[0].data.value("text"), "We couldn't load the guide right now.\nPlease check your connection and try again.");
    EXPECT_EQ(overlay->dialogs[0].data.value("acceptText"), "Try Again");
    EXPECT_EQ(overlay->dialogs[0].data.value("rejectText"), "Close");
    EXPECT_FALSE(overlay->dialogs[0].data.value("dismissable").toBool());
    EXPECT_EQ(page.emptyHeading(), "No guide items available");

    // "Try Again" loads again (and seeds the empty worksheet).
    Overlay::instance()->answer(overlay->open.takeFirst(), Overlay::Answer::Accepted);
    QTRY_VERIFY_WITH_TIMEOUT(page.guideItems().size() == 5, 20000);
    EXPECT_EQ(page.loadStatus(), ScreenState::LoadStatus::Ready);

    // A reload that fails leaves the list on screen.
    emu.failNext(1, 400, "values.get");
    awaitTask(page.loadGuideItems());
    EXPECT_EQ(page.guideItems().size(), 5);
    EXPECT_EQ(page.loadStatus(), ScreenState::LoadStatus::Ready);
    EXPECT_EQ(overlay->dialogs.size(), 2);
    Overlay::instance()->answer(overlay->open.takeFirst(), Overlay::Answer::Rejected);
}

// "Add" takes effect once per opening: twice in one turn of the event loop, and once more after the
// add has closed the dialog (the second click of a double click), append one row.
TEST_F(GuideSheet, AddingTakesEffectOncePerOpening) {
    signIn("admin");
    putGuide({header, QJsonArray{"1", "Shopping", "Souks", "Bargain"}});
    TunisiaGuidePageState page(&users);
    awaitTask(page.loadGuideItems());
    emu.resetCounters();
    AddGuideItemForm *form = page.addForm();
    page._showAddGuideItemDialog();
    form->setTitle("Mint");
    form->setDescription("Twice?");
    form->_submit();
    form->_submit();
    QTRY_VERIFY(!form->isOpen() && !form->submitting());
    form->_submit();
    QTRY_COMPARE(overlay->texts(), QStringList{"Item added successfully"});
    QTest::qWait(200);
    EXPECT_EQ(emu.requestCount("values.append"), 1);
    EXPECT_EQ(overlay->texts(), QStringList{"Item added successfully"});
}

TEST_F(GuideSheet, AddingAndDeletingWithTheirMessages) {
    signIn("admin");
    putGuide({header, QJsonArray{"1", "Emergency Numbers", "Police", "Emergency: 197"},
              QJsonArray{"2", "Shopping", "Souks", "Bargain"}});
    TunisiaGuidePageState page(&users);
    EXPECT_TRUE(page.isAdmin());
    EXPECT_EQ(page.emptyHeading(), "No guide items yet");
    awaitTask(page.loadGuideItems());

    emu.resetCounters();
    AddGuideItemForm *form = page.addForm();
    page._showAddGuideItemDialog();
    form->setCategoryIndex(2);
    form->setTitle("Fire");
    form->setDescription("Emergency: 198");
    awaitTask(form->submit());
    EXPECT_FALSE(form->isOpen());
    EXPECT_EQ(overlay->texts().value(0), "Item added successfully");
    EXPECT_EQ(overlay->tones().value(0), Overlay::Tone::Success);
    EXPECT_TRUE(card(page, "Fire").value("emergency").toBool());
    // At most two requests for the append, then the reload's read.
    EXPECT_LE(emu.requestCount() - emu.requestCount("values.get"), 2);
    EXPECT_LE(emu.requestCount(), 3);

    // Refused: the dialog keeps what was typed.
    page._showAddGuideItemDialog();
    form->setTitle("Again");
    form->setDescription("x");
    emu.failNext(10, 400, "values.append");
    awaitTask(form->submit());
    EXPECT_TRUE(form->isOpen());
    EXPECT_EQ(form->title(), "Again");
    EXPECT_EQ(overlay->texts().value(1), "Failed to add item");
    EXPECT_EQ(overlay->tones().value(1), Overlay::Tone::Accent);
    form->_dismiss();
    emu.clearFaults();

    // Swiped away but not confirmed: the card comes back and the worksheet keeps the row.
    QStringList putBack;
    QObject::connect(&page, &TunisiaGuidePageState::deleteCancelled, [&](const QString &id) { putBack.append(id); });
    overlay->answer = Overlay::Answer::Rejected;
    awaitTask(page.confirmDelete("2"));
    EXPECT_EQ(putBack, QStringList{"2"});
    EXPECT_EQ(emu.sheetValues("guide").size(), 4);
    EXPECT_EQ(overlay->dialogs.last().data.value("title"), "Confirm Delete");
    EXPECT_EQ(overlay->dialogs.last().data.value("text"), "Are you sure you want to delete this item?");

    overlay->answer = Overlay::Answer::Accepted;
    awaitTask(page.confirmDelete("2"));
    EXPECT_EQ(overlay->texts().value(2), "Item deleted successfully");
    EXPECT_TRUE(card(page, "Souks").isEmpty());
    EXPECT_EQ(emu.sheetValues("guide").size(), 3);

    // Deleted meanwhile by another organiser: the failure, then a reload that drops the card.
    ASSERT_TRUE(awaitTask(GoogleSheetApi::deleteGuideItem("1")));
    EXPECT_FALSE(card(page, "Police").isEmpty());
    awaitTask(page.deleteItem("1"));
    EXPECT_EQ(overlay->texts().value(3), "Failed to delete item");
    EXPECT_TRUE(card(page, "Police").isEmpty());
}

// Whatever calls them (a view, a form opened directly), a participant's page adds and deletes nothing.
TEST_F(GuideSheet, AParticipantsPageChangesNothing) {
    putGuide({header, QJsonArray{"1", "Emergency Numbers", "Police", "Emergency: 197"}});
    for (const QString role : {"participant", "Admin"}) {
        signIn(role);
        TunisiaGuidePageState page(&users);
        awaitTask(page.loadGuideItems());
        emu.resetCounters();
        page._showAddGuideItemDialog();
        EXPECT_FALSE(page.addForm()->isOpen());
        page.addForm()->_open();
        page.addForm()->setTitle("Fake");
        page.addForm()->setDescription("Emergency: 000");
        awaitTask(page.addForm()->submit());
        overlay->answer = Overlay::Answer::Accepted;
        awaitTask(page.confirmDelete("1"));
        awaitTask(page.deleteItem("1"));
        EXPECT_TRUE(overlay->dialogs.isEmpty());
        EXPECT_EQ(emu.requestCount(), 0) << role.toStdString();
        EXPECT_EQ(emu.sheetValues("guide").size(), 2);
    }
}

TEST_F(GuideSheet, NothingChangesOnceThePageHasGone) {
    emu.setLatency(300, "values.get");
    auto *page = new TunisiaGuidePageState(&users);
    QCoro::Task<void> load = page->loadGuideItems();
    page->setShown(false);
    awaitTask(std::move(load));
    EXPECT_TRUE(page->empty());
    EXPECT_EQ(emu.requestCount("values.append"), 0);
    EXPECT_TRUE(overlay->dialogs.isEmpty());
    page->_showSnackBar("late");
    EXPECT_TRUE(overlay->messages.isEmpty());
    delete page;
}

} // namespace
