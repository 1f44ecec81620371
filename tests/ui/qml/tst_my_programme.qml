import QtQuick
import QtQuick.Controls
import QtTest
import Talvor

// The participant's programme on the schedule page: stars by mouse and keyboard, the overlap
// message, "My programme", and the search field with its results.
Item {
    id: root
    width: 420
    height: 900

    TestCase {
        id: test
        name: "MyProgramme"
        when: windowShown

        Component {
            id: harness
            Harness { initialScreen: ScreenId.SchedulePage }
        }

        readonly property string cache: JSON.stringify([
            { id: "1", name: "Opening", description: "Welcome", type: "ceremony", time: "09:00 - 10:00", day: "1" },
            { id: "2", name: "Keynote", description: "Cities", type: "general", time: "09:30 - 10:30", day: "1" },
            { id: "3", name: "Café", description: "", type: "food", time: "11:00 - 11:30", day: "1" },
            { id: "4", name: "Bus", description: "", type: "transport", time: "08:00", day: "2" }
        ])

        function init() {
            UiTest.reset()
            UiTest.setPreference("cached_events", cache)
        }

        function open() {
            const h = createTemporaryObject(harness, root)
            tryVerify(() => h.stack.currentItem && !h.stack.busy, 5000)
            const page = h.stack.currentItem
            tryVerify(() => !page.screenState.loading, 10000)
            tryCompare(findChild(page, "eventList"), "count", 3)
            waitForRendering(h)
            return h
        }
        function starOf(item, name) {
            if (item.eventName === name && item.visible)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = starOf(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function test_starsByMouseAndKeyboardThenMyProgramme() {
            const h = open()
            const page = h.stack.currentItem
            const opening = starOf(page, "Opening")
            verify(opening && !opening.checked)
            mouseClick(opening)
            tryVerify(() => starOf(page, "Opening").checked)
            const keynote = starOf(page, "Keynote")
            keynote.forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryVerify(() => starOf(page, "Keynote").checked)
            const message = h.overlay.transientMessage
            tryVerify(() => message.visible)
            compare(message.Accessible.name, "Overlaps with Opening (09:00 - 10:00)")
            compare(page.screenState.myProgramme.myProgrammeOnly, false)

            const mine = findChild(page, "myProgrammeSwitch")
            mine.forceActiveFocus()
            keyClick(Qt.Key_Space)
            tryCompare(page.screenState.myProgramme, "myProgrammeOnly", true)
            tryCompare(findChild(page, "eventList"), "count", 2)
            // The row that left may still be fading out when the count changes.
            tryVerify(() => !starOf(page, "Café"))

            // Return on a star takes it out again.
            starOf(page, "Keynote").forceActiveFocus()
            keyClick(Qt.Key_Return)
            tryCompare(findChild(page, "eventList"), "count", 1)
        }

        function test_searchListsMatchesOfEveryDayAndEscapeEndsIt() {
            const h = open()
            const page = h.stack.currentItem
            const field = findChild(page, "searchField")
            field.forceActiveFocus()
            keyClick(Qt.Key_C)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_F)
            keyClick(Qt.Key_E)
            const results = findChild(page, "searchResults")
            tryVerify(() => results.visible)
            tryCompare(results, "count", 1)
            verify(!findChild(page, "eventList").visible)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !results.visible)
            compare(field.text, "")
            verify(findChild(page, "eventList").visible)
        }
    }
}
