pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// A contact's number in the accent colour, behind a phone icon; pressing it calls the number.
AppClickable {
    id: line
    focusRadius: AppTheme.radius.tag

    property string phone: ""

    signal called()

    text: phone
    padding: AppTheme.space.hair
    onClicked: called()
    Accessible.name: qsTr("Call %1", "%1 is a phone number").arg(phone)

    background: Item {
    }
    contentItem: RowLayout {
        spacing: AppTheme.space.small
        AppIcon {
            name: "phone"
            size: 15
            color: AppTheme.accent
        }
        Label {
            // A long number elides (the accessible name keeps it whole) rather than widening the row.
            Layout.fillWidth: true
            text: line.phone
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            color: AppTheme.accentText
            font.pixelSize: AppTheme.fontSize.body
            font.underline: line.hovered
            Accessible.ignored: true
        }
    }
}
