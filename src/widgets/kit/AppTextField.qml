pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// A filled text field with a label that moves above the text once there is some, an icon in front
// and an optional button at the end. Named after its label for screen readers.
FocusScope {
    id: root

    property alias text: input.text
    property string label: ""
    // A hint shown in the empty field while it has focus (the label then sits above it).
    property string placeholder: ""
    property int leadingGlyph: 0
    property string leadingIcon: ""
    property alias echoMode: input.echoMode
    property alias inputMethodHints: input.inputMethodHints
    property alias passwordCharacter: input.passwordCharacter
    property alias input: input
    property bool error: false
    property color fillColor: AppTheme.darkTheme.fieldFill
    property color borderColor: AppTheme.darkTheme.fieldBorder
    property color focusedBorderColor: AppTheme.darkTheme.fieldFocusedBorder
    property color textColor: AppTheme.textPrimary
    // Drawn at the end of the field (an IconButton, for instance).
    property alias trailing: trailingSlot.data

    signal accepted()
    signal textEdited()

    implicitWidth: 280
    implicitHeight: 60

    Rectangle {
        anchors.fill: parent
        radius: AppTheme.radius.medium
        color: root.fillColor
        border.width: root.error || input.activeFocus ? 2 : 1
        border.color: root.error ? AppTheme.darkTheme.error
                    : input.activeFocus ? root.focusedBorderColor : root.borderColor
        // The theme's focused border is as dark as the page; the ring says where typing goes.
        FocusRing {
            showing: input.activeFocus
            cornerRadius: AppTheme.radius.medium
        }
    }

    AppIcon {
        id: leading
        visible: root.leadingGlyph !== 0 || root.leadingIcon !== ""
        glyph: root.leadingGlyph
        name: root.leadingIcon
        color: AppTheme.darkTheme.textSecondary
        anchors.left: parent.left
        anchors.leftMargin: AppTheme.space.medium
        anchors.verticalCenter: parent.verticalCenter
    }

    Label {
        id: floatingLabel
        readonly property bool raised: input.activeFocus || input.length > 0
        text: root.label
        color: root.error ? AppTheme.darkTheme.error : AppTheme.darkTheme.textSecondary
        font.pixelSize: raised ? AppTheme.fontSize.caption : AppTheme.fontSize.label
        anchors.left: input.left
        y: raised ? 8 : (root.height - height) / 2
        // Qt gives a field in password mode no accessible name, so its label speaks for it.
        Accessible.ignored: input.echoMode !== TextInput.Password
    }

    TextField {
        id: input
        anchors.left: leading.visible ? leading.right : parent.left
        anchors.leftMargin: AppTheme.space.medium
        anchors.right: trailingSlot.left
        anchors.rightMargin: AppTheme.space.tiny
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        focus: true
        color: root.textColor
        font.pixelSize: AppTheme.fontSize.label
        leftPadding: 0
        rightPadding: 0
        // The whole height takes clicks; the text sits below the raised label.
        topPadding: AppTheme.space.section
        bottomPadding: AppTheme.space.base
        verticalAlignment: TextInput.AlignVCenter
        background: null
        selectByMouse: true
        placeholderText: floatingLabel.raised ? root.placeholder : ""
        placeholderTextColor: AppTheme.textHint
        onAccepted: root.accepted()
        onTextEdited: root.textEdited()
        Accessible.name: root.label
        Accessible.description: root.label
    }

    Row {
        id: trailingSlot
        anchors.right: parent.right
        anchors.rightMargin: AppTheme.space.tiny
        anchors.verticalCenter: parent.verticalCenter
    }
}
