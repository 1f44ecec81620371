pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// A drop-down in the look of the app's fields: a rounded box with its label above the choice (or a
// hint while nothing is chosen). Named after its label for screen readers, its choices pressable
// through the accessibility tree; Space and Return open it, the arrow keys change the choice, and
// Escape closes the open list only (never the dialog around it). Choices are texts, or maps whose
// `textRole` names the text; with `iconRole` and `tintRole` each choice shows its icon in a tinted
// circle.
ComboBox {
    id: control

    property string label: ""
    // Shown while nothing is chosen (currentIndex -1).
    property string hint: ""
    property color fillColor: AppTheme.darkTheme.fieldFill
    property color borderColor: AppTheme.darkTheme.fieldBorder
    property color focusedBorderColor: AppTheme.accent
    property real radius: AppTheme.radius.medium
    property string iconRole: ""
    property string tintRole: ""
    // The context the choices' texts are translated in, when they are the app's own texts.
    property string translationContext: ""

    implicitHeight: 60
    // The style's insets would draw the box smaller than the fields around it.
    topInset: 0
    bottomInset: 0
    focusPolicy: Qt.StrongFocus
    font.pixelSize: AppTheme.fontSize.label

    background: Rectangle {
        radius: control.radius
        color: control.fillColor
        border.width: control.visualFocus || control.popup.visible ? 2 : 1
        border.color: control.visualFocus || control.popup.visible ? control.focusedBorderColor : control.borderColor
        FocusRing {
            showing: control.visualFocus
            cornerRadius: control.radius
        }
    }

    // The text is placed in the box itself: 12 from the start, and clear of the indicator at the end
    // (the indicator at the left and the text from the right when right to left).
    leftPadding: 0
    rightPadding: 0
    readonly property real endRoom: (indicator ? indicator.width + 12 : 0) + 8

    contentItem: Item {
        implicitHeight: 60
        Label {
            visible: control.label !== "" && control.currentIndex >= 0
            x: control.mirrored ? parent.width - width - 12 : 12
            width: Math.min(implicitWidth, parent.width - 12 - control.endRoom)
            y: 8
            text: control.label
            // Explicit, so that it mirrors: an English text starts at the right too when right to left.
            horizontalAlignment: Text.AlignLeft
            color: AppTheme.darkTheme.textSecondary
            font.pixelSize: AppTheme.fontSize.caption
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        Label {
            objectName: "comboText"
            x: control.mirrored ? control.endRoom : 12
            width: parent.width - 12 - control.endRoom
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: control.label !== "" && control.currentIndex >= 0 ? 8 : 0
            text: control.currentIndex >= 0 ? control.displayText
                                            : (control.hint !== "" ? control.hint : control.label)
            horizontalAlignment: Text.AlignLeft
            color: control.currentIndex >= 0 ? AppTheme.textPrimary : AppTheme.textHint
            font: control.font
            elide: Text.ElideRight
            Accessible.ignored: true
        }
    }

    indicator: AppIcon {
        objectName: "comboIndicator"
        x: control.mirrored ? 12 : control.width - width - 12
        y: (control.height - height) / 2
        name: "arrow_drop_down"
        color: AppTheme.darkTheme.textSecondary
    }

    delegate: ItemDelegate {
        id: choice
        required property int index
        required property var modelData
        width: ListView.view ? ListView.view.width : implicitWidth
        readonly property string sourceText: control.textRole !== "" ? String(modelData[control.textRole]) : String(modelData)
        text: control.translationContext !== "" ? qsTranslate(control.translationContext, sourceText) : sourceText
        highlighted: control.highlightedIndex === index
        font.pixelSize: AppTheme.fontSize.label
        contentItem: Row {
            spacing: AppTheme.space.medium
            Rectangle {
                visible: control.iconRole !== ""
                anchors.verticalCenter: parent.verticalCenter
                implicitWidth: 32
                implicitHeight: 32
                radius: width / 2
                color: control.tintRole !== "" ? AppTheme.tint(choice.modelData[control.tintRole], 0.2) : AppTheme.clear
                AppIcon {
                    anchors.centerIn: parent
                    name: control.iconRole !== "" ? choice.modelData[control.iconRole] : ""
                    size: 18
                    color: control.tintRole !== "" ? choice.modelData[control.tintRole] : AppTheme.textPrimary
                }
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: choice.text
                font: choice.font
                color: AppTheme.textPrimary
                Accessible.ignored: true
            }
        }
        Accessible.name: text
        Accessible.onPressAction: {
            control.currentIndex = index
            control.activated(index)
            control.popup.close()
        }
    }

    // However the list was opened (a tap, a screen reader's press), the box takes the keyboard, so
    // Escape (and back) reach the list before the dialog the box sits in.
    Connections {
        target: control.popup
        function onAboutToShow() { control.forceActiveFocus(Qt.PopupFocusReason) }
    }
    Keys.onEscapePressed: event => {
        event.accepted = popup.visible
        if (popup.visible)
            popup.close()
    }
    Keys.onBackPressed: event => {
        event.accepted = popup.visible
        if (popup.visible)
            popup.close()
    }
    Keys.onReturnPressed: popup.visible ? popup.close() : popup.open()
    Keys.onEnterPressed: popup.visible ? popup.close() : popup.open()

    Accessible.name: label !== "" ? label : hint
    Accessible.onPressAction: popup.visible ? popup.close() : popup.open()
    Accessible.description: currentIndex >= 0 ? displayText : hint
}
