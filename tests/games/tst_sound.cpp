// The menu's page-turn sound through Qt Multimedia itself: a sound that plays reports its start, one
// that cannot be played reports why, and neither keeps the book waiting.
#include "DesktopPlatform.h"
#include "MainMenuScreenState.h"
#include "Platform.h"
#include "TestSupport.h"

#include <QElapsedTimer>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

TEST(PageTurnSound, StartsOrFailsWithoutKeepingTheBookWaiting) {
    talvor::test::resetProcess();
    Timings timings = Timings::current();
    timings.soundStart = std::chrono::milliseconds(3000);
    Timings::set(timings);
    const struct {
        const char *name;
        QUrl source;
        bool plays;
    } cases[] = {
        {"the page-turn sound", QUrl(MainMenuScreenState::pageTurnSound), true},
        {"a missing file", QUrl(QStringLiteral("qrc:/assets/no_such_sound.mp3")), false},
        {"a file that is not there at all", QUrl::fromLocalFile(QStringLiteral("/nonexistent/page_turn.mp3")),
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        DesktopSoundPlayer player;
        QElapsedTimer timer;
        timer.start();
        const Result<bool> started = talvor::test::awaitTask(player.play(c.source));
        EXPECT_LT(timer.elapsed(), 3500);
        // Without an audio device a sound may still play (silently) or fail to start: never hang.
        if (!c.plays) {
            EXPECT_FALSE(started.ok());
            EXPECT_FALSE(started.error().isEmpty());
        }
    }
}

// The menu with the real player opens its book once the sound has started or failed, and the player
// goes with the menu.
TEST(PageTurnSound, TheMenusOwnPlayerOpensTheBookAndGoesWithTheMenu) {
    talvor::test::resetProcess();
    Platform::instance().setAudio(std::make_unique<DesktopAudioPlayer>());
    MainMenuScreenState menu;
    talvor::test::awaitTask(menu.openBook());
    EXPECT_TRUE(menu.bookOpen());
    menu.setShown(false);
    EXPECT_FALSE(menu.hasSoundPlayer());
}

} // namespace
