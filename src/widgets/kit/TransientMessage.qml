pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// A floating message near the bottom of the window, gone after `durationMs`. A new message takes
// the place of the one shown.
Rectangle {
    id: message

    property int durationMs: 4000
    property int bottomOffset: 16

    function show(text, background, duration) {
        label.text = text
        color = background
        durationMs = duration > 0 ? duration : 4000
        visible = true
        timer.restart()
    }

    visible: false
    radius: AppTheme.darkTheme.messageRadius
    color: AppTheme.darkTheme.surface
    width: parent ? Math.min(parent.width - 32, 560) : 320
    height: label.implicitHeight + 28
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height - bottomOffset : 0
    z: 1000

    Accessible.role: Accessible.AlertMessage
    Accessible.name: label.text

    Label {
        id: label
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        verticalAlignment: Text.AlignVCenter
        color: "white"
        font.pixelSize: 14
        wrapMode: Text.Wrap
    }

    Timer {
        id: timer
        interval: message.durationMs
        onTriggered: message.visible = false
    }
}
