pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// What the guide shows when it holds no item: a heading, a line of help and "Refresh".
Item {
    id: view

    property string heading: ""
    property string help: ""

    signal refresh()

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 400)
        spacing: AppTheme.space.roomy

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 110
            implicitHeight: 110
            radius: width / 2
            color: AppTheme.faintFill
            AppIcon {
                anchors.centerIn: parent
                name: "explore_off"
                size: 56
                color: AppTheme.darkTheme.textTertiary
            }
        }
        Label {
            Layout.fillWidth: true
            text: view.heading
            color: AppTheme.textPrimary
            font.pixelSize: AppTheme.fontSize.heading
            font.weight: Font.DemiBold
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        Label {
            Layout.fillWidth: true
            text: view.help
            color: AppTheme.darkTheme.textSecondary
            font.pixelSize: AppTheme.fontSize.body
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }
        AppButton {
            objectName: "emptyRefresh"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: AppTheme.space.small
            text: qsTr("Refresh")
            iconName: "refresh"
            color: AppTheme.accent
            onClicked: view.refresh()
        }
    }
}
