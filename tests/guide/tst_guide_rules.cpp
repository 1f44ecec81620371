// The guide's rules without the worksheet: grouping, category lookup, emergency lines and dialling.
#include "FakePlatform.h"
#include "GuideRules.h"
#include "OverlayRecorder.h"
#include "Platform.h"
#include "TestSupport.h"
#include "TunisiaGuidePageState.h"
#include "UserProvider.h"

#include <gtest/gtest.h>

namespace {

QVariantMap item(const QString &id, const QVariant &category, const QString &title = {},
                 const QString &description = {}) {
    QVariantMap out{{"id", id}, {"title", title}, {"description", description}};
    if (category.isValid())
        out.insert("category", category);
    return out;
}

QStringList groupNames(const QList<std::pair<QString, QList<QVariantMap>>> &groups) {
    QStringList out;
    for (const auto &[category, items] : groups)
        out.append(category + "=" + QString::number(items.size()));
    return out;
}

TEST(GuideGrouping, ByFirstAppearanceOfTheExactText) {
    const QList<QVariantMap> items{
        item("1", "Transportation"),     item("2", "Cultural Tips"),       item("3", "Transportation"),
        item("4", QVariant()),           item("5", "EMERGENCY NUMBERS"),   item("6", "Emergency Numbers"),
        item("7", "Nightlife"),          item("8", "General"),             item("9", ""),
    };
    const auto groups = GuideRules::groupedItems(items);
    EXPECT_EQ(groupNames(groups),
              (QStringList{"Transportation=2", "Cultural Tips=1", "General=2", "EMERGENCY NUMBERS=1",
                           "Emergency Numbers=1", "Nightlife=1", "=1"}));
    // Items keep list order inside their group; a missing category joins "General".
    EXPECT_EQ(groups[0].second[1].value("id"), "3");
    EXPECT_EQ(groups[2].second[0].value("id"), "4");
    EXPECT_EQ(groups[2].second[1].value("id"), "8");
}

TEST(GuideCategories, LookupIgnoresCaseOnlyAndFallsBackToGeneral) {
    struct Case {
        QString text;
        QString name;
    };
    const QList<Case> cases{
        {"Cultural Tips", "Cultural Tips"},   {"cultural tips", "Cultural Tips"},
        {"EMERGENCY NUMBERS", "Emergency Numbers"}, {"Food & Dining", "Food & Dining"},
        {" Shopping", "General"},             {"Shopping ", "General"},
        {"Nightlife", "General"},             {"", "General"},
        {"General", "General"},               {"weather & climate", "Weather & Climate"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GuideRules::getCategoryInfo(c.text).name, c.name) << c.text.toStdString();

    const QList<GuideCategory> &all = GuideRules::categories();
    ASSERT_EQ(all.size(), 10);
    EXPECT_EQ(all.first().icon, "people");
    EXPECT_EQ(all.first().color, QColor("#FF9800"));
    EXPECT_EQ(GuideRules::getCategoryInfo("emergency numbers").color, QColor("#F44336"));
    EXPECT_EQ(GuideRules::getCategoryInfo("x").description, "General information and tips");
}

TEST(EmergencyLines, PickingTheLinesOfACard) {
    struct Case {
        const char *name;
        QString description;
        EmergencyLines lines;
    };
    const QList<Case> cases{
        {"default police item", "Emergency: 197\nGeneral: 717-800-00\nFor immediate police assistance.",
         {"Emergency: 197", "General: 717-800-00", "For immediate police assistance."}},
        {"one plain line is the note", "Call the hotel desk", {"", "", "Call the hotel desk"}},
        {"the last plain line is the note", "first\nsecond\nthird", {"", "", "third"}},
        {"markers anywhere, any case", "Police EMERGENCY: 112\nthe GeNeRaL: 71 000", {"Police EMERGENCY: 112", "the GeNeRaL: 71 000", ""}},
        {"the first line of each kind", "Emergency: 1\nEmergency: 2\nGeneral: 3\nGeneral: 4", {"Emergency: 1", "General: 3", ""}},
        {"one line with both markers", "Emergency: 190 General: 191", {"Emergency: 190 General: 191", "Emergency: 190 General: 191", ""}},
        {"nothing after the colon", "Emergency:", {"Emergency:", "", ""}},
        {"only markers", "emergency:\ngeneral:", {"emergency:", "general:", ""}},
        {"empty", "", {"", "", ""}},
    };
    for (const Case &c : cases) {
        const EmergencyLines got = GuideRules::emergencyLines(c.description);
        EXPECT_EQ(got.emergency, c.lines.emergency) << c.name;
        EXPECT_EQ(got.general, c.lines.general) << c.name;
        EXPECT_EQ(got.note, c.lines.note) << c.name;
    }
}

TEST(EmergencyDialling, TheLinkOfEachLine) {
    struct Case {
        QString line;
        QString link; // empty: nothing is dialled
    };
    const QList<Case> cases{
        {"Emergency: 197", "tel:197"},
        {"General: 717-800-00", "tel:71780000"},
        {"Emergency: 1 or 2", "tel:12"},
        {"General: +1 2 3", "tel:+123"},
        {"Emergency:", ""},
        {"Emergency: none", ""},
        {"Police: 17: 197", "tel:197"},
        // Digits of other scripts are not what a dialler takes.
        {"Emergency: \u0661\u0669\u0667", ""},
        {"Emergency: (+216) 71-000-000 ext. 4", "tel:+216710000004"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(GuideRules::telLink(GuideRules::numberOf(c.line)).toString(), c.link) << c.line.toStdString();
}

class GuideState : public ::testing::Test {
protected:
    void SetUp() override {
        talvor::test::resetProcess();
        launcher = static_cast<FakeUrlLauncher *>(&Platform::instance().urlLauncher());
    }

    FakeUrlLauncher *launcher = nullptr;
    OverlayRecorder overlay{Overlay::Answer::Accepted};
};

TEST_F(GuideState, DiallingOpensTheLinkOrSaysWhyNot) {
    UserProvider users{Result<QUrl>(QUrl())};
    TunisiaGuidePageState page(&users);
    page.callEmergencyNumber("717-800-00");
    page.callEmergencyNumber("");
    page.callEmergencyNumber("none");
    EXPECT_EQ(launcher->opened, (QList<QUrl>{QUrl("tel:71780000")}));
    EXPECT_TRUE(overlay.messages.isEmpty());

    launcher->result = false;
    page.callEmergencyNumber("197");
    EXPECT_EQ(overlay.texts(), QStringList{"Could not launch phone dialer"});
    EXPECT_EQ(overlay.tones(), QList<Overlay::Tone>{Overlay::Tone::Accent});

    // A page that has gone says nothing.
    page.setShown(false);
    page.callEmergencyNumber("197");
    EXPECT_EQ(overlay.messages.size(), 1);
}

TEST_F(GuideState, QuickAccessWithoutEmergencyItemsSaysSo) {
    UserProvider users{Result<QUrl>(QUrl())};
    TunisiaGuidePageState page(&users);
    page._showEmergencyNumbersQuickAccess();
    EXPECT_FALSE(page.quickAccessOpen());
    EXPECT_EQ(overlay.texts(), QStringList{"No emergency numbers found in the guide."});
    EXPECT_EQ(overlay.tones(), QList<Overlay::Tone>{Overlay::Tone::Accent});
}

TEST_F(GuideState, TheAddDialogNeedsBothTextsAsTyped) {
    UserProvider users{Result<QUrl>(QUrl())};
    TunisiaGuidePageState page(&users);
    AddGuideItemForm *form = page.addForm();
    form->_open();
    EXPECT_EQ(form->category(), "Cultural Tips");
    form->setDescription("Especially when visiting religious places");
    talvor::test::awaitTask(form->submit());
    EXPECT_TRUE(form->isOpen());
    EXPECT_EQ(overlay.texts(), QStringList{"Please fill all fields"});

    // Opening again starts afresh.
    form->setCategoryIndex(4);
    form->setTitle("x");
    form->_dismiss();
    form->_open();
    EXPECT_EQ(form->category(), "Cultural Tips");
    EXPECT_TRUE(form->title().isEmpty());
    EXPECT_TRUE(form->description().isEmpty());
    EXPECT_EQ(form->categories().size(), 10);
}

} // namespace
