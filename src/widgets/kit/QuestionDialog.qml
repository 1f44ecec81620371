pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor as App

// A question with two answers ("Cancel" / "Delete", "Close" / "Try Again", ...), side by side.
// Tells how it was closed through `answered`; a tap outside, Escape and back dismiss it when
// `dismissable`.
App.AppPopup {
    id: dialog

    property string iconName: ""
    property color iconColor: App.AppTheme.accent
    property string text: ""
    property string acceptText: qsTr("Delete", "button")
    property color acceptColor: App.AppTheme.darkTheme.error
    property string acceptIcon: ""
    property string rejectText: qsTr("Cancel", "button")
    property color rejectTextColor: App.AppTheme.darkTheme.textSecondary
    property int answer: App.Overlay.Dismissed

    signal answered(int answer)

    maximumWidth: 380
    padding: App.AppTheme.space.section
    header: null
    footer: null

    function finish(how) {
        answer = how
        close()
    }
    onClosed: answered(answer)

    contentItem: ColumnLayout {
        spacing: App.AppTheme.space.medium
        Rectangle {
            visible: dialog.iconName !== ""
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 72
            implicitHeight: 72
            radius: width / 2
            color: App.AppTheme.tint(dialog.iconColor, 0.15)
            App.AppIcon {
                anchors.centerIn: parent
                name: dialog.iconName
                size: 40
                color: dialog.iconColor
            }
        }
        Label {
            Layout.fillWidth: true
            text: dialog.title
            color: App.AppTheme.textPrimary
            font.pixelSize: App.AppTheme.darkTheme.dialogTitleSize
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            visible: text !== ""
            text: dialog.text
            color: App.AppTheme.darkTheme.textSecondary
            font.pixelSize: App.AppTheme.fontSize.bodyLarge
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: App.AppTheme.space.base
            spacing: App.AppTheme.space.medium
            App.AppButton {
                objectName: "rejectButton"
                Layout.fillWidth: true
                text: dialog.rejectText
                color: App.AppTheme.darkTheme.fieldFill
                textColor: dialog.rejectTextColor
                onClicked: dialog.finish(App.Overlay.Rejected)
            }
            App.AppButton {
                objectName: "acceptButton"
                Layout.fillWidth: true
                text: dialog.acceptText
                iconName: dialog.acceptIcon
                color: dialog.acceptColor
                weight: Font.Bold
                focus: true
                onClicked: dialog.finish(App.Overlay.Accepted)
            }
        }
    }
}
