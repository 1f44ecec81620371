pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// One complaint in the Inbox: its title, message, type and status, when it came, and buttons to
// toggle its status and delete it. A tap on the card toggles the status too.
AppClickable {
    id: card
    focusRadius: AppTheme.radius.medium

    required property string title
    required property string message
    required property string typeText
    required property string status
    required property bool finished
    required property string statusAction
    // The status as the language in force says it; an unknown one as stored.
    readonly property string statusText: status === "finished" ? qsTr("finished", "a complaint's status")
                                         : status === "ongoing" ? qsTr("ongoing", "a complaint's status") : status
    required property string dateLine
    required property string idLine
    required property bool busy
    // Its status change or deletion waits in the outbox: the card shows the status as it will be,
    // marked, until it has gone.
    property bool waiting: false

    signal toggleClicked()
    signal deleteClicked()

    implicitHeight: row.implicitHeight + 24
    onClicked: toggleClicked()

    background: Rectangle {
        radius: AppTheme.radius.medium
        color: card.down ? Qt.lighter(AppTheme.darkTheme.surface, 1.3)
             : card.hovered ? Qt.lighter(AppTheme.darkTheme.surface, 1.15) : AppTheme.darkTheme.surface
        border.width: 1
        border.color: AppTheme.darkTheme.divider
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: AppTheme.space.medium
        spacing: AppTheme.space.medium

        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 40
            implicitHeight: 40
            radius: width / 2
            color: AppTheme.warning
            AppIcon {
                anchors.centerIn: parent
                name: "warning"
                size: 20
                color: AppTheme.textOn(AppTheme.warning)
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: AppTheme.space.tiny
            Label {
                Layout.fillWidth: true
                text: card.title
                horizontalAlignment: Text.AlignLeft
                color: AppTheme.textPrimary
                font.pixelSize: AppTheme.fontSize.bodyLarge
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            Label {
                Layout.fillWidth: true
                text: card.message
                horizontalAlignment: Text.AlignLeft
                color: AppTheme.textMuted
                font.pixelSize: AppTheme.fontSize.note
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Flow {
                Layout.fillWidth: true
                Layout.topMargin: AppTheme.space.tiny
                spacing: AppTheme.space.base
                InboxTag {
                    // One of the app's own types is drawn in the language in force; any other as stored.
                    text: qsTranslate("ComplaintForm", card.typeText)
                    tone: AppTheme.warning
                }
                InboxTag {
                    text: card.statusText
                    tone: card.finished ? AppTheme.success : AppTheme.darkTheme.error
                }
                Label {
                    visible: card.idLine !== ""
                    width: Math.min(implicitWidth, parent.width)
                    height: 22
                    verticalAlignment: Text.AlignVCenter
                    text: card.idLine
                    horizontalAlignment: Text.AlignLeft
                    color: AppTheme.darkTheme.textSecondary
                    font.pixelSize: AppTheme.fontSize.caption
                    elide: Text.ElideRight
                }
            }
            Label {
                Layout.fillWidth: true
                visible: card.dateLine !== ""
                text: card.dateLine
                horizontalAlignment: Text.AlignLeft
                color: AppTheme.darkTheme.textSecondary
                font.pixelSize: AppTheme.fontSize.caption
                elide: Text.ElideRight
            }
            WaitingMark {
                Layout.fillWidth: true
                visible: card.waiting
            }
        }
        ColumnLayout {
            Layout.alignment: Qt.AlignVCenter
            spacing: 0
            IconButton {
                enabled: !card.busy
                iconName: card.finished ? "refresh" : "check_circle"
                iconColor: card.finished ? AppTheme.warning : AppTheme.success
                description: qsTr("%1: %2", "a button: what it does to the complaint, then its title").arg(card.statusAction).arg(card.title)
                tooltip: card.statusAction
                onClicked: card.toggleClicked()
            }
            IconButton {
                enabled: !card.busy
                iconName: "delete"
                iconColor: AppTheme.darkTheme.error
                description: qsTr("Delete complaint %1", "%1 is the complaint's title").arg(card.title)
                tooltip: qsTr("Delete complaint")
                onClicked: card.deleteClicked()
            }
        }
    }

    Accessible.name: qsTr("%1, %2", "a complaint: its title, then its status").arg(title).arg(statusText)
    Accessible.description: waiting ? qsTranslate("WaitingMark", "%1, %2", "a card's description, then the note that it waits to be sent").arg(statusAction).arg(qsTranslate("WaitingMark", "Waiting to be sent")) : statusAction
}
