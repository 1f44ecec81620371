pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// What every custom clickable item of the app stands on (a chip, a row, a card, a tile): the ring
// while it has keyboard focus, Space, Return and Enter press it, and a screen reader's press does
// what a tap does. Named by `text` unless the item names itself. A chip that can be the chosen one
// sets `selectable`, and then reads as checked while `chosen`.
// An item that leads somewhere only sometimes (a detail line without an action) sets `tappable`
// false: it then takes no focus, ignores keys and a screen reader's press, and reads as
// `inertRole`. The ring goes round `focusFrame` (the whole item unless only a part of it is drawn
// as the thing to press), `focusGap` outside it.
AbstractButton {
    id: control

    property real focusRadius: AppTheme.radius.medium
    property real focusGap: 3
    property Item focusFrame: control
    property bool selectable: false
    property bool chosen: false
    property bool tappable: true
    property int inertRole: Accessible.StaticText

    hoverEnabled: tappable
    focusPolicy: tappable ? Qt.StrongFocus : Qt.NoFocus

    FocusRing {
        parent: control.focusFrame
        showing: control.visualFocus
        cornerRadius: control.focusRadius
        gap: control.focusGap
        z: 1
    }

    Keys.onReturnPressed: if (tappable) control.clicked()
    Keys.onEnterPressed: if (tappable) control.clicked()
    Accessible.name: text
    Accessible.focusable: tappable
    Accessible.checkable: selectable
    Accessible.checked: selectable && chosen
    Accessible.onPressAction: if (tappable) control.clicked()

    // Qt gives every button the Button role when accessibility starts (at its creation or when a
    // screen reader arrives later), over whatever was bound: the role is set here, and set again
    // whenever Qt changes it.
    readonly property int _role: tappable ? Accessible.Button : inertRole
    on_RoleChanged: Accessible.role = _role
    Accessible.onRoleChanged: if (Accessible.role !== _role) Accessible.role = _role
    Component.onCompleted: Accessible.role = _role
}
