pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// The inside of an AppButton: an optional icon, then the text, centred; the text is cut with an
// ellipsis when the button is too narrow for it.
Item {
    id: content

    property string text: ""
    property font font
    property color color: "white"
    property string iconName: ""

    readonly property real iconSpace: iconName !== "" ? icon.width + 8 : 0
    implicitWidth: iconSpace + label.implicitWidth
    implicitHeight: Math.max(label.implicitHeight, icon.visible ? icon.height : 0)

    AppIcon {
        id: icon
        visible: content.iconName !== ""
        name: content.iconName
        size: content.font.pixelSize + 4
        color: content.color
        x: Math.max(0, (content.width - content.implicitWidth) / 2)
        anchors.verticalCenter: parent.verticalCenter
    }
    Label {
        id: label
        x: icon.x + content.iconSpace
        width: Math.min(implicitWidth, content.width - content.iconSpace)
        anchors.verticalCenter: parent.verticalCenter
        text: content.text
        font: content.font
        color: content.color
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        Accessible.ignored: true
    }
}
