pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// A modal dialog of the app: an icon, a title, a message and one full-width button that closes
// it. A tap outside closes it too.
AppPopup {
    id: dialog

    property string iconName: "info"
    property color iconColor: AppTheme.accent
    property string message: ""
    property string buttonText: qsTr("OK")
    property color buttonColor: AppTheme.accent
    property alias backgroundColor: dialog.surfaceColor
    property int titleSize: AppTheme.fontSize.headingLarge

    signal buttonClicked()

    padding: AppTheme.space.section

    // The title names the dialog for screen readers; it is drawn in the content, not in a header.
    header: null
    footer: null

    contentItem: ColumnLayout {
        spacing: AppTheme.space.medium
        AppIcon {
            Layout.alignment: Qt.AlignHCenter
            name: dialog.iconName
            size: 50
            color: dialog.iconColor
        }
        Label {
            Layout.fillWidth: true
            text: dialog.title
            color: AppTheme.textPrimary
            font.pixelSize: dialog.titleSize
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            visible: text !== ""
            text: dialog.message
            color: AppTheme.textMuted
            font.pixelSize: AppTheme.fontSize.label
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        AppButton {
            Layout.fillWidth: true
            Layout.topMargin: AppTheme.space.base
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
