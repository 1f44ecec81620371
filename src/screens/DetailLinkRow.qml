pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// A tappable line of a detail page: a dark box with an icon, a label, a value and a forward arrow.
AppClickable {
    id: row
    focusRadius: 14

    property string iconName: ""
    property string label: ""
    property string value: ""

    signal tapped()

    Layout.fillWidth: true
    implicitHeight: Math.max(64, implicitContentHeight + 24)
    text: label
    onClicked: tapped()
    Accessible.name: label
    Accessible.description: value

    background: Rectangle {
        radius: 14
        color: row.down ? AppTheme.surfaceRaised : row.hovered ? AppTheme.surfaceRaisedHover : AppTheme.darkTheme.surface
    }
    contentItem: RowLayout {
        spacing: 14
        AppIcon {
            Layout.leftMargin: 16
            name: row.iconName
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
                Accessible.ignored: true
            }
            Label {
                Layout.fillWidth: true
                text: row.value
                color: AppTheme.textPrimary
                font.pixelSize: 15
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
        AppIcon {
            Layout.rightMargin: 16
            name: "arrow_forward_ios"
            size: 16
            color: AppTheme.darkTheme.textTertiary
        }
    }
}
