pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// A small coloured tag of the Inbox (a complaint's type or status).
Rectangle {
    id: tag

    property string text: ""
    property color tone: AppTheme.warning

    implicitWidth: label.implicitWidth + 16
    implicitHeight: 22
    width: implicitWidth
    height: implicitHeight
    radius: 6
    color: AppTheme.tint(tone, 0.2)

    Label {
        id: label
        anchors.centerIn: parent
        text: tag.text
        color: tag.tone
        font.pixelSize: 12
        font.weight: Font.Medium
    }
}
