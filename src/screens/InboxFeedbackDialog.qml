pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls as Controls
import QtQuick.Layouts
import Talvor

// A feedback read whole: its text (scrolling when long), when it came and from whom, and "Close".
// Opens while `feedback` holds one; Escape, a tap outside and "Close" close it.
Dialog {
    id: dialog

    property var feedback: ({})
    readonly property bool holding: feedback !== undefined && feedback.message !== undefined

    onHoldingChanged: holding ? open() : close()

    parent: Controls.Overlay.overlay
    modal: true
    focus: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    title: "Feedback"
    width: parent ? Math.min(parent.width - 32, 560) : 360
    height: Math.min(implicitHeight, parent ? parent.height - 96 : 600)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    padding: 20
    header: null
    footer: null

    Controls.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.6) }
    background: Rectangle {
        color: AppTheme.darkTheme.surface
        radius: AppTheme.darkTheme.dialogRadius
    }

    contentItem: ColumnLayout {
        spacing: 12
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            AppIcon {
                name: "feedback"
                size: 24
                color: AppTheme.accent
            }
            Label {
                Layout.fillWidth: true
                text: dialog.title
                color: AppTheme.darkTheme.textPrimary
                font.pixelSize: AppTheme.darkTheme.dialogTitleSize
                font.bold: true
                Accessible.role: Accessible.Heading
            }
        }
        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: Math.min(contentHeight, 520)
            contentHeight: contentItem.childrenRect.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            Label {
                objectName: "feedbackText"
                width: parent.width - 8
                text: dialog.holding ? dialog.feedback.message : ""
                color: AppTheme.darkTheme.textPrimary
                font.pixelSize: 16
                wrapMode: Text.Wrap
            }
        }
        Label {
            Layout.fillWidth: true
            visible: text !== ""
            text: dialog.holding ? dialog.feedback.dateLine : ""
            color: AppTheme.darkTheme.textSecondary
            font.pixelSize: 13
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            visible: text !== ""
            text: dialog.holding ? dialog.feedback.idLine : ""
            color: AppTheme.darkTheme.textSecondary
            font.pixelSize: 13
            wrapMode: Text.Wrap
        }
        AppButton {
            Layout.fillWidth: true
            Layout.topMargin: 4
            text: "Close"
            color: AppTheme.accent
            focus: true
            onClicked: dialog.close()
        }
    }
}
