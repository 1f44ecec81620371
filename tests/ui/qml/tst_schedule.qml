import QtQuick
import QtQuick.Controls
import QtTest
import Talvor
import Talvor as App

// The schedule page draws its state: the cached programme when the spreadsheet cannot be reached,
// the chosen day, the organisers' controls, the add dialog and the load error dialog.
Item {
    id: root
    width: 420
    height: 860

    TestCase {
        id: test
        name: "Schedule"
        when: windowShown

        Component {
            id: harness
            Harness { initialScreen: ScreenId.SchedulePage }
        }

        readonly property string cache: JSON.stringify([
            { id: "1", name: "Lunch", description: "", type: "food", time: "12:00 - 13:00", day: "1" },
            { id: "2", name: "Opening", description: "Welcome", type: "ceremony", time: "09:00 - 10:00", day: "1" },
            { id: "3", name: "Bus", description: "", type: "transport", time: "08:00", day: "2" }
        ])

        function init() { UiTest.reset() }

        function open() {
            const h = createTemporaryObject(harness, root)
            tryVerify(() => h.stack.currentItem && !h.stack.busy, 5000)
            const page = h.stack.currentItem
            tryVerify(() => !page.screenState.loading, 10000)
            waitForRendering(h)
            return h
        }
        function find(item, name) { return findChild(item, name) }
        function labels(item, out) {
            if (item instanceof Label && item.visible)
                out.push(item.text)
            for (let i = 0; i < item.children.length; ++i)
                labels(item.children[i], out)
            return out
        }
        function buttonsNamed(item, prefix, out) {
            if (item.Accessible.name && String(item.Accessible.name).startsWith(prefix) && item.visible) {
                out.push(item)
                return out
            }
            for (let i = 0; i < item.children.length; ++i)
                buttonsNamed(item.children[i], prefix, out)
            return out
        }

        function test_theCachedDayInTimeOrderThenAnotherDay() {
            UiTest.setPreference("cached_events", cache)
            const h = open()
            compare(h.dialogKinds(), [])
            const list = find(h.stack.currentItem, "eventList")
            tryCompare(list, "count", 2)
            const shown = labels(list, [])
            verify(shown.indexOf("Opening") >= 0 && shown.indexOf("Opening") < shown.indexOf("Lunch"), JSON.stringify(shown))
            const chips = buttonsNamed(h.stack.currentItem, "Day 2", [])
            compare(chips.length, 1)
            mouseClick(chips[0])
            tryCompare(h.stack.currentItem.screenState, "selectedDay", 1)
            tryCompare(list, "count", 1)
            tryVerify(() => labels(list, []).indexOf("Bus") >= 0)
            tryVerify(() => buttonsNamed(h.stack.currentItem, "Day 2", [])[0].selected)
            verify(!buttonsNamed(h.stack.currentItem, "Day 1", [])[0].selected)
        }

        function test_organisersSeeTheirControls_data() {
            return [
                { tag: "admin", role: "admin", controls: true },
                { tag: "participant", role: "participant", controls: false },
                { tag: "Admin is not admin here", role: "Admin", controls: false },
            ]
        }
        function test_organisersSeeTheirControls(data) {
            UiTest.loadUser(data.role)
            UiTest.setPreference("cached_events", cache)
            const h = open()
            const page = h.stack.currentItem
            compare(find(page, "addEventButton").visible, data.controls)
            compare(buttonsNamed(page, "Delete ", []).length, data.controls ? 2 : 0)
        }

        function test_theAddDialogOpensWithItsDefaultsAndCancelCloses() {
            UiTest.loadUser("admin")
            UiTest.setPreference("cached_events", "[]")
            const h = open()
            const page = h.stack.currentItem
            mouseClick(find(page, "addEventButton"))
            const form = page.screenState.addEventForm
            tryVerify(() => form.open)
            const type = find(page, "eventTypeBox")
            tryVerify(() => type.visible)
            compare(type.displayText, "General")
            compare(find(page, "eventDayBox").displayText, "Day 1 (27 Aug)")
            keyClick(Qt.Key_Escape)
            tryVerify(() => !form.open)
        }

        // An organiser deletes an event while the spreadsheet cannot be reached: the card stays, with
        // its quiet mark, and a screen reader hears the mark with the card.
        function test_aDeletionThatWaitsMarksItsCard() {
            UiTest.loadUser("admin")
            UiTest.setPreference("cached_events", cache)
            const h = open()
            const page = h.stack.currentItem
            const list = find(page, "eventList")
            tryCompare(list, "count", 2)
            const card = buttonsNamed(page, "Open Opening", [])[0]
            verify(card.Accessible.description.indexOf("Waiting to be sent") < 0)
            mouseClick(buttonsNamed(page, "Delete Opening", [])[0])
            tryVerify(() => card.Accessible.description === "09:00 - 10:00, Waiting to be sent", 10000)
            const mark = find(card, "waitingMark")
            verify(mark.visible)
            compare(mark.text, "Waiting to be sent")
            compare(mark.color, App.AppTheme.darkTheme.textSecondary)
            compare(list.count, 2, "the card stays until its deletion has gone")
            verify(!find(buttonsNamed(page, "Open Lunch", [])[0], "waitingMark").visible)
        }

        function test_withoutStoreOrCacheTheErrorDialogOpens() {
            const h = open()
            tryVerify(() => h.dialogKinds().length === 1, 5000)
            compare(h.dialogKinds(), ["question"])
            const dialog = h.overlay.openDialogs[0]
            compare(dialog.title, "Something Went Wrong")
            compare(dialog.acceptText, "Try Again")
            compare(dialog.rejectText, "Close")
            verify(!dialog.dismissable)
            dialog.finish(App.Overlay.Rejected)
            tryVerify(() => h.dialogKinds().length === 0)
        }
    }
}
