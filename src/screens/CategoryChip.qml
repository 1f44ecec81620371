pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// A pill with a label: the accent colour when selected, dark otherwise.
AbstractButton {
    id: chip

    property string label: ""
    property bool selected: false
    property color selectedColor: AppTheme.accent

    signal tapped()

    text: label
    implicitHeight: 40
    leftPadding: 18
    rightPadding: 18
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    checkable: false
    onClicked: tapped()
    Keys.onReturnPressed: tapped()
    Keys.onEnterPressed: tapped()

    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.description: selected ? "selected" : ""
    Accessible.onPressAction: tapped()

    background: Rectangle {
        radius: height / 2
        color: chip.selected ? chip.selectedColor : chip.hovered ? "#2A2A2A" : AppTheme.darkTheme.surface
        FocusRing {
            showing: chip.visualFocus
            cornerRadius: height / 2
        }
    }
    contentItem: Label {
        text: chip.label
        color: chip.selected ? AppTheme.textOn(chip.selectedColor) : AppTheme.darkTheme.textSecondary
        font.pixelSize: 14
        font.weight: chip.selected ? Font.DemiBold : Font.Medium
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
