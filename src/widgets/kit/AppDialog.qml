pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Controls as Controls
import QtQuick.Layouts
import Talvor

// A modal dialog of the app: an icon, a title, a message and one full-width button that closes
// it. A tap outside closes it too.
Dialog {
    id: dialog

    property string iconName: "info"
    property color iconColor: AppTheme.accent
    property string message: ""
    property string buttonText: qsTr("OK")
    property color buttonColor: AppTheme.accent
    property color backgroundColor: AppTheme.darkTheme.surface
    property int titleSize: 22

    signal buttonClicked()

    modal: true
    focus: true
    closePolicy: settling ? Popup.CloseOnEscape : (Popup.CloseOnPressOutside | Popup.CloseOnEscape)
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
    // Centred in the item it was made in (the window's overlay host).
    width: Math.min(parent ? parent.width - 48 : 340, 360)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? (parent.height - height) / 2 : 0
    padding: 24

    // The title names the dialog for screen readers; it is drawn in the content, not in a header.
    header: null
    footer: null

    // A dark dim: the style's own is a light grey that washes the screen out.
    Controls.Overlay.modal: Rectangle { color: Qt.rgba(0, 0, 0, 0.6) }

    background: Rectangle {
        color: dialog.backgroundColor
        radius: AppTheme.darkTheme.dialogRadius
    }

    contentItem: ColumnLayout {
        spacing: 12
        AppIcon {
            Layout.alignment: Qt.AlignHCenter
            name: dialog.iconName
            size: 50
            color: dialog.iconColor
        }
        Label {
            Layout.fillWidth: true
            text: dialog.title
            color: "white"
            font.pixelSize: dialog.titleSize
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            visible: text !== ""
            text: dialog.message
            color: Qt.rgba(1, 1, 1, 0.7)
            font.pixelSize: 16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        AppButton {
            Layout.fillWidth: true
            Layout.topMargin: 8
            text: dialog.buttonText
            color: dialog.buttonColor
            weight: Font.Bold
            focus: true
            onClicked: {
                dialog.buttonClicked()
                dialog.close()
            }
        }
    }
}
