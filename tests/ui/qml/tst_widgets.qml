import QtQuick
import QtQuick.Controls
import QtTest
import Talvor
import Talvor as App

// The UI kit's shared pieces: navigation, transient messages, the error view, icons, the spinner.
Item {
    id: root
    width: 420
    height: 860

    TestCase {
        id: test
        name: "Widgets"
        when: windowShown

        Component {
            id: harness
            Harness { initialScreen: ScreenId.TermsAndConditionsPage }
        }
        readonly property int screen: ScreenId.TermsAndConditionsPage
        Component {
            id: errorView
            ErrorView { anchors.fill: parent; what: "Could not load the schedule." }
        }
        Component {
            id: spinner
            FadingCircleSpinner {}
        }

        function init() { UiTest.reset() }

        function settle(h) { tryVerify(() => !h.stack.busy, 5000) }

        function test_pushReplaceClearAllAndPop() {
            const h = createTemporaryObject(harness, root)
            settle(h)
            Navigation.push(screen)
            settle(h)
            const first = h.stack.currentItem
            compare(h.stack.depth, 2)
            verify(first.screenState.shown)
            Navigation.replace(screen)
            // The screen being replaced hears it at once, before its exit transition ends.
            verify(!first.screenState.shown)
            settle(h)
            compare(h.stack.depth, 2)
            const second = h.stack.currentItem
            Navigation.push(screen)
            settle(h)
            compare(h.stack.depth, 3)
            verify(second.screenState.shown, "covered, not gone")
            const third = h.stack.currentItem
            Navigation.clearAll(screen)
            verify(!second.screenState.shown)
            verify(!third.screenState.shown)
            settle(h)
            compare(h.stack.depth, 1)
            Navigation.pop()
            settle(h)
            compare(h.stack.depth, 1, "the last screen stays")
        }

        function test_backArrowPops() {
            const h = createTemporaryObject(harness, root)
            settle(h)
            Navigation.push(screen)
            settle(h)
            waitForRendering(h)
            let back = null
            ;(function find(item) {
                if (item.description === "Back") back = item
                for (let i = 0; i < item.children.length; ++i) find(item.children[i])
            })(h.stack.currentItem)
            verify(back !== null && back.visible)
            mouseClick(back)
            settle(h)
            compare(h.stack.depth, 1)
        }

        function test_transientMessageShowsWithTheCallersColourThenGoes() {
            const h = createTemporaryObject(harness, root)
            const message = h.overlay.transientMessage
            verify(!message.visible)
            message.show("Event added", "#4CAF50", 300)
            verify(message.visible)
            compare(message.color, "#4caf50")
            compare(message.Accessible.name, "Event added")
            tryVerify(() => !message.visible, 5000)
        }

        function test_overlayMessageLastsFourSecondsInTheColourOfItsTone_data() {
            return [
                { tag: "plain", tone: App.Overlay.Plain, colour: "#1e1e1e" },
                { tag: "error", tone: App.Overlay.Error, colour: "#f44336" },
                { tag: "success", tone: App.Overlay.Success, colour: "#4caf50" },
                { tag: "warning", tone: App.Overlay.Warning, colour: "#ff9800" },
                { tag: "accent", tone: App.Overlay.Accent, colour: "#ff2057" },
            ]
        }
        function test_overlayMessageLastsFourSecondsInTheColourOfItsTone(data) {
            const h = createTemporaryObject(harness, root)
            App.Overlay.showMessage("Saved", data.tone)
            const message = h.overlay.transientMessage
            verify(message.visible)
            compare(message.durationMs, 4000)
            compare(message.color, data.colour)
        }

        // A message may carry one action: its button takes it once and the message goes; the next
        // message, without one, shows no button.
        function test_aMessagesActionIsTakenOnceThroughItsButton() {
            const h = createTemporaryObject(harness, root)
            const message = h.overlay.transientMessage
            UiTest.showMessageWithAction("Saved to Downloads/TALVOR-2025-programme.ics", "Open")
            verify(message.visible)
            compare(message.durationMs, 8000)
            const action = findChild(message, "messageAction")
            verify(action && action.visible)
            compare(action.text, "Open")
            compare(action.Accessible.name, "Open")
            // Taken from the keyboard, as a keyboard or screen-reader user reaches it.
            action.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(UiTest.actionsTaken(), 1)
            verify(!message.visible)
            // And by a tap.
            UiTest.showMessageWithAction("Saved to Downloads/TALVOR-2025-programme.ics", "Open")
            verify(action.visible)
            mouseClick(action)
            compare(UiTest.actionsTaken(), 2)
            verify(!message.visible)
            App.Overlay.showMessage("Plain", App.Overlay.Plain)
            verify(message.visible)
            verify(!action.visible)
        }

        function test_errorViewTextsAndRetry() {
            const view = createTemporaryObject(errorView, root)
            const texts = []
            ;(function collect(item) {
                if (typeof item.text === "string") texts.push(item.text)
                for (let i = 0; i < item.children.length; ++i) collect(item.children[i])
            })(view)
            verify(texts.indexOf("Something Went Wrong") >= 0)
            verify(texts.indexOf("Could not load the schedule.") >= 0)
            verify(texts.indexOf("Please check your connection and try again.") >= 0)
            verify(texts.indexOf("Try Again") >= 0)
            const spy = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: \"retry\" }", test)
            spy.target = view
            waitForRendering(view)
            let button = null
            ;(function find(item) {
                if (item.text === "Try Again" && item.clicked !== undefined) button = item
                for (let i = 0; i < item.children.length; ++i) find(item.children[i])
            })(view)
            mouseClick(button)
            compare(spy.count, 1)
        }

        // The common error view's look: a sad face of 48 in a faint red circle, the heading white at
        // 24, and "Try Again" with a refresh icon.
        function test_errorViewDrawsTheSadFaceInARedCircle() {
            const view = createTemporaryObject(errorView, root)
            const icon = findChild(view, "errorIcon")
            verify(icon !== null, "the view has its icon")
            compare(icon.name, "sentiment_dissatisfied")
            compare(icon.size, 48)
            const circle = findChild(view, "errorIconCircle")
            verify(circle !== null, "the icon sits in a circle")
            compare(circle.radius, circle.width / 2)
            verify(circle.width > icon.size)
            verify(Qt.colorEqual(circle.color, Qt.rgba(AppTheme.darkTheme.error.r, AppTheme.darkTheme.error.g,
                                                       AppTheme.darkTheme.error.b, 0.1)), String(circle.color))
            const heading = findChild(view, "errorHeading")
            compare(heading.font.pixelSize, 24)
            verify(Qt.colorEqual(heading.color, "white"))
            compare(findChild(view, "tryAgainButton").iconName, "refresh")
        }

        function test_spinnerAnimatesOnlyWhileVisible() {
            const s = createTemporaryObject(spinner, root)
            const before = s.phase
            tryVerify(() => s.phase !== before, 3000)
            s.visible = false
            wait(50)
            const frozen = s.phase
            wait(200)
            compare(s.phase, frozen)
        }
    }
}
