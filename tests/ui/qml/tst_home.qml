import QtQuick
import QtQuick.Controls
import QtTest
import Talvor
import Talvor as App

// The home's bar follows the current user's role; only the chosen tab's page exists.
Item {
    id: root
    width: 420
    height: 860

    TestCase {
        id: test
        name: "Home"
        when: windowShown

        Component {
            id: harness
            Harness { initialScreen: ScreenId.HomeScreen }
        }

        function init() {
            UiTest.reset()
            // The home's schedule has no spreadsheet here: an empty programme in the cache keeps its
            // load error dialog away.
            UiTest.setPreference("cached_events", "[]")
        }

        function open() {
            const h = createTemporaryObject(harness, root)
            tryVerify(() => h.stack.currentItem && !h.stack.busy, 5000)
            waitForRendering(h)
            return h
        }

        function labels(h) {
            const bar = findChild(h.stack.currentItem, "bottomBar")
            const result = []
            for (let i = 0; i < bar.count; ++i)
                result.push(bar.itemAt(i).text)
            return result
        }

        function test_tabsByRole_data() {
            return [
                { tag: "participant", role: "participant", tabs: ["Home", "Map", "Contacts", "Settings"] },
                { tag: "admin", role: "admin", tabs: ["Home", "Map", "Contacts", "Settings", "Inbox"] },
                { tag: "Admin is not admin", role: "Admin", tabs: ["Home", "Map", "Contacts", "Settings"] },
                { tag: "admin with blanks", role: " admin", tabs: ["Home", "Map", "Contacts", "Settings"] },
            ]
        }
        function test_tabsByRole(data) {
            UiTest.loadUser(data.role)
            const h = open()
            compare(labels(h), data.tabs)
        }

        function test_aTransientMessageStaysAboveTheBottomBar() {
            const h = open()
            const bar = findChild(h.stack.currentItem, "bottomBar")
            App.Overlay.showMessage("Saved", App.Overlay.Plain)
            const message = h.overlay.transientMessage
            tryVerify(() => message.visible, 5000)
            const barTop = bar.mapToItem(null, 0, 0).y
            const messageBottom = message.mapToItem(null, 0, message.height).y
            verify(messageBottom <= barTop, "the message ends at " + messageBottom + ", the bar starts at " + barTop)
        }

        function inside(item, ancestor) {
            for (let i = item; i; i = i.parent) {
                if (i === ancestor)
                    return true
            }
            return false
        }
        // Tab from nothing focused: the header's first button first, the bottom bar last (Shift+Tab
        // from the header goes round to it).
        function test_tabFollowsTheReadingOrder() {
            const h = open()
            const home = h.stack.currentItem
            const games = findChild(home, "gamesButton")
            tryVerify(() => games && games.visible, 5000)
            const bar = findChild(home, "bottomBar")
            root.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            const first = root.Window.activeFocusItem
            verify(first === games, "the first Tab goes to the header's Games, not " + first)
            const seen = [first]
            for (let i = 0; i < 60; ++i) {
                keyClick(Qt.Key_Tab)
                const item = root.Window.activeFocusItem
                if (item === games)
                    break
                seen.push(item)
            }
            const last = seen[seen.length - 1]
            verify(inside(last, bar), "the last stop before going round is in the bottom bar, not " + last)
            const firstInBar = seen.findIndex(i => inside(i, bar))
            verify(seen.slice(firstInBar).every(i => inside(i, bar)), "nothing comes after the bottom bar")
        }

        function test_noRecordGivesFourTabs() {
            const h = open()
            compare(labels(h), ["Home", "Map", "Contacts", "Settings"])
        }

        function test_inboxAppearsWhenTheRecordArrivesLater() {
            const h = open()
            compare(labels(h).length, 4)
            UiTest.loadUser("admin")
            tryVerify(() => labels(h).length === 5, 5000)
            compare(labels(h)[4], "Inbox")
        }

        function test_aPageIsBuiltWhenShownAndDiscardedWhenLeft() {
            UiTest.loadUser("admin")
            const h = open()
            const pager = findChild(h.stack.currentItem, "pager")
            const bar = findChild(h.stack.currentItem, "bottomBar")
            compare(pager.item.title, "Home")
            const first = pager.item
            let destroyed = false
            first.Component.destruction.connect(() => destroyed = true)
            mouseClick(bar.itemAt(1))
            compare(pager.item.title, "Map")
            compare(bar.selectedIndex, 1)
            verify(bar.itemAt(1).checked)
            verify(!bar.itemAt(0).checked)
            tryVerify(() => destroyed, 5000)
            mouseClick(bar.itemAt(4))
            compare(pager.item.title, "Inbox")
            mouseClick(bar.itemAt(0))
            compare(pager.item.title, "Home")
            verify(pager.item !== first)
        }
    }
}
