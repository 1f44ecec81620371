pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls as Controls
import QtQuick.Layouts
import Talvor as App

// A question with two answers ("Cancel" / "Delete", "Close" / "Try Again", ...), side by side.
// Tells how it was closed through `answered`; a tap outside, Escape and back dismiss it when
// `dismissable`.
Dialog {
    id: dialog

    property string iconName: ""
    property color iconColor: App.AppTheme.accent
    property string text: ""
    property string acceptText: qsTr("Delete", "button")
    property color acceptColor: App.AppTheme.darkTheme.error
    property string acceptIcon: ""
    property string rejectText: qsTr("Cancel", "button")
    property color rejectTextColor: App.AppTheme.darkTheme.textSecondary
    property bool dismissable: true
    property real cornerRadius: App.AppTheme.darkTheme.dialogRadius
    property int answer: App.Overlay.Dismissed

    signal answered(int answer)

    modal: true
    focus: true
    closePolicy: !dismissable ? Popup.NoAutoClose
                 : settling ? Popup.CloseOnEscape : (Popup.CloseOnPressOutside | Popup.CloseOnEscape)
    // A press within a double click's time of the opening is the tail of a double click (on the
    // action that opened this, or on the one whose failure it reports): it does not dismiss the
    // dialog, whose scrim still keeps it from what lies behind.
    property bool settling: false
    // The platform's double-click time (the hints object is typed QObject to the linter).
    readonly property var styleHints: Qt.styleHints
    Timer {
        id: settle
        interval: dialog.styleHints.mouseDoubleClickInterval
        onTriggered: dialog.settling = false
    }
    onAboutToShow: {
        settling = true
        settle.restart()
    }
    width: Math.min(parent ? parent.width - 48 : 340, 380)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    padding: 24
    header: null
    footer: null

    Controls.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.6) }

    background: Rectangle {
        color: App.AppTheme.darkTheme.surface
        radius: dialog.cornerRadius
    }

    function finish(how) {
        answer = how
        close()
    }
    onClosed: answered(answer)

    contentItem: ColumnLayout {
        spacing: 12
        Rectangle {
            visible: dialog.iconName !== ""
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 72
            implicitHeight: 72
            radius: 36
            color: Qt.rgba(dialog.iconColor.r, dialog.iconColor.g, dialog.iconColor.b, 0.15)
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
            color: "white"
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
            font.pixelSize: 15
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 8
            spacing: 12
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
