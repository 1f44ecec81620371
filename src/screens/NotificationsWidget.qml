pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// The congress notifications, newest first. Organisers also post (the floating button) and delete
// them (a button on each card).
AppPage {
    id: page
    objectName: "notificationsWidget"

    // The role of the user who opened the screen.
    property string role: ""

    title: qsTr("Notifications")
    showBack: true
    screenState: s

    NotificationsWidgetState {
        id: s
        role: page.role
    }

    Component.onCompleted: s._fetchNotifications()

    topBarActions: [
        IconButton {
            objectName: "refreshButton"
            iconName: "refresh"
            iconColor: AppTheme.darkTheme.textSecondary
            description: qsTr("Refresh Notifications")
            tooltip: qsTr("Refresh Notifications")
            onClicked: s._refreshNotifications()
        }
    ]

    OfflineLine {
        id: offline
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: AppTheme.space.medium
        anchors.rightMargin: AppTheme.space.medium
        copy: s.offlineCopy
        contentShown: s.loadStatus === ScreenState.Ready
    }

    OutboxLine {
        id: waiting
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: offline.visible ? offline.bottom : parent.top
        anchors.leftMargin: AppTheme.space.medium
        anchors.rightMargin: AppTheme.space.medium
        outbox: s.outbox
    }

    ScreenBody {
        anchors.fill: parent
        anchors.topMargin: (offline.visible ? offline.height : 0) + (waiting.visible ? waiting.height : 0)
        screenState: s

        Label {
            anchors.centerIn: parent
            visible: s.notifications.count === 0
            text: qsTr("No notifications available")
            color: AppTheme.darkTheme.textSecondary
            font.pixelSize: AppTheme.fontSize.label
        }

        ListView {
            objectName: "notificationList"
            anchors.fill: parent
            visible: s.notifications.count > 0
            clip: true
            topMargin: AppTheme.space.small
            bottomMargin: s.isAdmin ? AppTheme.space.floatingButtonClearance : AppTheme.space.small
            model: s.notifications
            Accessible.role: Accessible.List
            Accessible.name: qsTr("Notifications")

            delegate: Item {
                id: slot
                required property int index
                required property string title
                required property string message
                required property int glyph
                required property bool deleting
                required property string scheduledLine
                required property bool waiting

                width: ListView.view.width
                implicitHeight: card.implicitHeight + 12

                NotificationCard {
                    id: card
                    x: 12
                    y: 6
                    width: parent.width - 24
                    title: slot.title
                    message: slot.message
                    glyph: slot.glyph
                    admin: s.isAdmin
                    deleting: slot.deleting
                    scheduledLine: slot.scheduledLine
                    waiting: slot.waiting
                    onDeleteClicked: s._deleteNotification(slot.index)
                }
            }
        }
    }

    FloatingButton {
        objectName: "addNotificationButton"
        visible: s.isAdmin
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: AppTheme.space.large
        iconName: "add"
        text: qsTr("Add Notification")
        onClicked: s._addNotification()
    }

    AddNotificationDialog {
        notificationForm: s.addForm
    }
}
