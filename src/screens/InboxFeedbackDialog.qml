pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls as Controls
import QtQuick.Layouts
import Talvor

// A feedback read whole: its text (scrolling when long), when it came and from whom, and "Close".
// Opens while `feedback` holds one; Escape, a tap outside and "Close" close it.
AppPopup {
    id: dialog

    property var feedback: ({})
    readonly property bool holding: feedback !== undefined && feedback.message !== undefined

    onHoldingChanged: holding ? open() : close()

    parent: Controls.Overlay.overlay
    title: "Feedback"
    maximumWidth: 560
    sideMargin: 16
    verticalMargin: 48
    padding: 20
    header: null
    footer: null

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
