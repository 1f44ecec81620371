pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// What a screen shows when its load failed. `what` names what could not be loaded.
Item {
    id: view

    property string what: ""

    signal retry()

    implicitWidth: column.implicitWidth + 48
    implicitHeight: column.implicitHeight + 48

    ColumnLayout {
        id: column
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 360)
        spacing: 12

        AppIcon {
            Layout.alignment: Qt.AlignHCenter
            name: "error_outline"
            size: 56
            color: AppTheme.accent
        }
        Label {
            Layout.fillWidth: true
            text: qsTr("Something Went Wrong")
            color: "white"
            font.pixelSize: 20
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            visible: view.what !== ""
            text: view.what
            color: AppTheme.darkTheme.textSecondary
            font.pixelSize: 14
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            text: qsTr("Please check your connection and try again.")
            color: AppTheme.darkTheme.textTertiary
            font.pixelSize: 14
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        AppButton {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            text: qsTr("Try Again")
            color: AppTheme.accent
            onClicked: view.retry()
        }
    }
}
