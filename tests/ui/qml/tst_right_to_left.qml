import QtQuick
import QtQuick.Controls
import QtTest
import Talvor

// The kit written right to left (as the app is in Arabic) beside left to right: the back arrow at the
// start pointing back, the tabs' order and arrow keys reversed, a drop-down's text clear of its arrow.
Item {
    id: root
    width: 412
    height: 600

    Component {
        id: scene
        Item {
            id: frame
            property bool mirrored: false
            property alias page: page
            property alias bar: bar
            property alias combo: combo
            anchors.fill: parent
            LayoutMirroring.enabled: mirrored
            LayoutMirroring.childrenInherit: true

            AppPage {
                id: page
                width: parent.width
                height: 200
                title: "Event"
                showBack: true
                AppComboBox {
                    id: combo
                    x: 16
                    y: 16
                    width: 300
                    label: "Reminder for starred events"
                    model: ["10 minutes before the session begins in the main hall", "العربية"]
                    currentIndex: 0
                }
            }
            BottomNavBar {
                id: bar
                anchors.bottom: parent.bottom
                width: parent.width
                model: ListModel {
                    ListElement { label: "Home"; glyph: 0 }
                    ListElement { label: "Map"; glyph: 0 }
                    ListElement { label: "Contacts"; glyph: 0 }
                    ListElement { label: "Settings"; glyph: 0 }
                }
            }
        }
    }

    TestCase {
        name: "RightToLeft"
        when: windowShown

        function init() { UiTest.reset() }

        function sceneFor(rightToLeft) {
            const s = createTemporaryObject(scene, root)
            s.mirrored = rightToLeft
            waitForRendering(s)
            return s
        }

        function find(item, test) {
            if (test(item))
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = find(item.children[i], test)
                if (found)
                    return found
            }
            return null
        }

        function centreX(item) { return item.mapToItem(root, item.width / 2, 0).x }

        function test_backButton_data() {
            return [{ tag: "left to right", rightToLeft: false, icon: "arrow_back" },
                    { tag: "right to left", rightToLeft: true, icon: "arrow_forward" }]
        }
        function test_backButton(data) {
            const s = sceneFor(data.rightToLeft)
            const back = find(s.page, item => item.objectName === "backButton")
            verify(back !== null && back.visible)
            compare(back.iconName, data.icon, "the arrow points back: to the left, or the right when right to left")
            if (data.rightToLeft)
                verify(centreX(back) > root.width * 3 / 4, "at the right: " + centreX(back))
            else
                verify(centreX(back) < root.width / 4, "at the left: " + centreX(back))
            let popped = false
            s.page.backClicked.connect(() => popped = true)
            mouseClick(back)
            verify(popped)
        }

        function test_tabsOrder_data() {
            return [{ tag: "left to right", rightToLeft: false }, { tag: "right to left", rightToLeft: true }]
        }
        function test_tabsOrder(data) {
            const s = sceneFor(data.rightToLeft)
            const first = s.bar.itemAt(0)
            const last = s.bar.itemAt(3)
            if (data.rightToLeft)
                verify(centreX(first) > centreX(last), "the first tab at the right")
            else
                verify(centreX(first) < centreX(last), "the first tab at the left")
            // The arrow keys move the way they point.
            s.bar.itemAt(1).forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Right)
            const right = data.rightToLeft ? 0 : 2
            verify(s.bar.itemAt(right).activeFocus, "Right moves to the tab on the right")
            keyClick(Qt.Key_Left)
            verify(s.bar.itemAt(1).activeFocus, "Left comes back")
        }

        function test_comboTextClearOfIndicator_data() {
            return [{ tag: "left to right", rightToLeft: false, choice: 0 },
                    { tag: "right to left, an English choice", rightToLeft: true, choice: 0 },
                    { tag: "right to left, an Arabic choice", rightToLeft: true, choice: 1 }]
        }
        function test_comboTextClearOfIndicator(data) {
            const s = sceneFor(data.rightToLeft)
            s.combo.currentIndex = data.choice
            waitForRendering(s)
            const text = find(s.combo, item => item.objectName === "comboText")
            const indicator = s.combo.indicator
            verify(text !== null && indicator !== null)
            const box = text.mapToItem(root, 0, 0)
            // Where the drawn text lies: its alignment within the label, elided to the label's width.
            const drawnWidth = Math.min(text.contentWidth, text.width)
            const drawnLeft = text.effectiveHorizontalAlignment === Text.AlignRight ? box.x + text.width - drawnWidth : box.x
            const arrow = indicator.mapToItem(root, 0, 0)
            const clear = drawnLeft + drawnWidth <= arrow.x || arrow.x + indicator.width <= drawnLeft
            verify(clear, "text " + drawnLeft + "–" + (drawnLeft + drawnWidth) + ", indicator " + arrow.x + "–" + (arrow.x + indicator.width))
            if (data.rightToLeft)
                verify(arrow.x < drawnLeft, "the indicator at the left, the text after it")
            else
                verify(arrow.x > drawnLeft, "the indicator at the right")
        }
    }
}
