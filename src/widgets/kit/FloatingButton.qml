pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// The floating action button: a circle in the accent colour with a white icon, or, with a `text`,
// the extended kind (icon and label on a rounded bar). `description` names it for screen readers
// when it has no text.
AppClickable {
    id: control
    focusRadius: height / 2

    property string iconName: "add"
    property color color: AppTheme.accent
    property string description: text

    implicitHeight: 56
    implicitWidth: text === "" ? 56 : implicitContentWidth + 40

    contentItem: Item {
        implicitWidth: children[0].implicitWidth
        implicitHeight: children[0].implicitHeight
        Row {
            anchors.centerIn: parent
            spacing: AppTheme.space.base
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: control.iconName
                size: 24
                color: AppTheme.textOn(control.color)
            }
            Label {
                visible: control.text !== ""
                anchors.verticalCenter: parent.verticalCenter
                text: control.text
                color: AppTheme.textOn(control.color)
                font.pixelSize: AppTheme.fontSize.bodyLarge
                font.weight: Font.DemiBold
                Accessible.ignored: true
            }
        }
    }
    background: Rectangle {
        radius: height / 2
        color: control.down ? Qt.darker(control.color, 1.2) : control.hovered ? Qt.lighter(control.color, 1.1) : control.color
        // A soft shadow under the button.
        Rectangle {
            z: -1
            anchors.fill: parent
            anchors.topMargin: AppTheme.space.nudge
            anchors.bottomMargin: -AppTheme.space.nudge
            radius: parent.radius
            color: AppTheme.shade(0.35)
        }
    }

    Accessible.name: description
}
