import QtQuick
import QtQuick.Controls
import QtTest
import Talvor

// On a phone the schedule's header scrolls away with the list: the title, the search and the strip
// go, the day chips stay at the top, and the cards get the screen (at least five of them).
Item {
    id: root
    width: 412
    height: 915

    TestCase {
        name: "SchedulePhone"
        when: windowShown

        Component {
            id: harness
            Harness { width: 412; height: 915; initialScreen: ScreenId.SchedulePage }
        }

        function init() { UiTest.reset() }

        function test_theHeaderScrollsAwayAndTheDayChipsStay() {
            const events = []
            for (let i = 0; i < 14; ++i)
                events.push({ id: String(i + 1), name: "Session " + (i + 1), description: "A talk on research and quality",
                              type: "talk", time: String(8 + i).padStart(2, "0") + ":00 - " + String(9 + i).padStart(2, "0") + ":00", day: "1" })
            UiTest.setPreference("cached_events", JSON.stringify(events))
            const h = createTemporaryObject(harness, root)
            tryVerify(() => h.stack.currentItem && !h.stack.busy, 5000)
            const page = h.stack.currentItem
            tryVerify(() => !page.screenState.loading, 10000)
            const list = findChild(page, "eventList")
            const top = findChild(page, "scheduleTop")
            const chips = findChild(page, "daySelector")
            tryCompare(list, "count", 14)
            waitForRendering(h)
            compare(top.y, 0)

            // The wheel over the cards, as a person scrolls.
            for (let i = 0; i < 12; ++i)
                mouseWheel(list, list.width / 2, list.height - 100, 0, -120)
            tryVerify(() => top.y === -top.collapsible, 3000, `header at ${top.y}, scrolls ${top.collapsible}`)
            const chipsAt = chips.mapToItem(h, 0, 0)
            verify(chipsAt.y >= 0 && chipsAt.y < 60, `the day chips stay at the top (${chipsAt.y})`)

            // The cards wholly shown below the chips and the switch.
            const below = top.mapToItem(h, 0, top.height).y
            let whole = 0
            for (let i = 0; i < list.count; ++i) {
                const card = list.itemAtIndex(i)
                if (!card)
                    continue
                const y = card.mapToItem(h, 0, 0).y
                if (y >= below - 1 && y + card.height <= h.height - 72)
                    ++whole
            }
            verify(whole >= 5, `${whole} whole cards on the phone`)

            // Back to the top, the header returns whole.
            for (let i = 0; i < 20; ++i)
                mouseWheel(list, list.width / 2, list.height - 100, 0, 120)
            tryCompare(top, "y", 0, 3000)
        }

        // During the congress the "Now" box arrives with the events and makes the header taller:
        // the list stays at its start and the header shows whole, title included.
        function test_theHeaderShowsWholeWhenTheNowBoxArrives() {
            UiTest.setToday(2025, 8, 27)
            const events = []
            for (let i = 0; i < 14; ++i)
                events.push({ id: String(i + 1), name: "Session " + (i + 1), description: "A talk on research and quality",
                              type: "talk", time: String(8 + i).padStart(2, "0") + ":00 - " + String(9 + i).padStart(2, "0") + ":00", day: "1" })
            UiTest.setPreference("cached_events", JSON.stringify(events))
            const h = createTemporaryObject(harness, root)
            tryVerify(() => h.stack.currentItem && !h.stack.busy, 5000)
            const page = h.stack.currentItem
            tryVerify(() => !page.screenState.loading, 10000)
            const list = findChild(page, "eventList")
            const top = findChild(page, "scheduleTop")
            tryCompare(list, "count", 14)
            tryVerify(() => findChild(page, "nowNextStrip").visible, 5000, "the Now box shows")
            waitForRendering(h)
            compare(top.y, 0)
            compare(list.contentY, -list.topMargin)
        }
    }
}
