pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// The star of an event: in My programme or not. A screen reader hears a toggle named after the
// event. A click, Space, Return and the accessible toggle all flip `checked` (a screen reader's
// toggle emits no click), which asks for the change; `starred`, from the state, then decides.
ToolButton {
    id: control

    required property string eventName
    property bool starred: false
    property real iconSize: 24

    signal toggleRequested()

    checkable: true
    checked: starred
    onCheckedChanged: {
        if (checked === starred)
            return
        toggleRequested()
        // The state answers at once; whatever it made of it, the star shows what it holds.
        checked = starred
    }
    onStarredChanged: checked = starred

    implicitWidth: Math.max(40, iconSize + 16)
    implicitHeight: implicitWidth
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true
    contentItem: AppIcon {
        name: control.checked ? "star" : "star_border"
        size: control.iconSize
        color: control.checked ? AppTheme.accent : AppTheme.darkTheme.textSecondary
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

    ToolTip.visible: hovered
    ToolTip.text: starred ? qsTr("Remove from My programme") : qsTr("Add to My programme")
    ToolTip.delay: 600

    Keys.onReturnPressed: control.toggle()
    Keys.onEnterPressed: control.toggle()
    Accessible.name: eventName
    // Qt's own press of a button emits nothing; both actions flip the star.
    Accessible.onPressAction: control.toggle()
    Accessible.onToggleAction: control.toggle()
}
