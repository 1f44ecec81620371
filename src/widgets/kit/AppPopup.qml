pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls as Controls
import Talvor

// What every dialog of the app stands on: a modal surface with the theme's radius over the dark
// scrim, centred in the item it was made in and never taller than it. A tap outside, Escape and back
// close it while `dismissable`; a tap outside stops closing it once `holdsInput` (a field holds
// typed text), so a stray tap never loses what was typed. It opens with keyboard focus in its first
// field (a text field or a drop-down; without fields the control the dialog gives focus keeps it),
// and keeps every kind of input, screen readers' included, from reaching what lies behind it.
Dialog {
    id: popup

    property bool dismissable: true
    property bool holdsInput: false
    property color surfaceColor: AppTheme.darkTheme.surface
    property real cornerRadius: AppTheme.darkTheme.dialogRadius
    property real maximumWidth: 360
    // The least room left between the surface and the edges of the item it is centred in.
    property real sideMargin: AppTheme.space.section
    property real verticalMargin: AppTheme.space.large

    modal: true
    focus: true
    closePolicy: !dismissable ? Popup.NoAutoClose
               : holdsInput || settling ? Popup.CloseOnEscape
               : Popup.CloseOnPressOutside | Popup.CloseOnEscape
    // A press within a double click's time of the opening is the tail of a double click (on the
    // action that opened this, or on the one whose failure it reports): it does not dismiss the
    // dialog, whose scrim still keeps it from what lies behind.
    property bool settling: false
    // The platform's double-click time (the hints object is typed QObject to the linter).
    readonly property var styleHints: Qt.styleHints
    Timer {
        id: settle
        interval: popup.styleHints.mouseDoubleClickInterval
        onTriggered: popup.settling = false
    }
    width: Math.min(parent ? parent.width - 2 * sideMargin : maximumWidth, maximumWidth)
    height: Math.min(implicitHeight, parent ? parent.height - 2 * verticalMargin : implicitHeight)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? Math.max(verticalMargin, (parent.height - height) / 2) : 0

    Controls.Overlay.modal: Rectangle { color: AppTheme.scrim }

    background: Rectangle {
        color: popup.surfaceColor
        radius: popup.cornerRadius
    }

    // The dialog's first field in reading order (a text field or a drop-down), or null.
    function firstField(): Item {
        const items = []
        const visit = function (item) {
            if (!item || !item.visible || !item.enabled)
                return
            if (item.activeFocusOnTab)
                items.push(item)
            for (let i = 0; i < item.children.length; ++i)
                visit(item.children[i])
        }
        visit(popup.header)
        visit(popup.contentItem)
        visit(popup.footer)
        return items.find(i => i instanceof TextInput || i instanceof TextEdit || i instanceof ComboBox) ?? null
    }
    // The focus moves when the dialog starts to show, not when its opening animation ends, so keys
    // typed at once land in the field rather than on the popup.
    function focusFirstField() {
        const first = firstField()
        if (first && !first.activeFocus)
            first.forceActiveFocus(Qt.TabFocusReason)
    }
    onOpened: focusFirstField()

    // Screen readers reach items by the accessibility tree, past the scrim: while a modal popup is
    // open, the window's content takes no input of theirs either. A popup on its way out (its exit
    // transition) no longer holds anything back.
    onAboutToShow: {
        settling = true
        settle.restart()
        ModalGuard.enter(popup)
    }
    onVisibleChanged: if (visible) focusFirstField()
    onAboutToHide: ModalGuard.leave(popup)
    onClosed: ModalGuard.leave(popup)
    Component.onDestruction: ModalGuard.leave(popup)
}
