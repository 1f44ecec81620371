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
        anchors.leftMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        name: row.icon
        size: 24
        color: AppTheme.accent
    }
    Column {
        id: texts
        anchors.left: parent.left
        anchors.leftMargin: 54
        anchors.right: parent.right
        anchors.rightMargin: 14
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        Label {
            text: row.label
            color: AppTheme.darkTheme.textTertiary
            font.pixelSize: 12
        }
        Label {
            width: parent.width
            text: row.value
            color: AppTheme.textPrimary
            font.pixelSize: 15
            wrapMode: Text.Wrap
        }
    }
}
