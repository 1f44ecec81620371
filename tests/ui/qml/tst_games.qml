import QtQuick
import QtQuick.Controls
import QtTest
import Talvor

// The games corner's views over their states: the book opens and leads to the game of its page, and
// a tap on a quiz answer, a letter or an ingredient tile reaches the game's rules.
Item {
    id: root
    width: 412
    height: 915

    TestCase {
        id: test
        name: "Games"
        when: windowShown

        Component {
            id: harness
            Harness {
                width: 412
                height: 915
            }
        }

        function init() { UiTest.reset() }

        function open(screen) {
            const h = createTemporaryObject(harness, root, { initialScreen: screen })
            tryVerify(() => h.stack.currentItem && !h.stack.busy, 5000)
            waitForRendering(h)
            return h
        }

        // The first visible button under `item` labelled (or, an icon, described) `text`.
        function button(item, text) {
            if (!item || !item.visible)
                return null
            if ((item.text === text || item.description === text) && item.clicked !== undefined)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = button(item.children[i], text)
                if (found)
                    return found
            }
            return null
        }
        function press(h, text) {
            let found = null
            tryVerify(() => (found = button(h.stack.currentItem, text)) !== null, 5000, text)
            mouseClick(found)
        }

        Component {
            id: gameText
            GameText { display: true; font.pixelSize: 64; text: "Congratulations! You Won! \u{1F389}" }
        }

        // Figures in the games' faces read as figures (the body face is the one with Cinzel's), and
        // the win's emoji is drawn in colour from the app's own font, not as a missing-glyph box.
        function test_gameTextsDrawFiguresAndTheEmoji() {
            const body = createTemporaryObject(gameText, root, { display: false, text: "Score: 10 / 10" })
            compare(body.fontInfo.family, "Talvor Quest")
            const title = createTemporaryObject(gameText, root, { width: root.width })
            waitForRendering(title)
            const image = grabImage(title)
            let coloured = 0
            for (let y = 0; y < image.height; y += 2)
                for (let x = 0; x < image.width; x += 2) {
                    const c = image.pixel(x, y)
                    if (Math.max(c.r, c.g, c.b) - Math.min(c.r, c.g, c.b) > 0.4 && c.a > 0.5)
                        ++coloured
                }
            verify(coloured > 40, "coloured pixels in the emoji: " + coloured)
        }

        function test_theBookLeadsToTheGameOfItsPage() {
            const h = open(ScreenId.MainMenuScreen)
            const menu = h.stack.currentItem
            tryCompare(menu.screenState, "scoreText", "Score: 0")
            const closed = findChild(menu, "closedBook")
            tryCompare(closed, "opacity", 1, 3000)
            mouseClick(closed)
            tryCompare(menu.screenState, "bookOpen", true)
            const loader = findChild(menu, "bookLoader")
            tryVerify(() => loader.item !== null)
            // A swipe turns one page, the accessible turn the next.
            const pager = findChild(loader.item, "pager")
            mouseDrag(pager, pager.width * 0.8, pager.height / 2, -pager.width * 0.6, 0)
            tryCompare(loader.item.pages, "currentPage", 1, 3000)
            press(h, "Next chapter")
            tryCompare(loader.item.pages, "currentPage", 2)
            tryCompare(pager, "currentIndex", 2)
            press(h, "Begin Quest")
            tryVerify(() => h.requested.length > 0 && h.requested[h.requested.length - 1].endsWith("GameScreen.qml"))
            tryVerify(() => !h.stack.busy && h.stack.currentItem.objectName === "gameScreen", 5000)
            h.stack.currentItem.backClicked()
            tryVerify(() => !h.stack.busy && h.stack.currentItem === menu, 5000)
            compare(loader.item.pages.currentPage, 2)
            press(h, "Close the book")
            tryCompare(menu.screenState, "bookOpen", false)
        }

        function test_aTapReachesEachGame() {
            const quiz = open(ScreenId.GameScreen)
            press(quiz, "Start Game")
            press(quiz, "Voluntary Organisation for Research and Quality")
            tryCompare(quiz.stack.currentItem.screenState, "feedback", "Correct! +10 points")
            press(quiz, "Next Question")
            tryCompare(quiz.stack.currentItem.screenState, "questionIndex", 1)

            const guess = open(ScreenId.GuessWord)
            press(guess, "Begin Quest")
            press(guess, "Q")
            tryCompare(guess.stack.currentItem.screenState, "guessedLetters", ["Q"])
            keyClick(Qt.Key_Z)
            tryCompare(guess.stack.currentItem.screenState, "guessedLetters", ["Q", "Z"])

            const dishes = open(ScreenId.CulinaryChallengeScreen)
            compare(dishes.stack.currentItem.screenState.offered.count, 9)
            // The dish's picture sets the height above the tiles once it has loaded, and the tiles
            // come in a shuffled order: the one to tap may be below the grid's fold.
            const picture = findChild(dishes.stack.currentItem, "dishPicture")
            tryVerify(() => picture.aspectRatio > 0 || picture.failed, 5000)
            const offered = dishes.stack.currentItem.screenState.offered
            const grid = findChild(dishes.stack.currentItem, "ingredientGrid")
            // The grid is as tall as its tiles: none hides inside it, it never scrolls by itself.
            tryVerify(() => grid.contentHeight > 0)
            verify(grid.height >= grid.contentHeight - 0.5, `grid ${grid.height} for tiles ${grid.contentHeight}`)
            verify(!grid.interactive)
            waitForRendering(dishes)
            press(dishes, "Semolina")
            tryCompare(dishes.stack.currentItem.screenState, "selected", ["Semolina"])
        }
    }
}
