import QtQuick
import QtQuick.Controls

// A text button drawn as an underlined link.
AbstractButton {
    id: control

    property color color: "white"
    property int pixelSize: 14

    implicitWidth: label.implicitWidth + 16
    implicitHeight: Math.max(36, label.implicitHeight + 12)
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus

    contentItem: Label {
        id: label
        text: control.text
        color: control.color
        opacity: control.down ? 0.7 : 1
        font.pixelSize: control.pixelSize
        font.underline: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: control.clicked()
}
