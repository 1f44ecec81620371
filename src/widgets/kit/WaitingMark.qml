pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// The quiet mark of a card whose change or deletion is kept on the device until it can be sent: a
// clock and "Waiting to be sent" in the theme's secondary text. It takes no room on other cards; the
// card says `text` as part of its description, so the mark itself is not read twice.
RowLayout {
    id: mark

    //: The quiet mark of a card whose change or deletion is kept on the device until it can be sent.
    // A card whose name carries it says qsTranslate("WaitingMark", "Waiting to be sent") too.
    readonly property string text: qsTranslate("WaitingMark", "Waiting to be sent")
    property real pixelSize: AppTheme.fontSize.caption
    // Read as a line of its own, for a card that has no name of its own to carry it.
    property bool readAloud: false

    spacing: AppTheme.space.tiny

    AppIcon {
        name: "schedule_send"
        size: mark.pixelSize + 2
        color: AppTheme.darkTheme.textSecondary
    }
    Label {
        objectName: "waitingMark"
        Layout.fillWidth: true
        text: mark.text
        color: AppTheme.darkTheme.textSecondary
        font.pixelSize: mark.pixelSize
        elide: Text.ElideRight
        Accessible.ignored: !mark.readAloud
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
