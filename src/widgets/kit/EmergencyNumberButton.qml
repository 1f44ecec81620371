pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// An entry of the contacts tab's emergency dialog: a dark box edged in red, the emergency icon, the
// name and the number on a red pill; pressing it calls the number.
AppClickable {
    id: entry
    focusRadius: AppTheme.radius.medium

    property string name: ""
    property string number: ""

    signal tapped()

    objectName: "emergencyNumber" + number
    text: name
    implicitHeight: 60
    onClicked: tapped()
    Accessible.name: name.trim() + " " + number
    Accessible.description: qsTr("Call")

    background: Rectangle {
        radius: AppTheme.radius.medium
        color: entry.down ? AppTheme.emergencySurfacePressed : entry.hovered ? AppTheme.emergencySurfaceHover : AppTheme.emergencySurface
        border.color: AppTheme.darkTheme.error
        border.width: 1
    }
    contentItem: RowLayout {
        spacing: AppTheme.space.medium
        Rectangle {
            Layout.leftMargin: AppTheme.space.snug
            implicitWidth: 38
            implicitHeight: 38
            radius: AppTheme.radius.small
            color: Qt.alpha(AppTheme.darkTheme.error, 0.2)
            AppIcon {
                anchors.centerIn: parent
                name: "emergency"
                size: 20
                color: AppTheme.darkTheme.error
            }
        }
        Label {
            Layout.fillWidth: true
            text: entry.name
            color: AppTheme.textPrimary
            font.pixelSize: AppTheme.fontSize.bodyLarge
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        Label {
            Layout.rightMargin: AppTheme.space.snug
            text: entry.number
            color: AppTheme.textPrimary
            font.pixelSize: AppTheme.fontSize.bodyLarge
            font.bold: true
            leftPadding: AppTheme.space.roomy
            rightPadding: AppTheme.space.roomy
            topPadding: AppTheme.space.pill
            bottomPadding: AppTheme.space.pill
            background: Rectangle {
                radius: height / 2
                color: AppTheme.darkTheme.error
            }
            Accessible.ignored: true
        }
    }
}
