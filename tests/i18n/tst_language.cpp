#include "CongressTime.h"
#include "Language.h"
#include "PreferencesStore.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <ostream>

// Texts in failures read as texts.
void PrintTo(const QString &text, std::ostream *out) { *out << '"' << text.toStdString() << '"'; }

namespace {
using talvor::test::resetProcess;

class LanguageTest : public ::testing::Test {
protected:
    void SetUp() override { resetProcess(); }
    void TearDown() override { resetProcess(); }
};

TEST_F(LanguageTest, TheSystemsLanguageDecidesWithoutAStoredChoice) {
    const struct {
        QStringList system;
        Language::Code expected;
    } cases[] = {
        {{QStringLiteral("fr-FR")}, Language::French},
        {{QStringLiteral("ar_TN")}, Language::Arabic},
        {{QStringLiteral("AR-EG")}, Language::Arabic},
        {{QStringLiteral("de-DE"), QStringLiteral("fr-CA")}, Language::French},
        {{QStringLiteral("en-GB"), QStringLiteral("ar")}, Language::English},
        {{QStringLiteral("de-DE")}, Language::English},
        {{}, Language::English},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Language::fromSystem(c.system), c.expected) << c.system.join(',').toStdString();
}

TEST_F(LanguageTest, AStoredChoiceWinsAndAValueThatIsNoLanguageIsIgnored) {
    const struct {
        QJsonValue stored;
        Language::Code expected;
    } cases[] = {
        {QStringLiteral("ar"), Language::Arabic},
        {QStringLiteral("en"), Language::English},
        {QStringLiteral("klingon"), Language::French},
        {QStringLiteral("AR"), Language::French},
        {42, Language::French},
        {QJsonValue(QJsonValue::Null), Language::French},
    };
    for (const auto &c : cases) {
        MemoryPreferencesStore preferences;
        preferences.setString(QStringLiteral("unrelated"), QStringLiteral("kept"));
        if (c.stored.isString())
            preferences.setString(QStringLiteral("app_language"), c.stored.toString());
        else if (c.stored.isDouble())
            preferences.setInt(QStringLiteral("app_language"), c.stored.toInt());
        Language::instance().start(preferences, {QStringLiteral("fr-FR")});
        EXPECT_EQ(Language::instance().current(), c.expected) << c.stored.toVariant().toString().toStdString();
        EXPECT_EQ(preferences.getString(QStringLiteral("unrelated")), QStringLiteral("kept"));
        Language::instance().reset();
    }
}

TEST_F(LanguageTest, ChoosingALanguageKeepsItAndTurnsTheLayoutAtOnce) {
    MemoryPreferencesStore preferences;
    Language &language = Language::instance();
    language.start(preferences, {QStringLiteral("en-US")});
    QSignalSpy changed(&language, &Language::changed);

    language.choose(Language::Arabic);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(preferences.getString(QStringLiteral("app_language")), QStringLiteral("ar"));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(QLocale().language(), QLocale::Arabic);
    // The catalogue is in: a text of the app reads in Arabic.
    EXPECT_EQ(QCoreApplication::translate("ProfileScreen", "Language"), QStringLiteral("اللغة"));

    language.choose(Language::French);
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(QCoreApplication::translate("ProfileScreen", "Language"), QStringLiteral("Langue"));

    language.choose(Language::French);
    EXPECT_EQ(changed.count(), 2) << "choosing the language in force changes nothing";

    language.choose(Language::English);
    EXPECT_EQ(QCoreApplication::translate("ProfileScreen", "Language"), QStringLiteral("Language"));
    EXPECT_EQ(preferences.getString(QStringLiteral("app_language")), QStringLiteral("en"));
}

TEST_F(LanguageTest, CongressDatesInEachLanguage) {
    const struct {
        Language::Code language;
        QString day1;
        QString day3;
        QString dates;
    } cases[] = {
        {Language::English, QStringLiteral("27 Aug"), QStringLiteral("29 Aug"), QStringLiteral("August 27-29, 2025")},
        {Language::French, QStringLiteral("27 août"), QStringLiteral("29 août"), QStringLiteral("27–29 août 2025")},
        {Language::Arabic, QStringLiteral("27 أوت"), QStringLiteral("29 أوت"), QStringLiteral("27–29 أوت 2025")},
    };
    for (const auto &c : cases) {
        const QLocale locale = Language::localeOf(c.language);
        EXPECT_EQ(CongressTime::dayDateText(0, locale), c.day1);
        EXPECT_EQ(CongressTime::dayDateText(2, locale), c.day3);
        EXPECT_EQ(CongressTime::datesText(locale), c.dates);
    }
    EXPECT_EQ(CongressTime::dayDateText(3, QLocale()), QString());
    // Tunisia's month names in Arabic, not the Levant's or Egypt's.
    const QLocale arabic = Language::localeOf(Language::Arabic);
    EXPECT_EQ(arabic.monthName(1), QStringLiteral("جانفي"));
    EXPECT_EQ(arabic.monthName(12), QStringLiteral("ديسمبر"));
    // Digits stay 0–9, as used in Tunisia.
    EXPECT_EQ(arabic.zeroDigit(), QStringLiteral("0"));
    EXPECT_EQ(arabic.toString(29), QStringLiteral("29"));
}

TEST_F(LanguageTest, PluralTextsTakeTheirLanguagesForms) {
    MemoryPreferencesStore preferences;
    Language &language = Language::instance();
    language.start(preferences, {QStringLiteral("en-US")});
    const auto starts = [](int n) {
        return QCoreApplication::translate("ReminderPlan", "Starts in %n minute(s)", nullptr, n);
    };
    EXPECT_EQ(starts(1), QStringLiteral("Starts in 1 minute"));
    EXPECT_EQ(starts(10), QStringLiteral("Starts in 10 minutes"));
    language.choose(Language::French);
    EXPECT_EQ(starts(1), QStringLiteral("Commence dans 1 minute"));
    EXPECT_EQ(starts(10), QStringLiteral("Commence dans 10 minutes"));
}

} // namespace
