pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// The star of an event: in My programme or not. A screen reader hears a check box named after the
// event; Return, Space, a click and the accessible press or toggle all ask for the change, and
// `starred` (from the state) decides what is drawn.
ToolButton {
    id: control

    required property string eventName
    property bool starred: false
    property real iconSize: 24

    implicitWidth: Math.max(40, iconSize + 16)
    implicitHeight: implicitWidth
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    contentItem: AppIcon {
        name: control.starred ? "star" : "star_border"
        size: control.iconSize
        color: control.starred ? AppTheme.accent : AppTheme.darkTheme.textSecondary
    }
    background: Rectangle {
        radius: width / 2
        color: control.down ? Qt.rgba(1, 1, 1, 0.16) : control.hovered ? Qt.rgba(1, 1, 1, 0.08) : "transparent"
        FocusRing {
            showing: control.visualFocus
            cornerRadius: width / 2
            gap: 1
        }
    }

    ToolTip.visible: hovered
    ToolTip.text: starred ? "Remove from My programme" : "Add to My programme"
    ToolTip.delay: 600

    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    Accessible.role: Accessible.CheckBox
    Accessible.name: eventName
    Accessible.checkable: true
    Accessible.checked: starred
    Accessible.onPressAction: control.clicked()
    Accessible.onToggleAction: control.clicked()
}
