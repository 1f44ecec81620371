pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// One row of the profile: an icon, a title above a second line, and at the end a picture, a short
// text or, when the row leads somewhere, a chevron. Rows with an action are buttons (Space and
// Return press them); the others only show.
AppClickable {
    id: tile
    inertRole: Accessible.Grouping

    required property string key
    required property string title
    required property string subtitle
    required property string iconName
    required property string image
    required property string trailing
    required property bool actionable

    signal activated(string key)

    implicitHeight: Math.max(64, content.implicitHeight + 24)
    enabled: true
    tappable: actionable
    onClicked: if (actionable) activated(key)

    background: Rectangle {
        radius: AppTheme.radius.medium
        color: tile.actionable && tile.down ? AppTheme.light(0.1)
             : tile.actionable && tile.hovered ? AppTheme.hoverWash : AppTheme.faintFill
    }

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: AppTheme.space.large
        anchors.rightMargin: AppTheme.space.large
        spacing: AppTheme.space.large
        AppIcon {
            name: tile.iconName
            color: AppTheme.accent
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: AppTheme.space.hair
            Label {
                Layout.fillWidth: true
                text: tile.title
                horizontalAlignment: Text.AlignLeft
                color: AppTheme.textPrimary
                font.pixelSize: AppTheme.fontSize.label
                font.weight: Font.Medium
                elide: Text.ElideRight
                Accessible.ignored: tile.actionable
            }
            Label {
                Layout.fillWidth: true
                text: tile.subtitle
                horizontalAlignment: Text.AlignLeft
                color: AppTheme.darkTheme.textSecondary
                font.pixelSize: AppTheme.fontSize.body
                elide: Text.ElideRight
                Accessible.ignored: tile.actionable
            }
        }
        Image {
            visible: tile.image !== ""
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            source: tile.image
            sourceSize.width: 48
            sourceSize.height: 48
            fillMode: Image.PreserveAspectFit
            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("%1 flag", "%1 is a country").arg(tile.subtitle)
        }
        Label {
            visible: tile.trailing !== ""
            text: tile.trailing
            color: AppTheme.darkTheme.textSecondary
            font.pixelSize: AppTheme.fontSize.body
        }
        AppIcon {
            visible: tile.actionable
            name: LayoutMirroring.enabled ? "chevron_left" : "chevron_right"
            color: AppTheme.darkTheme.textSecondary
        }
    }

    Accessible.name: actionable ? title : qsTr("%1: %2", "a profile field: its name, then its value").arg(title).arg(subtitle)
    Accessible.description: subtitle
}
