pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// A multi-line text field of `lines` lines in the look of the app's fields: filled, the hint in
// half-white while empty, the outline in the accent colour while typing. Its text scrolls past its
// height. Named after its label (or hint) for screen readers; Tab leaves it.
FocusScope {
    id: root

    property alias text: area.text
    property string label: ""
    property string hint: ""
    property int lines: 2
    property real radius: AppTheme.radius.medium
    property color fillColor: AppTheme.darkTheme.fieldFill
    property color borderColor: AppTheme.darkTheme.fieldBorder
    property color focusedBorderColor: AppTheme.accent
    property alias area: area

    signal textEdited()

    implicitWidth: 280
    implicitHeight: Math.ceil(area.font.pixelSize * 1.45 * lines) + 28 + (label !== "" ? 18 : 0)

    Rectangle {
        anchors.fill: parent
        radius: root.radius
        color: root.fillColor
        border.width: area.activeFocus ? 2 : 1
        border.color: area.activeFocus ? root.focusedBorderColor : root.borderColor
        FocusRing {
            showing: area.activeFocus
            cornerRadius: root.radius
        }
    }
    Label {
        id: caption
        visible: root.label !== ""
        x: LayoutMirroring.enabled ? parent.width - width - 12 : 12
        y: 8
        text: root.label
        color: AppTheme.darkTheme.textSecondary
        font.pixelSize: AppTheme.fontSize.caption
        Accessible.ignored: true
    }

    ScrollView {
        id: scroller
        anchors.fill: parent
        anchors.topMargin: caption.visible ? AppTheme.space.captionClearance : AppTheme.space.small
        anchors.bottomMargin: AppTheme.space.small
        anchors.leftMargin: AppTheme.space.tiny
        anchors.rightMargin: AppTheme.space.tiny
        clip: true
        // The text wraps: it only ever scrolls down.
        contentWidth: availableWidth
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff

        TextArea {
            id: area
            focus: true
            width: scroller.availableWidth
            color: AppTheme.textPrimary
            font.pixelSize: AppTheme.fontSize.label
            wrapMode: TextEdit.Wrap
            // The hint is drawn below, wrapped: the style's own is one line, cut off in a narrow dialog.
            placeholderText: ""
            selectByMouse: true
            background: null
            leftPadding: AppTheme.space.base
            rightPadding: AppTheme.space.base
            topPadding: AppTheme.space.base
            bottomPadding: AppTheme.space.base
            // Tab moves on, as in every other field; a new line is Return.
            KeyNavigation.priority: KeyNavigation.BeforeItem
            Keys.onTabPressed: event => { area.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason); event.accepted = true }
            Keys.onBacktabPressed: event => { area.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason); event.accepted = true }
            onTextChanged: root.textEdited()
            Accessible.name: root.label !== "" ? root.label : root.hint
            Accessible.description: root.hint

            Label {
                objectName: "hint"
                visible: area.length === 0 && area.preeditText === ""
                x: area.leftPadding
                y: area.topPadding
                width: area.width - area.leftPadding - area.rightPadding
                text: root.hint
                color: AppTheme.textHint
                font: area.font
                wrapMode: Text.Wrap
                Accessible.ignored: true
            }
        }
    }
}
