pragma ComponentBehavior: Bound
import QtQuick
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
}
