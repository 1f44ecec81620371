import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// The bottom navigation bar: every label always shown, one icon per tab whether chosen or not.
// `model` holds {label, glyph}; a tap is reported through `tapped(index)` and the chosen tab
// follows `selectedIndex`, which the owner's state decides.
Rectangle {
    id: bar

    property var model: []
    property int selectedIndex: 0
    property color selectedColor: AppTheme.accent
    property color unselectedColor: AppTheme.darkTheme.navigationUnselected
    readonly property int count: tabs.count

    signal tapped(int index)

    function itemAt(index) { return tabs.itemAt(index) }

    implicitHeight: 64
    color: AppTheme.darkTheme.navigationBar

    Accessible.role: Accessible.PageTabList
    Accessible.name: "Navigation"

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
            model: bar.model

            TabButton {
                id: tab
                required property var modelData
                required property int index
                readonly property bool selected: index === bar.selectedIndex

                Layout.fillWidth: true
                Layout.fillHeight: true
                text: modelData.label
                checkable: false
                checked: selected
                padding: 0
                contentItem: Item {
                    Column {
                        anchors.centerIn: parent
                        spacing: 4
                        AppIcon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            glyph: tab.modelData.glyph
                            size: 24
                            color: tab.selected ? bar.selectedColor : bar.unselectedColor
                        }
                        Label {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: tab.text
                            font.pixelSize: 12
                            font.weight: tab.selected ? Font.DemiBold : Font.Normal
                            color: tab.selected ? bar.selectedColor : bar.unselectedColor
                            Accessible.ignored: true
                        }
                    }
                }
                background: Item {}
                onClicked: bar.tapped(index)

                Accessible.name: text
                Accessible.onPressAction: {
                    checked = true
                    clicked()
                }
            }
        }
    }
}
