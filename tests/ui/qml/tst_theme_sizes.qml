import QtQuick
import QtTest
import Talvor

// The theme's responsive text sizes follow the window's width class, whenever the theme was made:
// the first read happens before the window has its width.
TestCase {
    name: "ThemeSizes"

    function init() { ResponsiveUtils.windowWidth = 420 }
    function cleanup() { ResponsiveUtils.windowWidth = 420 }

    function test_follow_width_data() {
        return [
            { tag: "phone", width: 412, section: 20, title: 22, hero: 28, gameBody: 17, word: 30 },
            { tag: "tablet", width: 800, section: 22, title: 26, hero: 34, gameBody: 19, word: 35 },
            { tag: "desktop", width: 1280, section: 24, title: 28, hero: 38, gameBody: 21, word: 40 },
        ]
    }
    function test_follow_width(data) {
        // Read once at the phone's width, as at start-up, then widened.
        compare(AppTheme.fontSize.sectionHeading, 20)
        ResponsiveUtils.windowWidth = data.width
        compare(AppTheme.fontSize.sectionHeading, data.section)
        compare(AppTheme.fontSize.screenTitle, data.title)
        compare(AppTheme.fontSize.heroTitle, data.hero)
        compare(AppTheme.gameSize.textBody, data.gameBody)
        compare(AppTheme.gameSize.textWord, data.word)
        // The same as ResponsiveUtils gives for that width.
        compare(AppTheme.fontSize.personName, ResponsiveUtils.fontSize(26, 30, 32))
    }
}
