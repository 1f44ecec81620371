import QtQuick
import QtQuick.Controls
import Talvor

// The bottom navigation bar: every label always shown, one icon per tab whether chosen or not.
// `model` holds {label, glyph}; `tapped(index)` reports a choice, and `currentIndex` follows it
// only through the owner's state.
TabBar {
    id: bar

    property var model: []
    property int selectedIndex: 0
    property color selectedColor: AppTheme.accent
    property color unselectedColor: AppTheme.darkTheme.navigationUnselected

    signal tapped(int index)

    position: TabBar.Footer
    currentIndex: selectedIndex
    implicitHeight: 64
    background: Rectangle {
        color: AppTheme.darkTheme.navigationBar
        Rectangle {
            width: parent.width
            height: 1
            color: AppTheme.darkTheme.divider
        }
    }

    Repeater {
        model: bar.model
        TabButton {
            id: tab
            required property var modelData
            required property int index
            readonly property bool selected: index === bar.selectedIndex
            text: modelData.label
            checked: selected
            height: bar.implicitHeight
            contentItem: Column {
                spacing: 4
                topPadding: 8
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
            background: Item {}
            onClicked: bar.tapped(index)
            Accessible.name: text
            Accessible.onPressAction: {
                checked = true
                clicked()
            }
        }
    }
    // A tap moves TabBar's own index; put it back to what the owner decided.
    onCurrentIndexChanged: if (currentIndex !== selectedIndex) currentIndex = Qt.binding(() => selectedIndex)
}
