pragma ComponentBehavior: Bound
import QtQuick

// Fades and grows `target` in after `delay` ms; the target starts transparent. Set `running` where
// it stands alone; inside a group the group runs it.
SequentialAnimation {
    id: entrance

    required property Item target
    property int delay: 0
    property int duration: 500
    property real fromScale: 0.85

    PauseAnimation { duration: Math.max(0, entrance.delay) }
    ParallelAnimation {
        NumberAnimation {
            target: entrance.target
            property: "opacity"
            from: 0
            to: 1
            duration: entrance.duration
            easing.type: Easing.OutCubic
        }
        NumberAnimation {
            target: entrance.target
            property: "scale"
            from: entrance.fromScale
            to: 1
            duration: entrance.duration
            easing.type: Easing.OutBack
        }
    }
}
