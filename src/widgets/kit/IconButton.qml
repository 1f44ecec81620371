pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// A button that is only an icon. `description` is what a screen reader announces (and the tooltip
// a mouse user sees when it says more than the icon).
ToolButton {
    id: control

    property int glyph: 0
    property string iconName: ""
    property real iconSize: 24
    property color iconColor: AppTheme.textPrimary
    required property string description
    property string tooltip: ""

    implicitWidth: Math.max(40, iconSize + 16)
    implicitHeight: implicitWidth
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    contentItem: AppIcon {
        glyph: control.glyph
        name: control.iconName
        size: control.iconSize
        color: control.iconColor
    }
    background: Rectangle {
        radius: width / 2
        color: control.down ? AppTheme.pressWash : control.hovered ? AppTheme.hoverWash : AppTheme.clear
        FocusRing {
            showing: control.visualFocus
            cornerRadius: width / 2
            gap: 1
        }
    }

    ToolTip.visible: tooltip !== "" && hovered
    ToolTip.text: tooltip
    ToolTip.delay: 600

    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    Accessible.name: description
    Accessible.onPressAction: control.clicked()
}
