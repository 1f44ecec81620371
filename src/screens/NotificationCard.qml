pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// One notification of the list: its kind's icon, the title and the message (both wrap), and for
// organisers a delete button that stays in the row whatever the texts' length.
Rectangle {
    id: card

    property string title: ""
    property string message: ""
    property int glyph: 0
    property bool admin: false
    property bool deleting: false
    // "Scheduled · Day 2, 13:50" on an organiser's notification that devices show only from then.
    property string scheduledLine: ""
    // Its deletion waits in the outbox: the card stays, marked, until it has gone.
    property bool waiting: false

    signal deleteClicked()

    implicitHeight: row.implicitHeight + 24
    radius: AppTheme.radius.medium
    color: AppTheme.darkTheme.surface

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: AppTheme.space.medium
        spacing: AppTheme.space.large

        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 50
            implicitHeight: 50
            radius: AppTheme.radius.medium
            color: AppTheme.tint(AppTheme.accent, 0.2)
            AppIcon {
                anchors.centerIn: parent
                glyph: card.glyph
                size: 26
                color: AppTheme.accent
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: AppTheme.space.tiny
            Label {
                Layout.fillWidth: true
                text: card.title
                horizontalAlignment: Text.AlignLeft
                color: AppTheme.darkTheme.textPrimary
                font.pixelSize: AppTheme.fontSize.label
                font.bold: true
                wrapMode: Text.Wrap
            }
            Label {
                Layout.fillWidth: true
                text: card.message
                horizontalAlignment: Text.AlignLeft
                color: AppTheme.darkTheme.textSecondary
                font.pixelSize: AppTheme.fontSize.body
                wrapMode: Text.Wrap
            }
            Label {
                objectName: "scheduledLine"
                Layout.fillWidth: true
                visible: card.scheduledLine !== ""
                text: card.scheduledLine
                color: AppTheme.warning
                font.pixelSize: AppTheme.fontSize.note
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
            }
            WaitingMark {
                Layout.fillWidth: true
                visible: card.waiting
                readAloud: true
            }
        }
        IconButton {
            visible: card.admin
            enabled: !card.deleting
            iconName: "delete"
            iconColor: AppTheme.darkTheme.error
            description: qsTr("Delete notification %1", "%1 is the notification's title").arg(card.title)
            tooltip: qsTr("Delete notification")
            onClicked: card.deleteClicked()
        }
    }
}
