pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// A line of a detail page's info card: an icon in the accent colour, a small grey label, the value.
RowLayout {
    id: row

    property string icon: ""
    property string label: ""
    property string value: ""

    Layout.fillWidth: true
    Layout.margins: 14
    spacing: 16

    AppIcon {
        name: row.icon
        size: 24
        color: AppTheme.accent
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        Label {
            text: row.label
            color: AppTheme.darkTheme.textTertiary
            font.pixelSize: 12
        }
        Label {
            Layout.fillWidth: true
            text: row.value
            color: "white"
            font.pixelSize: 15
            wrapMode: Text.Wrap
        }
    }
}
