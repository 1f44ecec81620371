pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// One feedback in the Inbox: the message (its first two lines), when and from whom, and a delete
// button. A tap or Return on the card opens the whole text.
AppClickable {
    id: card

    required property string message
    required property string dateLine
    required property string idLine
    required property bool busy
    // Its deletion waits in the outbox: the card stays, marked, until it has gone.
    property bool waiting: false

    signal deleteClicked()
    signal opened()

    implicitHeight: row.implicitHeight + 24
    onClicked: opened()
    Accessible.name: message
    Accessible.description: {
        let text = dateLine + (dateLine !== "" && idLine !== "" ? ", " : "") + idLine
        if (waiting)
            text = text !== "" ? qsTranslate("WaitingMark", "%1, %2", "a card's description, then the note that it waits to be sent").arg(text).arg(qsTranslate("WaitingMark", "Waiting to be sent")) : qsTranslate("WaitingMark", "Waiting to be sent")
        return text
    }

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
            color: AppTheme.accent
            AppIcon {
                anchors.centerIn: parent
                name: "feedback"
                size: 20
                color: AppTheme.textOn(AppTheme.accent)
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: AppTheme.space.tiny
            Label {
                Layout.fillWidth: true
                text: card.message
                horizontalAlignment: Text.AlignLeft
                color: AppTheme.textPrimary
                font.pixelSize: AppTheme.fontSize.bodyLarge
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            Label {
                Layout.fillWidth: true
                visible: card.dateLine !== ""
                text: card.dateLine
                horizontalAlignment: Text.AlignLeft
                color: AppTheme.darkTheme.textSecondary
                font.pixelSize: AppTheme.fontSize.caption
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            Label {
                Layout.fillWidth: true
                visible: card.idLine !== ""
                text: card.idLine
                horizontalAlignment: Text.AlignLeft
                color: AppTheme.darkTheme.textSecondary
                font.pixelSize: AppTheme.fontSize.caption
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            WaitingMark {
                Layout.fillWidth: true
                visible: card.waiting
            }
        }
        IconButton {
            enabled: !card.busy
            iconName: "delete"
            iconColor: AppTheme.darkTheme.error
            description: qsTr("Delete feedback %1", "%1 is the feedback's text").arg(card.message)
            tooltip: qsTr("Delete feedback")
            onClicked: card.deleteClicked()
        }
    }
}
