pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// A small coloured tag of the Inbox (a complaint's type or status): the tone tints the tag and its
// edge, the text stays light so that it reads on every tone; a long text elides within the row.
Rectangle {
    id: tag

    property string text: ""
    property color tone: AppTheme.warning

    implicitWidth: label.implicitWidth + 16
    implicitHeight: 22
    width: parent ? Math.min(implicitWidth, parent.width) : implicitWidth
    height: implicitHeight
    radius: AppTheme.radius.tag
    color: AppTheme.tint(tone, 0.2)
    border.color: AppTheme.tint(tone, 0.6)
    border.width: 1

    Label {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, tag.width - 16)
        text: tag.text
        color: AppTheme.darkTheme.textPrimary
        font.pixelSize: AppTheme.fontSize.caption
        font.weight: Font.Medium
        elide: Text.ElideRight
    }
}
