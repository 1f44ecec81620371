import QtQuick
import QtTest
import Talvor

// Every list row keeps its controls inside the row at a phone's width, whatever the length of its
// texts: a 200-character name and a 60-digit number elide or wrap, the star, delete and other buttons
// stay where a finger reaches them.
Item {
    id: root
    width: 412
    height: 915

    readonly property string longName: "Abdelkader Ben Youssef El Mansouri Trabelsi ".repeat(5).substring(0, 200)
    readonly property string unbroken: "W".repeat(200)
    readonly property string longNumber: "0123456789".repeat(6)
    readonly property real rowWidth: 412 - 32

    Component {
        id: contactRow
        ContactRow {
            width: root.rowWidth
            kind: "contact"; index: 0; contactIndex: 0
            name: root.longName; role: root.longName; phone: root.longNumber
            starred: true; avatarText: "AB"; avatarColor: "#3F51B5"
            appear: 1
        }
    }
    Component {
        id: guideCard
        GuideCard {
            width: root.rowWidth
            title: root.unbroken; description: root.longName; icon: "info"; admin: true
        }
    }
    Component {
        id: emergencyCard
        GuideCard {
            width: root.rowWidth
            title: root.longName; icon: "emergency"; emergency: true; admin: true
            emergencyLine: root.longName + " " + root.longNumber; emergencyNumber: root.longNumber
            generalLine: root.longNumber; generalNumber: root.longNumber; noteLine: root.unbroken
        }
    }
    Component {
        id: feedbackCard
        InboxFeedbackCard {
            width: root.rowWidth
            message: root.unbroken; dateLine: "Date: " + root.longNumber; idLine: "ID: " + root.longNumber; busy: false
            waiting: true
        }
    }
    Component {
        id: complaintCard
        InboxComplaintCard {
            width: root.rowWidth
            title: root.unbroken; message: root.longName; typeText: root.unbroken; status: root.longName
            finished: false; statusAction: "Mark as solved"; dateLine: root.longNumber; idLine: root.longNumber; busy: false
            waiting: true
        }
    }
    Component {
        id: scheduleItem
        ScheduleItem {
            width: root.rowWidth
            name: root.unbroken; time: root.longNumber; description: root.longName; iconName: "event"
            admin: true; canStar: true; starred: true; overlaps: true; changed: true
        }
    }
    Component {
        id: notificationCard
        NotificationCard {
            width: root.rowWidth
            title: root.unbroken; message: root.longName + root.longNumber; glyph: Glyph.Bell
            admin: true; deleting: false
        }
    }
    Component {
        id: playerRow
        LeaderboardRow {
            width: root.rowWidth
            rank: 1; name: root.unbroken; score: Number(root.longNumber.substring(0, 15)); own: true
        }
    }
    Component {
        id: feedbackDialog
        InboxFeedbackDialog {}
    }
    Component {
        id: topDestination
        SmallDestinationCard { title: "Sidi Bou Said"; location: "Tunis"; iconName: "landscape"; appear: 1 }
    }

    TestCase {
        name: "LongTexts"
        when: windowShown

        // The visible controls under `item`: buttons, toggles and anything pressable.
        function controls(item, found) {
            if (!item || !item.visible)
                return found
            const role = item.Accessible ? item.Accessible.role : undefined
            if (item.clicked !== undefined && (role === Accessible.Button || role === Accessible.CheckBox
                                                || item.toggle !== undefined))
                found.push(item)
            for (let i = 0; i < item.children.length; ++i)
                controls(item.children[i], found)
            return found
        }

        function test_everyRowKeepsItsControls_data() {
            return [
                { tag: "contact", component: contactRow, at_least: 3 },
                { tag: "guide item", component: guideCard, at_least: 1 },
                { tag: "emergency guide item", component: emergencyCard, at_least: 3 },
                { tag: "Inbox feedback", component: feedbackCard, at_least: 1 },
                { tag: "Inbox complaint", component: complaintCard, at_least: 2 },
                { tag: "schedule card", component: scheduleItem, at_least: 2 },
                { tag: "notification", component: notificationCard, at_least: 1 },
            ]
        }

        function test_everyRowKeepsItsControls(data) {
            const row = createTemporaryObject(data.component, root)
            verify(row)
            waitForRendering(row)
            const found = controls(row, [])
            verify(found.length >= data.at_least, `${found.length} controls`)
            for (const control of found) {
                if (control === row)
                    continue
                const box = control.mapToItem(row, 0, 0, control.width, control.height)
                const label = control.Accessible.name || control.text || control.toString()
                // Icon-only controls too: every control is named for a screen reader.
                verify(String(control.Accessible.name) !== "", `${label} has no accessible name`)
                verify(control.width >= 16 && control.height >= 16, `${label}: ${control.width} × ${control.height}`)
                verify(box.x >= -0.5 && box.x + box.width <= row.width + 0.5,
                       `${label}: from ${box.x} to ${box.x + box.width} in a row of ${row.width}`)
            }
            // And no text runs out of the row.
            textsStayIn(row)
        }

        function textsStayIn(row) {
            const labels = []
            const walk = item => {
                if (!item.visible)
                    return
                if (item.text !== undefined && item.wrapMode !== undefined)
                    labels.push(item)
                for (let i = 0; i < item.children.length; ++i)
                    walk(item.children[i])
            }
            walk(row)
            for (const label of labels) {
                const box = label.mapToItem(row, 0, 0, label.width, label.height)
                verify(box.x >= -0.5 && box.x + box.width <= row.width + 0.5,
                       `"${label.text.substring(0, 12)}…" from ${box.x} to ${box.x + box.width} in ${row.width}`)
            }
        }

        function test_theLeaderboardRowKeepsItsScore() {
            const row = createTemporaryObject(playerRow, root)
            waitForRendering(row)
            textsStayIn(row)
        }

        // A feedback card opens on a tap and on Return; its dialog shows the whole text with its date
        // and sender, and closes on Escape.
        function test_aFeedbackCardOpensItsWholeText() {
            const card = createTemporaryObject(feedbackCard, root)
            waitForRendering(card)
            let opened = 0
            card.opened.connect(() => ++opened)
            mouseClick(card, 100, 20)
            compare(opened, 1)
            card.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(opened, 2)
            compare(card.Accessible.role, Accessible.Button)

            const dialog = createTemporaryObject(feedbackDialog, root)
            const text = root.longName.repeat(10)
            dialog.feedback = { message: text, dateLine: "Date: 2025-08-27 10:00:00", idLine: "ID: 7" }
            tryVerify(() => dialog.opened)
            const label = findChild(dialog.contentItem, "feedbackText")
            compare(label.text, text)
            verify(!label.truncated)
            verify(label.lineCount > 2)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !dialog.visible)
        }

        function test_topDestinationNamesAreNotCut() {
            const card = createTemporaryObject(topDestination, root)
            waitForRendering(card)
            const title = findChild(card, "destinationTitle")
            verify(title)
            verify(!title.truncated, "\"Sidi Bou Said\" shows whole")
        }
    }
}
