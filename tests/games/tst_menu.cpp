// The games menu and its book: the badge, the page-turn sound (which may fail), pages and games.
#include "GamesTestSupport.h"

#include "FakePlatform.h"
#include "InteractiveBookState.h"
#include "MainMenuScreenState.h"
#include "Navigation.h"

namespace {

class Menu : public GamesTest {
protected:
    FakeAudioPlayer::Record &sound() {
        return *static_cast<FakeAudioPlayer &>(Platform::instance().audio()).record;
    }
};

TEST_F(Menu, TheBadgeShowsTheTotalAndFollowsItAsItChanges) {
    {
        MainMenuScreenState menu;
        talvor::test::awaitTask(menu.loadScore());
        EXPECT_EQ(menu.scoreText(), QStringLiteral("Score: 0"));
    }
    talvor::test::awaitTask(scores().addScore(10, "vorq_Q1"));
    MainMenuScreenState menu;
    talvor::test::awaitTask(menu.loadScore());
    EXPECT_EQ(menu.scoreText(), QStringLiteral("Score: 10"));
    // Points won while the menu is open (in a game above it) show on the badge as they are given.
    talvor::test::awaitTask(scores().addScore(10, "vorq_Q2"));
    EXPECT_EQ(menu.score(), 20);
    EXPECT_EQ(menu.scoreText(), QStringLiteral("Score: 20"));
    // A level that has paid already changes nothing.
    talvor::test::awaitTask(scores().addScore(10, "vorq_Q2"));
    EXPECT_EQ(menu.score(), 20);
}

TEST_F(Menu, TheBookOpensAfterTheSoundHasStartedOrFailed) {
    for (const QString &failure : {QString(), QStringLiteral("Resource not found.")}) {
        SCOPED_TRACE(failure.isEmpty() ? "the sound plays" : "the sound fails");
        sound().failure = failure;
        sound().played.clear();
        talvor::test::LogCapture log;
        MainMenuScreenState menu;
        EXPECT_FALSE(menu.bookOpen());
        talvor::test::awaitTask(menu.openBook());
        EXPECT_TRUE(menu.bookOpen());
        EXPECT_EQ(sound().played, QList<QUrl>{QUrl(MainMenuScreenState::pageTurnSound)});
        EXPECT_EQ(log.has("Audio playback error: Resource not found."), !failure.isEmpty());
        // A second tap on the open book plays nothing more.
        talvor::test::awaitTask(menu.openBook());
        EXPECT_EQ(sound().played.size(), 1);
        menu._closeBook();
        EXPECT_FALSE(menu.bookOpen());
    }
}

TEST_F(Menu, TheSoundPlayerGoesWhenTheMenuLeaves) {
    MainMenuScreenState menu;
    EXPECT_EQ(sound().livePlayers, 1);
    menu.setShown(false);
    EXPECT_EQ(sound().livePlayers, 0);
    // Opening the book of a menu on its way out neither plays nor opens.
    talvor::test::awaitTask(menu.openBook());
    EXPECT_FALSE(menu.bookOpen());
    EXPECT_TRUE(sound().played.isEmpty());
}

TEST(Book, EachPageOpensItsGameAndTheBookStartsAtTheFirstChapter) {
    talvor::test::resetProcess();
    const struct {
        int page;
        ScreenId::Id game;
    } pages[] = {{0, ScreenId::GuessWord},    {1, ScreenId::CulinaryChallengeScreen},
                 {2, ScreenId::GameScreen},   {3, ScreenId::WordScramble},
                 {4, ScreenId::WordScramble}, {-1, ScreenId::WordScramble}};
    for (const auto &p : pages)
        EXPECT_EQ(InteractiveBookState::gameForPage(p.page), p.game) << p.page;

    QList<ScreenId::Id> pushed;
    const auto connection = QObject::connect(
        Navigation::instance(), &Navigation::pushRequested,
        [&](ScreenId::Id screen, const QUrl &, const QVariantMap &) { pushed.append(screen); });
    InteractiveBookState book;
    EXPECT_EQ(book.currentPage(), 0);
    EXPECT_EQ(book.chapters()->count(), 4);
    EXPECT_EQ(book.chapters()->records().at(2).value("name").toString(), "Carthage - Ancient Empire");
    book._startChallenge();
    book._startChallenge(); // a double tap opens one game
    book._onMenuActivated();
    book.nextChapter();
    book.nextChapter();
    book._startChallenge();
    book._onMenuActivated();
    book._onPageSettled(3);
    book.nextChapter(); // stays on the last chapter
    book._startChallenge();
    book._onMenuActivated();
    book.previousChapter();
    book._onPageSettled(1);
    book._startChallenge();
    EXPECT_EQ(pushed, (QList<ScreenId::Id>{ScreenId::GuessWord, ScreenId::GameScreen, ScreenId::WordScramble,
                                           ScreenId::CulinaryChallengeScreen}));
    // The book lives only while open: opened again, it starts at the first chapter.
    InteractiveBookState reopened;
    EXPECT_EQ(reopened.currentPage(), 0);
    QObject::disconnect(connection);
}

} // namespace
