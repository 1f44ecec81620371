pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// "2 waiting to be sent" with "Send now", on the screen that made writes the spreadsheet has not
// taken yet. It takes no room when nothing waits.
RowLayout {
    id: line

    required property OutboxCount outbox

    visible: outbox.count > 0
    spacing: AppTheme.space.base

    AppIcon {
        name: "schedule_send"
        size: 18
        color: AppTheme.accent
    }
    Label {
        objectName: "outboxLine"
        Layout.fillWidth: true
        text: line.outbox.line
        color: AppTheme.darkTheme.textSecondary
        font.pixelSize: AppTheme.fontSize.note
        elide: Text.ElideRight
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    TextLink {
        objectName: "outboxSendNow"
        text: line.outbox.sending ? qsTr("Sending…") : qsTr("Send now")
        enabled: !line.outbox.sending
        color: AppTheme.darkTheme.textSecondary
        pixelSize: AppTheme.fontSize.note
        onClicked: line.outbox._sendNow()
    }
}
