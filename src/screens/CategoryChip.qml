pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// A pill with a label: the accent colour when selected, dark otherwise.
AppClickable {
    id: chip
    focusRadius: height / 2
    selectable: true
    chosen: selected

    property string label: ""
    property bool selected: false
    property color selectedColor: AppTheme.accent

    signal tapped()

    text: label
    implicitHeight: 40
    leftPadding: AppTheme.space.wide
    rightPadding: AppTheme.space.wide
    checkable: false
    onClicked: tapped()

    Accessible.name: label

    background: Rectangle {
        radius: height / 2
        color: chip.selected ? chip.selectedColor : chip.hovered ? AppTheme.surfaceRaised : AppTheme.darkTheme.surface
    }
    contentItem: Label {
        text: chip.label
        color: chip.selected ? AppTheme.textOn(chip.selectedColor) : AppTheme.darkTheme.textSecondary
        font.pixelSize: AppTheme.fontSize.body
        font.weight: chip.selected ? Font.DemiBold : Font.Medium
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
