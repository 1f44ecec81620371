pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// The bottom navigation bar: every label always shown, one icon per tab whether chosen or not.
// `model` has the roles label and glyph; a tap is reported through `tapped(index)` and the chosen
// tab follows `selectedIndex`, which the owner's state decides. Tab and the arrow keys move between
// tabs, Return and Space choose one.
Rectangle {
    id: bar

    property alias model: tabs.model
    property int selectedIndex: 0
    property color selectedColor: AppTheme.accent
    // The label under the selected icon: the accent as text reads on the bar.
    property color selectedTextColor: AppTheme.accentText
    property color unselectedColor: AppTheme.darkTheme.navigationUnselected
    readonly property int count: tabs.count

    signal tapped(int index)

    function itemAt(index) { return tabs.itemAt(index) }

    implicitHeight: 64
    color: AppTheme.darkTheme.navigationBar

    Accessible.role: Accessible.PageTabList
    Accessible.name: qsTr("Navigation")

    Rectangle {
        width: parent.width
        height: 1
        color: AppTheme.darkTheme.divider
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Repeater {
            id: tabs

            TabButton {
                id: tab
                required property string label
                required property int glyph
                required property int index
                readonly property bool selected: index === bar.selectedIndex

                Layout.fillWidth: true
                Layout.fillHeight: true
                text: label
                checkable: false
                checked: selected
                focusPolicy: Qt.StrongFocus
                padding: 0
                contentItem: Item {
                    Column {
                        anchors.centerIn: parent
                        spacing: AppTheme.space.tiny
                        AppIcon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            glyph: tab.glyph
                            size: 24
                            color: tab.selected ? bar.selectedColor : bar.unselectedColor
                        }
                        Label {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: tab.text
                            font.pixelSize: AppTheme.fontSize.caption
                            font.weight: tab.selected ? Font.DemiBold : Font.Normal
                            color: tab.selected ? bar.selectedTextColor : bar.unselectedColor
                            Accessible.ignored: true
                        }
                    }
                }
                background: Item {
                    FocusRing {
                        anchors.margins: AppTheme.space.tiny
                        showing: tab.visualFocus
                        gap: 0
                        cornerRadius: AppTheme.radius.compact
                    }
                }
                onClicked: bar.tapped(index)
                Keys.onReturnPressed: bar.tapped(index)
                Keys.onEnterPressed: bar.tapped(index)
                // The arrows move the way they point: right to left, the next tab is on the left.
                Keys.onRightPressed: tab.step(tab.LayoutMirroring.enabled ? -1 : 1)
                Keys.onLeftPressed: tab.step(tab.LayoutMirroring.enabled ? 1 : -1)
                function step(by) {
                    tabs.itemAt(Math.max(0, Math.min(index + by, tabs.count - 1))).forceActiveFocus(Qt.TabFocusReason)
                }

                Accessible.name: text
                Accessible.onPressAction: {
                    checked = true
                    clicked()
                }
            }
        }
    }
}
