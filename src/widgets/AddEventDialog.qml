pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Talvor

// "Add New Event" (or "Edit Event" over an event of the schedule): the fields of an event over the
// schedule's AddEventForm.
FormDialog {
    id: dialog

    required property AddEventForm eventForm

    form: eventForm
    title: eventForm.dialogTitle
    acceptText: eventForm.acceptText
    rejectText: qsTr("Cancel", "button")

    AppTextField {
        objectName: "eventNameField"
        Layout.fillWidth: true
        label: qsTr("Event Name")
        placeholder: qsTr("e.g., Opening Ceremony")
        text: dialog.eventForm.name
        onTextChanged: dialog.eventForm.name = text
        focus: true
    }
    AppTextArea {
        objectName: "eventDescriptionField"
        Layout.fillWidth: true
        label: qsTr("Description")
        hint: qsTr("Event description...")
        lines: 2
        text: dialog.eventForm.description
        onTextChanged: dialog.eventForm.description = text
    }
    AppTextField {
        objectName: "eventTimeField"
        Layout.fillWidth: true
        label: qsTr("Time")
        placeholder: qsTr("e.g., 09:00 - 10:30")
        text: dialog.eventForm.time
        onTextChanged: dialog.eventForm.time = text
    }
    AppComboBox {
        objectName: "eventTypeBox"
        Layout.fillWidth: true
        label: qsTr("Type")
        model: dialog.eventForm.typeLabels
        currentIndex: dialog.eventForm.typeIndex
        onActivated: index => dialog.eventForm.typeIndex = index
    }
    AppComboBox {
        objectName: "eventDayBox"
        Layout.fillWidth: true
        label: qsTr("Day")
        model: dialog.eventForm.dayLabels
        currentIndex: dialog.eventForm.dayIndex
        onActivated: index => dialog.eventForm.dayIndex = index
    }
}
