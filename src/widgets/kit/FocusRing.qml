pragma ComponentBehavior: Bound
import QtQuick
import Talvor

// The ring drawn around a control while it has keyboard focus. Put it inside the control's
// background (or any item filling the control) and bind `showing` to the control's visualFocus.
Rectangle {
    property bool showing: false
    property real cornerRadius: AppTheme.radius.medium
    // How far outside the control the ring is drawn.
    property real gap: 3

    anchors.fill: parent
    anchors.margins: -gap - border.width
    radius: cornerRadius + gap + border.width
    color: AppTheme.clear
    border.color: AppTheme.focusRing
    border.width: AppTheme.focusRingWidth
    visible: showing
    Accessible.ignored: true
}
