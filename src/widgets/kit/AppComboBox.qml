pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// A drop-down in the look of the app's fields: a rounded box with its label above the choice (or a
// hint while nothing is chosen). Named after its label for screen readers, its choices pressable
// through the accessibility tree; Space and Return open it, the arrow keys change the choice.
ComboBox {
    id: control

    property string label: ""
    // Shown while nothing is chosen (currentIndex -1).
    property string hint: ""
    property color fillColor: AppTheme.darkTheme.fieldFill
    property color borderColor: AppTheme.darkTheme.fieldBorder
    property color focusedBorderColor: AppTheme.accent
    property real radius: 12

    implicitHeight: 60
    // The style's insets would draw the box smaller than the fields around it.
    topInset: 0
    bottomInset: 0
    focusPolicy: Qt.StrongFocus
    font.pixelSize: 16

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
            font.pixelSize: 12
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
            color: control.currentIndex >= 0 ? "white" : Qt.rgba(1, 1, 1, 0.5)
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
        text: String(modelData)
        highlighted: control.highlightedIndex === index
        font.pixelSize: 16
        Accessible.name: text
        Accessible.onPressAction: {
            control.currentIndex = index
            control.activated(index)
            control.popup.close()
        }
    }

    Keys.onReturnPressed: popup.visible ? popup.close() : popup.open()
    Keys.onEnterPressed: popup.visible ? popup.close() : popup.open()

    Accessible.name: label !== "" ? label : hint
    Accessible.onPressAction: popup.visible ? popup.close() : popup.open()
    Accessible.description: currentIndex >= 0 ? displayText : hint
}
