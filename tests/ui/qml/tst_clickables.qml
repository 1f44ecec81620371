import QtQuick
import QtQuick.Controls
import QtTest
import Talvor

// The app's own clickable items as a keyboard and a screen-reader user meet them: Tab reaches the
// ones that lead somewhere (and shows the ring), Return, Enter, Space, a click and a screen reader's
// press all do what a tap does, and each reads with its name and role, also once a screen reader
// has started. An item that leads nowhere is skipped by Tab, ignores keys and presses, and does not
// read as a button.
Item {
    id: root
    width: 420
    height: 860

    Component {
        id: host
        Column {
            width: root.width
            spacing: 8
            AppClickable { objectName: "before"; text: "before"; width: 100; height: 40 }
        }
    }
    Component {
        id: after
        AppClickable { objectName: "after"; text: "after"; width: 100; height: 40 }
    }
    Component { id: contactDetailLine; ContactDetailLine { width: root.width } }
    Component { id: profileTile; ProfileTile { width: root.width } }
    Component { id: destinationCard; DestinationCard { width: 200; height: 240 } }
    Component { id: smallDestinationCard; SmallDestinationCard { height: 120 } }
    Component { id: floatingButton; FloatingButton {} }
    Component { id: textLink; TextLink {} }
    Component { id: scheduleItem; ScheduleItem { width: root.width } }
    Component { id: feedbackCard; InboxFeedbackCard { width: root.width } }

    TestCase {
        name: "Clickables"
        when: windowShown

        readonly property var tile: ({ key: "branch", title: "Branch", subtitle: "Tunis", iconName: "work",
                                       image: "", trailing: "" })

        function init() { UiTest.reset() }

        function test_clickable_data() {
            return [
                { tag: "ContactDetailLine", component: contactDetailLine, signal: "tapped", tappable: true,
                  props: { label: "Phone Number", value: "20000001", iconName: "phone", tappable: true },
                  name: "Phone Number: 20000001", role: Accessible.Button },
                { tag: "ContactDetailLine without an action", component: contactDetailLine, signal: "tapped",
                  tappable: false, props: { label: "Position", value: "Chair", iconName: "badge" },
                  name: "Position: Chair", role: Accessible.StaticText },
                { tag: "ProfileTile", component: profileTile, signal: "activated", tappable: true,
                  props: Object.assign({}, tile, { key: "terms", title: "Terms and Conditions", actionable: true }),
                  name: "Terms and Conditions", role: Accessible.Button },
                { tag: "ProfileTile without an action", component: profileTile, signal: "activated", tappable: false,
                  props: Object.assign({}, tile, { actionable: false }), name: "Branch: Tunis", role: Accessible.Grouping },
                { tag: "DestinationCard", component: destinationCard, signal: "tapped", tappable: true,
                  props: { title: "Bardo Museum", location: "Tunis", image: "" },
                  name: "Bardo Museum", role: Accessible.Button },
                { tag: "SmallDestinationCard", component: smallDestinationCard, signal: "tapped", tappable: true,
                  props: { title: "Dougga", location: "Béja", iconName: "museum" }, name: "Dougga", role: Accessible.Button },
                { tag: "FloatingButton", component: floatingButton, signal: "clicked", tappable: true,
                  props: { description: "Add event" }, name: "Add event", role: Accessible.Button },
                { tag: "TextLink", component: textLink, signal: "clicked", tappable: true,
                  props: { text: "Terms and Conditions" }, name: "Terms and Conditions", role: Accessible.Button },
                { tag: "ScheduleItem", component: scheduleItem, signal: "opened", tappable: true,
                  props: { name: "Opening ceremony", time: "09:00 - 10:00", description: "", iconName: "event" },
                  name: "Open Opening ceremony", role: Accessible.Button },
                { tag: "InboxFeedbackCard", component: feedbackCard, signal: "opened", tappable: true,
                  props: { message: "Great talks", dateLine: "27 Aug", idLine: "", busy: false },
                  name: "Great talks", role: Accessible.Button },
            ]
        }

        // Any focus ring showing inside the item (the ring may go round a part of it only).
        function ringShowing(item) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child.showing !== undefined && child.cornerRadius !== undefined && child.visible)
                    return true
                if (ringShowing(child))
                    return true
            }
            return false
        }

        function test_clickable(data) {
            const column = createTemporaryObject(host, root)
            const item = createTemporaryObject(data.component, column, data.props)
            verify(item, "created")
            createTemporaryObject(after, column)
            const spy = createTemporaryObject(signalSpy, root, { target: item, signalName: data.signal })
            const before = column.children[0]
            before.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            compare(item.activeFocus, data.tappable, "Tab reaches it only when it leads somewhere")
            compare(ringShowing(item), data.tappable)
            if (!data.tappable)
                item.forceActiveFocus(Qt.TabFocusReason)   // even focused, its keys do nothing

            keyClick(Qt.Key_Return)
            keyClick(Qt.Key_Enter)
            keyClick(Qt.Key_Space)
            compare(spy.count, data.tappable ? 3 : 0, "Return, Enter and Space")
            // Far enough in time from the previous row's click not to make a double click with it.
            wait(Qt.styleHints.mouseDoubleClickInterval + 1)
            mouseClick(item, item.width / 2, 8)
            compare(spy.count, data.tappable ? 4 : 0, "a click")
            UiTest.pressAccessibly(item)
            compare(spy.count, data.tappable ? 5 : 0, "a screen reader's press")

            // A screen reader starting now makes Qt set every button's role afresh.
            for (const started of [false, true]) {
                if (started)
                    UiTest.startAccessibility()
                const read = UiTest.accessibleOf(item)
                compare(read.name, data.name)
                compare(read.role, data.role, started ? "with a screen reader started" : "")
                // Qt reads every text as focusable (a Label too), so a line of text tells nothing.
                if (data.role !== Accessible.StaticText)
                    compare(read.focusable, data.tappable)
            }
        }

        Component { id: signalSpy; SignalSpy {} }
    }
}
