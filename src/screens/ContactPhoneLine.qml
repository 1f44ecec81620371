pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// A contact's number in the accent colour, behind a phone icon; pressing it calls the number.
AbstractButton {
    id: line

    property string phone: ""

    signal called()

    text: phone
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus
    padding: 2
    onClicked: called()
    Keys.onReturnPressed: called()
    Keys.onEnterPressed: called()
    Accessible.role: Accessible.Button
    Accessible.name: "Call " + phone
    Accessible.onPressAction: called()

    background: Item {
        FocusRing {
            showing: line.visualFocus
            cornerRadius: 6
            gap: 1
        }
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
