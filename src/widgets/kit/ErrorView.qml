pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// What a screen shows when its load failed: a sad face in a faint red circle, "Something Went
// Wrong", what could not be loaded (`what`) and "Try Again" with a refresh icon.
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
        spacing: AppTheme.space.medium

        Rectangle {
            objectName: "errorIconCircle"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 96
            implicitHeight: 96
            radius: width / 2
            color: AppTheme.tint(AppTheme.darkTheme.error, 0.1)
            AppIcon {
                objectName: "errorIcon"
                anchors.centerIn: parent
                name: "sentiment_dissatisfied"
                size: 48
                color: AppTheme.darkTheme.error
            }
        }
        Label {
            Layout.fillWidth: true
            objectName: "errorHeading"
            text: qsTr("Something Went Wrong")
            color: AppTheme.textPrimary
            font.pixelSize: AppTheme.darkTheme.headlineLarge
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            visible: view.what !== ""
            text: view.what
            color: AppTheme.darkTheme.textSecondary
            font.pixelSize: AppTheme.fontSize.body
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            text: qsTr("Please check your connection and try again.")
            color: AppTheme.darkTheme.textTertiary
            font.pixelSize: AppTheme.fontSize.body
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        AppButton {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: AppTheme.space.base
            objectName: "tryAgainButton"
            text: qsTr("Try Again")
            iconName: "refresh"
            color: AppTheme.accent
            onClicked: view.retry()
        }
    }
}
