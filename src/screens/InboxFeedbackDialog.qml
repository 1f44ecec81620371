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
    title: qsTr("Feedback", "a participant's message to the organisers")
    maximumWidth: 560
    sideMargin: AppTheme.space.large
    verticalMargin: AppTheme.space.block
    padding: AppTheme.space.xlarge
    header: null
    footer: null

    contentItem: ColumnLayout {
        spacing: AppTheme.space.medium
        RowLayout {
            Layout.fillWidth: true
            spacing: AppTheme.space.snug
            AppIcon {
                name: "feedback"
                size: 24
                color: AppTheme.accent
            }
            Label {
                Layout.fillWidth: true
                text: dialog.title
                horizontalAlignment: Text.AlignLeft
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
                horizontalAlignment: Text.AlignLeft
                color: AppTheme.darkTheme.textPrimary
                font.pixelSize: AppTheme.fontSize.label
                wrapMode: Text.Wrap
            }
        }
        Label {
            Layout.fillWidth: true
            visible: text !== ""
            text: dialog.holding ? dialog.feedback.dateLine : ""
            horizontalAlignment: Text.AlignLeft
            color: AppTheme.darkTheme.textSecondary
            font.pixelSize: AppTheme.fontSize.note
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            visible: text !== ""
            text: dialog.holding ? dialog.feedback.idLine : ""
            horizontalAlignment: Text.AlignLeft
            color: AppTheme.darkTheme.textSecondary
            font.pixelSize: AppTheme.fontSize.note
            wrapMode: Text.Wrap
        }
        AppButton {
            Layout.fillWidth: true
            Layout.topMargin: AppTheme.space.tiny
            text: qsTr("Close", "button: closes the dialog")
            color: AppTheme.accent
            focus: true
            onClicked: dialog.close()
        }
    }
}
