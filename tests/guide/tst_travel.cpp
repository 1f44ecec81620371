// The tourism catalogue: the chips and the search over both strips, the detail page's links and
// sharing, and records that lack what the page shows.
#include "DestinationDetailPageState.h"
#include "Destinations.h"
#include "FakePlatform.h"
#include "Navigation.h"
#include "OverlayRecorder.h"
#include "Platform.h"
#include "TestSupport.h"
#include "TravelHomePageState.h"

#include <gtest/gtest.h>

namespace {

QStringList titles(const QList<QVariantMap> &destinations) {
    QStringList out;
    for (const QVariantMap &d : destinations)
        out.append(d.value("title").toString());
    return out;
}

TEST(Catalogue, EightDestinationsWithEverythingTheDetailPageShows) {
    const QList<QVariantMap> all = Destinations::recommended() + Destinations::top();
    ASSERT_EQ(all.size(), 8);
    const QList<int> highlights{5, 4, 4, 5, 5, 5, 5, 5};
    const QList<int> tips{5, 4, 4, 4, 4, 4, 4, 4};
    for (qsizetype i = 0; i < all.size(); ++i) {
        const QVariantMap &d = all.at(i);
        SCOPED_TRACE(d.value("title").toString().toStdString());
        for (const char *key : {"title", "location", "image", "category", "longDescription", "address",
                                "openingHours", "entranceFee"})
            EXPECT_FALSE(d.value(key).toString().isEmpty()) << key;
        EXPECT_EQ(d.value("highlights").toStringList().size(), highlights.at(i));
        EXPECT_EQ(d.value("tips").toStringList().size(), tips.at(i));
        EXPECT_EQ(d.value("coordinates").toList().size(), 2);
    }
    EXPECT_EQ(titles(Destinations::recommended()), (QStringList{"Amphitheatre of El Jem", "Bardo Museum", "Military Museum",
                                                                "Archeologic site of Carthage"}));
    EXPECT_EQ(titles(Destinations::top()), (QStringList{"Sidi Bou Said", "Djerba", "Dougga", "Tozeur"}));
    EXPECT_EQ(Destinations::iconFor("Museums"), "museum");
    EXPECT_EQ(Destinations::iconFor("Night Clubs"), "nightlife");
    EXPECT_EQ(Destinations::iconFor("Zoo"), "place");
}

TEST(TravelHome, ChipsFilterTheRecommendedStripAndSearchFiltersBoth) {
    TravelHomePageState home;
    EXPECT_EQ(home.selectedCategory(), "Show All");
    struct Case {
        QString category;
        QString search;
        QStringList recommended;
        QStringList top;
    };
    const QStringList allTop{"Sidi Bou Said", "Djerba", "Dougga", "Tozeur"};
    const QList<Case> cases{
        {"Show All", "", {"Amphitheatre of El Jem", "Bardo Museum", "Military Museum", "Archeologic site of Carthage"}, allTop},
        {"Museums", "", {"Bardo Museum", "Military Museum"}, allTop},
        {"Sights", "", {"Amphitheatre of El Jem", "Archeologic site of Carthage"}, allTop},
        {"Entertainment", "", {}, allTop},
        {"Night Clubs", "", {}, allTop},
        {"Show All", "jem", {"Amphitheatre of El Jem"}, {}},
        {"Show All", "TUNIS", {"Bardo Museum", "Military Museum"}, {"Sidi Bou Said"}},
        {"Museums", "tunis", {"Bardo Museum", "Military Museum"}, {"Sidi Bou Said"}},
        {"Sights", "tunis", {}, {"Sidi Bou Said"}},
        {"Show All", "amphithéâtre", {"Amphitheatre of El Jem"}, {}},
        {"Show All", "  sights ", {"Amphitheatre of El Jem", "Archeologic site of Carthage"}, allTop},
        {"Show All", "south", {}, {"Djerba", "Tozeur"}},
        {"Show All", "zzz", {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE((c.category + " / " + c.search).toStdString());
        home.setSelectedCategory(c.category);
        home.setSearchText(c.search);
        EXPECT_EQ(titles(home.filteredDestinations()), c.recommended);
        EXPECT_EQ(titles(home.recommended()->records()), c.recommended);
        EXPECT_EQ(titles(home.topDestinations()->records()), c.top);
    }
    EXPECT_EQ(Destinations::searchable("Gabès"), "gabes");
}

TEST(TravelHome, ACardOpensItsDestination) {
    talvor::test::resetProcess();
    TravelHomePageState home;
    QList<std::pair<ScreenId::Id, QVariantMap>> pushed;
    auto connection = QObject::connect(Navigation::instance(), &Navigation::pushRequested,
                                       [&](ScreenId::Id id, const QUrl &, const QVariantMap &args) { pushed.append({id, args}); });
    home._showDestinationDetail("Dougga");
    home._showDestinationDetail("Nowhere");
    ASSERT_EQ(pushed.size(), 1);
    EXPECT_EQ(pushed[0].first, ScreenId::DestinationDetailPage);
    EXPECT_EQ(pushed[0].second.value("destination").toMap().value("title"), "Dougga");
    QObject::disconnect(connection);
}

class Detail : public ::testing::Test {
protected:
    void SetUp() override {
        talvor::test::resetProcess();
        talvor::test::useSettings({{"directionsServiceUrl", "https://maps.example.org/"}});
        launcher = static_cast<FakeUrlLauncher *>(&Platform::instance().urlLauncher());
    }
    static QVariantMap find(const QString &title) {
        for (const QVariantMap &d : Destinations::recommended() + Destinations::top())
            if (d.value("title") == title)
                return d;
        return {};
    }
    FakeUrlLauncher *launcher = nullptr;
};

TEST_F(Detail, DirectionsUseTheShortestFormOfTheCoordinates) {
    DestinationDetailPageState page;
    page.setDestination(find("Amphitheatre of El Jem"));
    EXPECT_EQ(page.directionsUrl().toString(), "https://maps.example.org/maps/dir/?api=1&destination=35.2964,10.7068");
    page.setDestination(find("Bardo Museum"));
    page._openInMaps();
    EXPECT_EQ(launcher->opened, (QList<QUrl>{QUrl("https://maps.example.org/maps/dir/?api=1&destination=36.8095,10.1332")}));

    // Whatever the opening does, the user is told nothing; the console is.
    talvor::test::LogCapture log;
    launcher->result = false;
    page._openInMaps();
    page._launchUrl("https://whc.unesco.org/en/list/38/");
    EXPECT_TRUE(log.anyContains("Failed to open maps: "));
    EXPECT_TRUE(log.anyContains("Failed to open URL: "));
}

TEST_F(Detail, WebsiteShareAndMissingParts) {
    DestinationDetailPageState page;
    OverlayRecorder overlay{Overlay::Answer::Accepted};
    page.setDestination(find("Amphitheatre of El Jem"));
    page._shareDestination();
    EXPECT_EQ(Platform::instance().clipboard().text(), "Check out Amphitheatre of El Jem in El Jem, Tunisia!");
    EXPECT_EQ(overlay.messages.size(), 1);
    EXPECT_EQ(page.picture(), QUrl("qrc:/assets/jem.jpg"));

    page.setDestination(find("Military Museum"));
    EXPECT_TRUE(page.website().isEmpty());

    // A record with bad or missing parts: no map, no directions, the rest as it is.
    for (const QVariant &coordinates : {QVariant(), QVariant(QVariantList{}), QVariant(QVariantList{"x", 1}),
                                        QVariant(QVariantList{91.0, 0.0}), QVariant(QVariantList{qQNaN(), 2.0})}) {
        QVariantMap broken = find("Djerba");
        broken.insert("coordinates", coordinates);
        broken.remove("image");
        page.setDestination(broken);
        EXPECT_FALSE(page.hasCoordinates());
        EXPECT_TRUE(page.directionsUrl().isEmpty());
        EXPECT_TRUE(page.picture().isEmpty());
        EXPECT_EQ(page.title(), "Djerba");
    }
    talvor::test::resetProcess();
    page.setDestination(find("Djerba"));
    talvor::test::LogCapture log;
    page._openInMaps();
    EXPECT_TRUE(log.anyContains("Failed to open maps: ")) << log.lines().join('\n').toStdString();
}

} // namespace
