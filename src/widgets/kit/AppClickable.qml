pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// What every custom clickable item of the app stands on (a chip, a row, a card, a tile): the ring
// while it has keyboard focus, Space, Return and Enter press it, and a screen reader's press does
// what a tap does. Named by `text` unless the item names itself. A chip that can be the chosen one
// sets `selectable`, and then reads as checked while `chosen`.
AbstractButton {
    id: control

    property real focusRadius: AppTheme.radius.medium
    property bool selectable: false
    property bool chosen: false

    hoverEnabled: true
    focusPolicy: Qt.StrongFocus

    FocusRing {
        showing: control.visualFocus
        cornerRadius: control.focusRadius
        z: 1
    }

    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.checkable: selectable
    Accessible.checked: selectable && chosen
    Accessible.onPressAction: control.clicked()
}
