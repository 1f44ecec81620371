pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// A line of a detail page's info card: an icon in the accent colour, a small grey label, the value.
// Anchored rather than laid out: a value that wraps changes the line's height, which a RowLayout
// does not follow in its other children.
Item {
    id: row

    property string icon: ""
    property string label: ""
    property string value: ""

    Layout.fillWidth: true
    implicitHeight: texts.implicitHeight + 28

    AppIcon {
        anchors.left: parent.left
        anchors.leftMargin: AppTheme.space.roomy
        anchors.verticalCenter: parent.verticalCenter
        name: row.icon
        size: 24
        color: AppTheme.accent
    }
    Column {
        id: texts
        anchors.left: parent.left
        anchors.leftMargin: AppTheme.space.iconIndentSmall
        anchors.right: parent.right
        anchors.rightMargin: AppTheme.space.roomy
        anchors.verticalCenter: parent.verticalCenter
        spacing: AppTheme.space.hair
        Label {
            width: parent.width
            text: row.label
            horizontalAlignment: Text.AlignLeft
            color: AppTheme.darkTheme.textTertiary
            font.pixelSize: AppTheme.fontSize.caption
        }
        Label {
            width: parent.width
            text: row.value
            horizontalAlignment: Text.AlignLeft
            color: AppTheme.textPrimary
            font.pixelSize: AppTheme.fontSize.bodyLarge
            wrapMode: Text.Wrap
        }
    }
}
