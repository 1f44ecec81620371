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
    // Slides in from the side the layout starts at.
    transform: Translate { x: (row.LayoutMirroring.enabled ? 1 : -1) * (1 - row.appear) * row.width / 10 }
    SequentialAnimation on appear {
        PauseAnimation { duration: Math.max(0, Math.min(row.index, 20)) * 50 }
        NumberAnimation { from: 0; to: 1; duration: 300; easing.type: Easing.OutCubic }
    }

    Label {
        visible: row.kind === "heading"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.bottomMargin: AppTheme.space.small
        text: row.kind === "heading" ? qsTranslate("ContactsScreenState", row.name) : ""
        horizontalAlignment: Text.AlignLeft
        color: AppTheme.textSoft
        font.pixelSize: AppTheme.fontSize.label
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
                anchors.topMargin: AppTheme.space.nudge
                radius: parent.radius
                color: AppTheme.shade(0.45)
            }
        }
        contentItem: RowLayout {
            spacing: AppTheme.space.roomy
            Rectangle {
                objectName: "avatar"
                Layout.leftMargin: AppTheme.space.roomy
                implicitWidth: 48
                implicitHeight: 48
                radius: width / 2
                color: row.avatarColor
                Label {
                    anchors.centerIn: parent
                    text: row.avatarText
                    color: AppTheme.textOn(row.avatarColor)
                    font.pixelSize: AppTheme.fontSize.title
                    font.bold: true
                    Accessible.ignored: true
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: AppTheme.space.hair
                Label {
                    Layout.fillWidth: true
                    text: row.name
                    horizontalAlignment: Text.AlignLeft
                    color: AppTheme.textPrimary
                    font.pixelSize: AppTheme.fontSize.label
                    font.weight: Font.DemiBold
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }
                Label {
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: row.role
                    horizontalAlignment: Text.AlignLeft
                    color: AppTheme.darkTheme.textSecondary
                    font.pixelSize: AppTheme.fontSize.note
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
                objectName: "starButton"
                iconName: row.starred ? "star" : "star_border"
                iconColor: row.starred ? AppTheme.accent : AppTheme.darkTheme.textTertiary
                description: (row.starred ? qsTr("Remove from favorites: %1") : qsTr("Add to favorites: %1")).arg(row.name)
                tooltip: row.starred ? qsTr("Remove from favorites") : qsTr("Add to favorites")
                onClicked: row.starToggled()
            }
            IconButton {
                Layout.rightMargin: AppTheme.space.small
                iconName: "delete_outline"
                iconColor: AppTheme.redAccent
                description: qsTr("Delete %1", "%1 is a contact's name").arg(row.name)
                tooltip: qsTr("Delete", "button: deletes the contact")
                onClicked: row.deleteRequested()
            }
        }
    }
}
