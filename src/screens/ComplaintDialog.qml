pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Talvor

// "Submit Complaint": a title, a type and a description.
FormDialog {
    id: dialog

    required property ComplaintForm complaintForm

    form: complaintForm
    title: "Submit Complaint"
    acceptText: "Submit"
    rejectText: "Cancel"

    AppTextField {
        objectName: "complaintTitleField"
        Layout.fillWidth: true
        label: "Complaint Title"
        text: dialog.complaintForm.title
        onTextChanged: dialog.complaintForm.title = text
        focus: true
    }
    AppComboBox {
        objectName: "complaintTypeBox"
        Layout.fillWidth: true
        hint: "Select Type"
        label: "Type"
        model: dialog.complaintForm.types
        currentIndex: dialog.complaintForm.typeIndex
        onActivated: index => dialog.complaintForm.typeIndex = index
    }
    AppTextArea {
        objectName: "complaintDescriptionField"
        Layout.fillWidth: true
        hint: "Describe your complaint in detail..."
        lines: 5
        text: dialog.complaintForm.description
        onTextChanged: dialog.complaintForm.description = text
    }
}
