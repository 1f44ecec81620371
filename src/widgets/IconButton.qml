import QtQuick
import QtQuick.Controls

// A button that is only an icon. `description` is what a screen reader announces.
ToolButton {
    id: control

    property int glyph: 0
    property string iconName: ""
    property real iconSize: 24
    property color iconColor: "white"
    required property string description

    implicitWidth: Math.max(40, iconSize + 16)
    implicitHeight: implicitWidth
    contentItem: AppIcon {
        glyph: control.glyph
        name: control.iconName
        size: control.iconSize
        color: control.iconColor
    }

    Accessible.name: description
    Accessible.onPressAction: control.clicked()
}
