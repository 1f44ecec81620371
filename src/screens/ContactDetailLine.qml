pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// A line of the contact details card: an icon in a tinted circle, a small grey label, the value;
// a tappable line ends with a chevron.
AppClickable {
    id: line
    focusRadius: ResponsiveUtils.borderRadius

    property color tint: AppTheme.accent
    property string iconName: ""
    property string label: ""
    property string value: ""
    tappable: false

    signal tapped()

    Layout.fillWidth: true
    implicitHeight: Math.max(68, implicitContentHeight + 20)
    enabled: true
    text: label
    onClicked: if (tappable) tapped()
    Accessible.name: qsTr("%1: %2", "a contact's detail: what it is, then its value").arg(label).arg(value)

    background: Rectangle {
        radius: ResponsiveUtils.borderRadius
        color: line.tappable && line.down ? AppTheme.surfacePressed : line.tappable && line.hovered ? AppTheme.surfaceHover : AppTheme.clear
    }
    contentItem: RowLayout {
        spacing: AppTheme.space.roomy
        Rectangle {
            Layout.leftMargin: AppTheme.space.roomy
            implicitWidth: 40
            implicitHeight: 40
            radius: width / 2
            color: Qt.alpha(line.tint, 0.18)
            AppIcon {
                anchors.centerIn: parent
                name: line.iconName
                size: 20
                color: line.tint
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: AppTheme.space.hair
            Label {
                text: line.label
                color: AppTheme.darkTheme.textTertiary
                font.pixelSize: AppTheme.fontSize.caption
                Accessible.ignored: true
            }
            Label {
                Layout.fillWidth: true
                text: line.value
                horizontalAlignment: Text.AlignLeft
                color: AppTheme.textPrimary
                font.pixelSize: AppTheme.fontSize.label
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
        }
        AppIcon {
            visible: line.tappable
            Layout.rightMargin: AppTheme.space.roomy
            name: LayoutMirroring.enabled ? "chevron_left" : "chevron_right"
            size: 22
            color: AppTheme.darkTheme.textTertiary
        }
    }
}
