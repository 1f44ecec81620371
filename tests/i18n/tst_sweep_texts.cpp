#include "AddEventForm.h"
#include "Clock.h"
#include "CongressTime.h"
#include "Language.h"
#include "LastGoodCopy.h"
#include "MyProgramme.h"
#include "OutboxCount.h"
#include "PreferencesStore.h"
#include "ProgrammeChanges.h"
#include "SchedulePageState.h"
#include "TestSupport.h"
#include "UserProvider.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSignalSpy>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <ostream>

// The programme's and the kit's own texts in each language: dates in the day headings and choices,
// plural forms, texts held by C++ that follow a change of language, and names and times kept in
// their own direction inside an Arabic sentence.

void PrintTo(const QString &text, std::ostream *out);

namespace {
using talvor::test::resetProcess;

class SweepTexts : public ::testing::Test {
protected:
    void SetUp() override {
        resetProcess();
        Language::instance().start(m_preferences, {QStringLiteral("en-US")});
    }
    void TearDown() override { resetProcess(); }
    MemoryPreferencesStore m_preferences;
};

TEST_F(SweepTexts, DayHeadingsChoicesAndDatesInEachLanguage) {
    const struct {
        Language::Code language;
        QString heading;      // My programme's and the event page's day line
        QString choice;       // the add-event dialog's day
        QString describe;     // a programme change's "where it went"
        QString dates;        // under the schedule's title
    } cases[] = {
        {Language::English, QStringLiteral("Day 1 \u00b7 27 Aug"), QStringLiteral("Day 3 (29 Aug)"),
         QStringLiteral("Day 2, 09:00 - 10:30"), QStringLiteral("August 27-29, 2025")},
        {Language::French, QStringLiteral("Jour 1 \u00b7 27 août"), QStringLiteral("Jour 3 (29 août)"),
         QStringLiteral("Jour 2, 09:00 - 10:30"), QStringLiteral("27–29 août 2025")},
        // The time as typed is isolated, so that it reads left to right inside the Arabic line.
        {Language::Arabic, QStringLiteral("اليوم 1 \u00b7 27 أوت"), QStringLiteral("اليوم 3 (29 أوت)"),
         QStringLiteral("اليوم 2، \u206809:00 - 10:30\u2069"), QStringLiteral("27–29 أوت 2025")},
    };
    AddEventForm form(nullptr);
    for (const auto &c : cases) {
        Language::instance().choose(c.language);
        SCOPED_TRACE(Language::tag(c.language).toStdString());
        EXPECT_EQ(MyProgramme::dayTitle(0), c.heading);
        EXPECT_EQ(form.dayLabels().value(2), c.choice);
        EXPECT_EQ(CongressTime::describe(QStringLiteral("2"), QStringLiteral(" 09:00 - 10:30 ")), c.describe);
        EXPECT_EQ(SchedulePageState::congressDates(), c.dates);
    }
}

TEST_F(SweepTexts, PluralFormsOfEachLanguage) {
    // English keeps its own forms; French has two; Arabic six (zero, one, two, few, many, other).
    const auto stars = [](int n) { return QCoreApplication::translate("RatingPanel", "%n star(s)", nullptr, n); };
    const struct {
        Language::Code language;
        int count;
        QString stars;
        QString waiting;
    } cases[] = {
        {Language::English, 1, QStringLiteral("1 star"), QStringLiteral("1 waiting to be sent")},
        {Language::English, 3, QStringLiteral("3 stars"), QStringLiteral("3 waiting to be sent")},
        {Language::French, 1, QStringLiteral("1 étoile"), QStringLiteral("1 en attente d’envoi")},
        {Language::French, 4, QStringLiteral("4 étoiles"), QStringLiteral("4 en attente d’envoi")},
        {Language::Arabic, 1, QStringLiteral("نجمة واحدة"), QStringLiteral("عنصر واحد في انتظار الإرسال")},
        {Language::Arabic, 2, QStringLiteral("نجمتان"), QStringLiteral("عنصران في انتظار الإرسال")},
        {Language::Arabic, 3, QStringLiteral("3 نجوم"), QStringLiteral("3 عناصر في انتظار الإرسال")},
        {Language::Arabic, 11, QStringLiteral("11 نجمة"), QStringLiteral("11 عنصرًا في انتظار الإرسال")},
        {Language::Arabic, 100, QStringLiteral("100 نجمة"), QStringLiteral("100 عنصر في انتظار الإرسال")},
    };
    for (const auto &c : cases) {
        Language::instance().choose(c.language);
        SCOPED_TRACE(Language::tag(c.language).toStdString() + " " + std::to_string(c.count));
        EXPECT_EQ(stars(c.count), c.stars);
        EXPECT_EQ(OutboxCount::lineFor(c.count), c.waiting);
    }
}

TEST_F(SweepTexts, EnglishTextsStayAsTheyWere) {
    // Texts that once were built by hand read exactly as before.
    EXPECT_EQ(QCoreApplication::translate("RatingPanel", "%1 of %n character(s)", nullptr, 500).arg(12),
              QStringLiteral("12 of 500 characters"));
    EXPECT_EQ(QCoreApplication::translate("RatingPanel", "Your rating: %n star(s). Rate again to change it.", nullptr, 4),
              QStringLiteral("Your rating: 4 stars. Rate again to change it."));
    EXPECT_EQ(QCoreApplication::translate("ProgrammeModel", "Overlaps with %1, %2 and %n more", nullptr, 3)
                  .arg(QStringLiteral("A"), QStringLiteral("B")),
              QStringLiteral("Overlaps with A, B and 3 more"));
    EXPECT_EQ(LastGoodCopy::lineFor(0), QStringLiteral("Offline"));
    const ProgrammeChanges::Change moved{ProgrammeChanges::Change::Kind::Moved, QStringLiteral("7"),
                                         QStringLiteral("Opening"), QStringLiteral("2"), QStringLiteral("09:00 - 10:00")};
    EXPECT_EQ(moved.text(), QStringLiteral("Moved: Opening is now Day 2, 09:00 - 10:00"));
}

TEST_F(SweepTexts, ANameKeepsItsDirectionInAnArabicSentence) {
    Language::instance().choose(Language::Arabic);
    const ProgrammeChanges::Change moved{ProgrammeChanges::Change::Kind::Moved, QStringLiteral("7"),
                                         QStringLiteral("Q&A?"), QStringLiteral("2"), QStringLiteral("09:00 - 10:00")};
    EXPECT_EQ(moved.text(), QStringLiteral("نُقلت: \u2068Q&A?\u2069 أصبحت اليوم 2، \u206809:00 - 10:00\u2069"));
}

TEST_F(SweepTexts, TextsHeldInCppFollowALanguageChangeAtOnce) {
    OutboxCount waiting{QStringList()};
    QSignalSpy changed(&waiting, &OutboxCount::changed);
    Language::instance().choose(Language::French);
    EXPECT_EQ(changed.count(), 1) << "the view reads the line again";
    EXPECT_EQ(waiting.line(), QStringLiteral("0 en attente d’envoi"));
    SchedulePageState page(static_cast<UserProvider *>(nullptr));
    QSignalSpy dates(&page, &SchedulePageState::congressDatesChanged);
    Language::instance().choose(Language::Arabic);
    EXPECT_EQ(dates.count(), 1);
    // The day chips are written again in the language.
    EXPECT_EQ(page.days()->get(0).value(QStringLiteral("label")).toString(), QStringLiteral("اليوم 1"));
    EXPECT_EQ(page.days()->get(0).value(QStringLiteral("date")).toString(), QStringLiteral("27 أوت"));
}

} // namespace
