pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// A contact's number in the accent colour, behind a phone icon; pressing it calls the number.
AppClickable {
    id: line
    focusRadius: 6

    property string phone: ""

    signal called()

    text: phone
    padding: 2
    onClicked: called()
    Accessible.name: "Call " + phone

    background: Item {
    }
    contentItem: RowLayout {
        spacing: 6
        AppIcon {
            name: "phone"
            size: 15
            color: AppTheme.accent
        }
        Label {
            // A long number elides (the accessible name keeps it whole) rather than widening the row.
            Layout.fillWidth: true
            text: line.phone
            elide: Text.ElideRight
            color: AppTheme.accentText
            font.pixelSize: 14
            font.underline: line.hovered
            Accessible.ignored: true
        }
    }
}
