pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// A tappable line of a detail page: a dark box with an icon, a label, a value and a forward arrow.
AppClickable {
    id: row
    focusRadius: AppTheme.radius.large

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
        radius: AppTheme.radius.large
        color: row.down ? AppTheme.surfaceRaised : row.hovered ? AppTheme.surfaceRaisedHover : AppTheme.darkTheme.surface
    }
    contentItem: RowLayout {
        spacing: AppTheme.space.roomy
        AppIcon {
            Layout.leftMargin: AppTheme.space.large
            name: row.iconName
            size: 24
            color: AppTheme.accent
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: AppTheme.space.hair
            Label {
                text: row.label
                color: AppTheme.darkTheme.textTertiary
                font.pixelSize: AppTheme.fontSize.caption
                Accessible.ignored: true
            }
            Label {
                Layout.fillWidth: true
                text: row.value
                horizontalAlignment: Text.AlignLeft
                color: AppTheme.textPrimary
                font.pixelSize: AppTheme.fontSize.bodyLarge
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
        AppIcon {
            Layout.rightMargin: AppTheme.space.large
            name: LayoutMirroring.enabled ? "arrow_back_ios" : "arrow_forward_ios"
            size: 16
            color: AppTheme.darkTheme.textTertiary
        }
    }
}
