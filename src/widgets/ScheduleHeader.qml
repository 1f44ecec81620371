pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// The schedule's header row: the congress logo, the games corner, the guide and the notification
// bell with the count of notifications this device has not seen yet.
RowLayout {
    id: header

    property int unreadCount: 0
    property bool bellBusy: false

    signal gamesClicked()
    signal guideClicked()
    signal bellClicked()

    spacing: 0

    Image {
        Layout.preferredWidth: 200
        Layout.preferredHeight: 48
        Layout.maximumWidth: Math.max(80, header.width - 3 * 48 - 8)
        source: "qrc:/assets/logo_horizontal.png"
        sourceSize.width: 400
        sourceSize.height: 96
        fillMode: Image.PreserveAspectFit
        horizontalAlignment: Image.AlignLeft
        Accessible.role: Accessible.Graphic
        Accessible.name: "TALVOR 2025"
    }
    Item { Layout.fillWidth: true }
    IconButton {
        objectName: "gamesButton"
        implicitWidth: 48
        iconName: "sports_esports"
        iconColor: AppTheme.darkTheme.textSecondary
        description: qsTr("Games")
        tooltip: qsTr("Games")
        onClicked: header.gamesClicked()
    }
    IconButton {
        objectName: "guideButton"
        implicitWidth: 48
        iconName: "info_outline"
        iconColor: AppTheme.darkTheme.textSecondary
        description: qsTr("Tunisia Guide")
        tooltip: qsTr("Tunisia Guide")
        onClicked: header.guideClicked()
    }
    Item { implicitWidth: 8 }
    IconButton {
        id: bell
        objectName: "bellButton"
        implicitWidth: 48
        glyph: Glyph.Bell
        iconColor: AppTheme.darkTheme.textSecondary
        description: qsTr("Notifications")
        tooltip: qsTr("Notifications")
        enabled: !header.bellBusy
        Accessible.description: header.unreadCount > 0 ? qsTr("%n unread", "", header.unreadCount) : qsTr("no unread notifications")
        onClicked: header.bellClicked()

        Rectangle {
            objectName: "unreadBadge"
            visible: header.unreadCount > 0
            // Over the bell's top right corner.
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.topMargin: AppTheme.space.small
            anchors.rightMargin: AppTheme.space.small
            width: Math.max(18, count.implicitWidth + 8)
            height: Math.max(18, count.implicitHeight + 8)
            radius: height / 2
            color: AppTheme.accent
            Label {
                id: count
                anchors.centerIn: parent
                text: String(header.unreadCount)
                color: AppTheme.textOn(AppTheme.accent)
                font.pixelSize: AppTheme.fontSize.caption
                font.bold: true
                Accessible.ignored: true
            }
        }
    }
}
