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
    title: "Add Notification"
    acceptText: "Add"
    rejectText: "Cancel"
    radius: 16

    AppTextField {
        objectName: "notificationTitleField"
        Layout.fillWidth: true
        label: "Title"
        leadingIcon: "title"
        text: dialog.notificationForm.title
        onTextChanged: dialog.notificationForm.title = text
        focus: true
    }
    AppTextField {
        objectName: "notificationMessageField"
        Layout.fillWidth: true
        label: "Message"
        leadingIcon: "message"
        text: dialog.notificationForm.message
        onTextChanged: dialog.notificationForm.message = text
    }
    AppComboBox {
        objectName: "notificationTypeBox"
        Layout.fillWidth: true
        label: "Type"
        model: dialog.notificationForm.types
        currentIndex: dialog.notificationForm.typeIndex
        onActivated: index => dialog.notificationForm.typeIndex = index
    }
    Switch {
        id: later
        objectName: "sendAtSwitch"
        Layout.fillWidth: true
        text: "Send at a later time"
        checked: dialog.notificationForm.scheduled
        focusPolicy: Qt.StrongFocus
        onCheckedChanged: dialog.notificationForm.scheduled = checked
        Keys.onReturnPressed: toggle()
        Keys.onEnterPressed: toggle()
        Accessible.name: text
        FocusRing {
            showing: later.visualFocus
            cornerRadius: 8
        }
    }
    RowLayout {
        Layout.fillWidth: true
        visible: dialog.notificationForm.scheduled
        spacing: 12
        AppComboBox {
            objectName: "sendDayBox"
            Layout.fillWidth: true
            label: "Send on"
            model: dialog.notificationForm.sendDays
            currentIndex: dialog.notificationForm.sendDayIndex
            onActivated: index => dialog.notificationForm.sendDayIndex = index
        }
        AppTextField {
            objectName: "sendTimeField"
            Layout.preferredWidth: 130
            label: "Send at"
            placeholder: "13:50"
            text: dialog.notificationForm.sendTime
            onTextChanged: dialog.notificationForm.sendTime = text
        }
    }
    Label {
        Layout.fillWidth: true
        visible: dialog.notificationForm.scheduled
        text: "Congress time (Tunis). Devices show it from that moment."
        color: AppTheme.darkTheme.textSecondary
        font.pixelSize: 12
        wrapMode: Text.Wrap
    }
}
