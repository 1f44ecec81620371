pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// An entry of the contacts tab's emergency dialog: a dark box edged in red, the emergency icon, the
// name and the number on a red pill; pressing it calls the number.
AppClickable {
    id: entry
    focusRadius: 12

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
        radius: 12
        color: entry.down ? AppTheme.emergencySurfacePressed : entry.hovered ? AppTheme.emergencySurfaceHover : AppTheme.emergencySurface
        border.color: AppTheme.darkTheme.error
        border.width: 1
    }
    contentItem: RowLayout {
        spacing: 12
        Rectangle {
            Layout.leftMargin: 10
            implicitWidth: 38
            implicitHeight: 38
            radius: 8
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
            font.pixelSize: 15
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        Label {
            Layout.rightMargin: 10
            text: entry.number
            color: AppTheme.textPrimary
            font.pixelSize: 15
            font.bold: true
            leftPadding: 14
            rightPadding: 14
            topPadding: 5
            bottomPadding: 5
            background: Rectangle {
                radius: height / 2
                color: AppTheme.darkTheme.error
            }
            Accessible.ignored: true
        }
    }
}
