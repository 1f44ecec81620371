pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// A row of the contacts list: the "Favorites" heading, the divider after the favourites, or a
// contact's card (avatar, name, role, a phone line that calls, star and delete). Each row slides in
// from the left as it fades in, a little after the one above it.
Item {
    id: row

    required property string kind
    required property int index
    required property int contactIndex
    required property string name
    required property string role
    required property string phone
    required property bool starred
    required property string avatarText
    required property color avatarColor

    signal opened()
    signal called()
    signal starToggled()
    signal deleteRequested()

    implicitHeight: kind === "contact" ? card.implicitHeight : kind === "heading" ? 36 : 17
    property real appear
    opacity: appear
    transform: Translate { x: -(1 - row.appear) * row.width / 10 }
    SequentialAnimation on appear {
        PauseAnimation { duration: Math.max(0, Math.min(row.index, 20)) * 50 }
        NumberAnimation { from: 0; to: 1; duration: 300; easing.type: Easing.OutCubic }
    }

    Label {
        visible: row.kind === "heading"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        text: row.name
        color: AppTheme.textSoft
        font.pixelSize: 16
        font.bold: true
        Accessible.role: Accessible.Heading
    }
    Rectangle {
        visible: row.kind === "divider"
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: 1
        color: AppTheme.light(0.15)
    }

    AppClickable {
        id: card
        focusRadius: ResponsiveUtils.borderRadius
        visible: row.kind === "contact"
        width: parent.width
        implicitHeight: Math.max(84, implicitContentHeight + 24)
        text: row.name
        onClicked: row.opened()
        Accessible.name: row.name
        Accessible.description: row.role

        background: Rectangle {
            radius: ResponsiveUtils.borderRadius
            color: card.down ? AppTheme.surfacePressed : card.hovered ? AppTheme.surfaceHover : AppTheme.darkTheme.surface
            border.color: AppTheme.faintBorder
            // A shadow below the raised card.
            Rectangle {
                z: -1
                anchors.fill: parent
                anchors.topMargin: 3
                radius: parent.radius
                color: AppTheme.shade(0.45)
            }
        }
        contentItem: RowLayout {
            spacing: 14
            Rectangle {
                Layout.leftMargin: 14
                implicitWidth: 48
                implicitHeight: 48
                radius: 24
                color: row.avatarColor
                Label {
                    anchors.centerIn: parent
                    text: row.avatarText
                    color: AppTheme.textOn(row.avatarColor)
                    font.pixelSize: 18
                    font.bold: true
                    Accessible.ignored: true
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    Layout.fillWidth: true
                    text: row.name
                    color: AppTheme.textPrimary
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
                Label {
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: row.role
                    color: AppTheme.darkTheme.textSecondary
                    font.pixelSize: 13
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
                ContactPhoneLine {
                    // No wider than the column: the star and delete buttons keep their place.
                    Layout.fillWidth: true
                    Layout.maximumWidth: implicitWidth
                    visible: row.phone !== ""
                    phone: row.phone
                    onCalled: row.called()
                }
            }
            IconButton {
                iconName: row.starred ? "star" : "star_border"
                iconColor: row.starred ? AppTheme.accent : AppTheme.darkTheme.textTertiary
                description: (row.starred ? "Remove from favorites: " : "Add to favorites: ") + row.name
                tooltip: row.starred ? "Remove from favorites" : "Add to favorites"
                onClicked: row.starToggled()
            }
            IconButton {
                Layout.rightMargin: 6
                iconName: "delete_outline"
                iconColor: AppTheme.redAccent
                description: "Delete " + row.name
                tooltip: "Delete"
                onClicked: row.deleteRequested()
            }
        }
    }
}
