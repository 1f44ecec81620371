import QtQuick
import QtQuick.Controls
import QtTest
import Talvor

// A card of the schedule opens its event's page by mouse and by Return; the page shows the event and
// its overlaps, the rating takes stars by mouse and keyboard, and back returns to the same day and
// scroll position.
Item {
    id: root
    width: 420
    height: 900

    TestCase {
        id: test
        name: "EventPage"
        when: windowShown

        Component {
            id: harness
            Harness { initialScreen: ScreenId.SchedulePage }
        }

        function cache() {
            const events = []
            for (let i = 0; i < 12; ++i)
                events.push({ id: String(100 + i), name: "Talk " + i, description: "About " + i, type: "workshop",
                              time: (9 + i) + ":00 - " + (9 + i) + ":50", day: "2" })
            events.push({ id: "200", name: "Panel", description: "Everyone", type: "general", time: "09:30 - 10:30", day: "2" })
            events.push({ id: "300", name: "Opening", description: "Welcome", type: "ceremony", time: "09:00", day: "1" })
            return JSON.stringify(events)
        }

        function init() {
            UiTest.reset()
            UiTest.setPreference("cached_events", cache())
            UiTest.loadUser("participant")
        }

        function cardOf(item, name) {
            if (item.opened !== undefined && item.canStar !== undefined && item.name === name && item.visible)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = cardOf(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function test_aCardOpensItsPageAndBackKeepsTheDayAndScroll() {
            const h = createTemporaryObject(harness, root)
            tryVerify(() => h.stack.currentItem && !h.stack.busy, 5000)
            const schedule = h.stack.currentItem
            tryVerify(() => !schedule.screenState.loading, 10000)
            schedule.screenState._selectDay(1)
            const list = findChild(schedule, "eventList")
            tryCompare(list, "count", 13)
            waitForRendering(h)
            list.contentY = 300
            waitForRendering(h)
            const scrolled = list.contentY

            // Return on a card.
            const card = cardOf(schedule, "Talk 0") || cardOf(schedule, "Talk 3")
            verify(card)
            const name = card.name
            card.forceActiveFocus()
            keyClick(Qt.Key_Return)
            tryVerify(() => h.stack.currentItem && h.stack.currentItem.objectName === "eventPage" && !h.stack.busy, 5000)
            const page = h.stack.currentItem
            compare(findChild(page, "eventTitle").text, name)
            verify(findChild(page, "eventWhen").text.startsWith("Day 2 · 28 Aug · "))

            // The rating: a participant, after the session (the clock is past the congress).
            const four = findChild(page, "ratingStar4")
            verify(four.visible)
            mouseClick(four)
            compare(page.screenState.stars, 4)
            const five = findChild(page, "ratingStar5")
            five.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(page.screenState.stars, 5)
            verify(page.screenState.canSubmit)

            Navigation.pop()
            tryVerify(() => h.stack.currentItem === schedule && !h.stack.busy, 5000)
            compare(schedule.screenState.selectedDay, 1)
            compare(list.contentY, scrolled)

            // A mouse click on the Panel card shows its overlaps, each opening its own page.
            list.contentY = 0
            waitForRendering(h)
            const panel = cardOf(schedule, "Panel")
            verify(panel)
            mouseClick(panel)
            tryVerify(() => h.stack.currentItem.objectName === "eventPage" && !h.stack.busy, 5000)
            const panelPage = h.stack.currentItem
            compare(findChild(panelPage, "overlapList").count, 2) // Talk 0 (09:00) and Talk 1 (10:00)
        }
    }
}
