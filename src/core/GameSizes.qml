pragma ComponentBehavior: Bound
import QtQuick
import Talvor

// The games corner's own sizes (AppTheme.gameSize): the book, its paper and its tiles are drawn
// larger and rounder than the rest of the app, in the games' own faces. Gaps between things use the
// app's spacing steps (AppTheme.space); what is the book's alone is here.
QtObject {
    // Type, from the smallest to the largest.
    // The leaderboard's note under the list.
    readonly property int textSmall: 14
    // Banners, ingredient tiles, the book's page line and a dish's caption.
    readonly property int textNote: 15
    // Names and points on the leaderboard, the right-or-wrong line, the menu's title on a phone.
    readonly property int textLabel: 16
    // Letters on the tiles, a chapter's label in the menu.
    readonly property int textTile: 18
    // The menu's title on a wider window.
    readonly property int textMenu: 19
    // The top bar's title, the answer fields and the games' headings.
    readonly property int textTitle: 20
    // The dish's emoji on the culinary challenge.
    readonly property int textEmblem: 22
    // Responsive roles: phone, tablet and desktop sizes in one.
    // The size of the window's width class. Reading the class here ties a role to the window, so it
    // follows a resize; a ResponsiveUtils.fontSize call is read only once.
    function byWidth(mobile: real, tablet: real, desktop: real): real {
        return ResponsiveUtils.mobile ? mobile : ResponsiveUtils.tablet ? tablet : desktop
    }
    // The body text on the paper, and a title (`GameText.display`).
    readonly property real textBody: byWidth(17, 19, 21)
    readonly property real textDisplay: byWidth(26, 30, 34)
    // The games' buttons and hints.
    readonly property real textButton: byWidth(16, 18, 20)
    // A quiz question.
    readonly property real textQuestion: byWidth(20, 23, 26)
    // The scrambled word, and the slots of the guessed word at their roomiest.
    readonly property real textWord: byWidth(30, 35, 40)
    readonly property real textSlot: byWidth(28, 35, 40)
    // A chapter's title and its text in the book.
    readonly property real textChapterTitle: byWidth(22, 26, 28)
    readonly property real textChapterBody: byWidth(16, 18, 19)

    // Corner radii.
    // Letter tiles and word slots.
    readonly property int radiusTile: 8
    // Ingredient tiles, badges and the practice banner.
    readonly property int radiusBadge: 10
    // A leaderboard row.
    readonly property int radiusRow: 12
    // Panels on the paper: the dish, the choices, a chapter's plate.
    readonly property int radiusPanel: 14
    // The book's cover.
    readonly property int radiusBook: 18
    // A chapter's card in the menu.
    readonly property int radiusPlate: 20

    // The book's page area within its cover: room for the title above and the page turners below.
    readonly property int bookTopMargin: 44
    readonly property int bookBottomMargin: 56
}
