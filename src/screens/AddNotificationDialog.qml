pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// "Add Notification": title, message and type over the notifications screen's form.
FormDialog {
    id: dialog

    required property AddNotificationForm notificationForm

    form: notificationForm
    title: qsTr("Add Notification")
    acceptText: qsTr("Add", "button: adds the notification")
    rejectText: qsTr("Cancel", "button")
    radius: AppTheme.radius.card

    AppTextField {
        objectName: "notificationTitleField"
        Layout.fillWidth: true
        label: qsTr("Title", "a notification's title")
        leadingIcon: "title"
        text: dialog.notificationForm.title
        onTextChanged: dialog.notificationForm.title = text
        focus: true
    }
    AppTextField {
        objectName: "notificationMessageField"
        Layout.fillWidth: true
        label: qsTr("Message", "a notification's text")
        leadingIcon: "message"
        text: dialog.notificationForm.message
        onTextChanged: dialog.notificationForm.message = text
    }
    AppComboBox {
        objectName: "notificationTypeBox"
        Layout.fillWidth: true
        label: qsTr("Type", "a notification's kind")
        model: Array.from(dialog.notificationForm.types, type => qsTranslate("AddNotificationForm", type))
        currentIndex: dialog.notificationForm.typeIndex
        onActivated: index => dialog.notificationForm.typeIndex = index
    }
    Switch {
        id: later
        objectName: "sendAtSwitch"
        Layout.fillWidth: true
        text: qsTr("Send at a later time")
        checked: dialog.notificationForm.scheduled
        focusPolicy: Qt.StrongFocus
        onCheckedChanged: dialog.notificationForm.scheduled = checked
        Keys.onReturnPressed: toggle()
        Keys.onEnterPressed: toggle()
        Accessible.name: text
        FocusRing {
            showing: later.visualFocus
            cornerRadius: AppTheme.radius.small
        }
    }
    RowLayout {
        Layout.fillWidth: true
        visible: dialog.notificationForm.scheduled
        spacing: AppTheme.space.medium
        AppComboBox {
            objectName: "sendDayBox"
            Layout.fillWidth: true
            label: qsTr("Send on", "the congress day a notification is sent")
            model: dialog.notificationForm.sendDays
            currentIndex: dialog.notificationForm.sendDayIndex
            onActivated: index => dialog.notificationForm.sendDayIndex = index
        }
        AppTextField {
            objectName: "sendTimeField"
            Layout.preferredWidth: 130
            label: qsTr("Send at", "the time a notification is sent")
            placeholder: "13:50"
            text: dialog.notificationForm.sendTime
            onTextChanged: dialog.notificationForm.sendTime = text
        }
    }
    Label {
        Layout.fillWidth: true
        visible: dialog.notificationForm.scheduled
        text: qsTr("Congress time (Tunis). Devices show it from that moment.")
        color: AppTheme.darkTheme.textSecondary
        font.pixelSize: AppTheme.fontSize.caption
        wrapMode: Text.Wrap
    }
}
