pragma ComponentBehavior: Bound
import QtQuick
import Talvor

// Twelve dots on a circle, each fading in turn; one turn per `periodMs`. It only animates while it
// is visible, so a hidden spinner costs nothing.
Item {
    id: spinner

    property color color: AppTheme.accent
    property real size: 30
    property int periodMs: 1200
    property real phase: 0

    implicitWidth: size
    implicitHeight: size

    Accessible.role: Accessible.Animation
    Accessible.name: qsTr("Loading")

    NumberAnimation {
        target: spinner
        property: "phase"
        from: 0
        to: 1
        duration: spinner.periodMs
        loops: Animation.Infinite
        running: spinner.visible
    }

    Repeater {
        model: 12
        Rectangle {
            required property int index
            readonly property real angle: index * Math.PI / 6
            readonly property real dot: spinner.size * 0.15
            width: dot
            height: dot
            radius: dot / 2
            color: spinner.color
            x: spinner.size / 2 + Math.sin(angle) * (spinner.size / 2 - dot / 2) - dot / 2
            y: spinner.size / 2 - Math.cos(angle) * (spinner.size / 2 - dot / 2) - dot / 2
            // Brightest where the phase is, fading behind it.
            opacity: {
                const lag = (spinner.phase - index / 12 + 1) % 1
                return 1 - lag * 0.9
            }
        }
    }
}
