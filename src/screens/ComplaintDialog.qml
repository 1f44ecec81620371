pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Talvor

// "Submit Complaint": a title, a type and a description.
FormDialog {
    id: dialog

    required property ComplaintForm complaintForm

    form: complaintForm
    title: qsTr("Submit Complaint")
    acceptText: qsTr("Submit", "button")
    rejectText: qsTr("Cancel", "button")

    AppTextField {
        objectName: "complaintTitleField"
        Layout.fillWidth: true
        label: qsTr("Complaint Title")
        text: dialog.complaintForm.title
        onTextChanged: dialog.complaintForm.title = text
        focus: true
    }
    AppComboBox {
        objectName: "complaintTypeBox"
        Layout.fillWidth: true
        hint: qsTr("Select Type")
        label: qsTr("Type", "a complaint's kind")
        model: Array.from(dialog.complaintForm.types, type => qsTranslate("ComplaintForm", type))
        currentIndex: dialog.complaintForm.typeIndex
        onActivated: index => dialog.complaintForm.typeIndex = index
    }
    AppTextArea {
        objectName: "complaintDescriptionField"
        Layout.fillWidth: true
        hint: qsTr("Describe your complaint in detail...")
        lines: 5
        text: dialog.complaintForm.description
        onTextChanged: dialog.complaintForm.description = text
    }
}
