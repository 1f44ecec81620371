pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Talvor

// "Send Feedback": one text that the profile screen keeps while it lives.
FormDialog {
    id: dialog

    required property FeedbackForm feedbackForm

    form: feedbackForm
    title: qsTr("Send Feedback")
    acceptText: qsTr("Submit", "button")
    rejectText: qsTr("Cancel", "button")

    AppTextArea {
        objectName: "feedbackField"
        Layout.fillWidth: true
        hint: qsTr("Enter your feedback here...")
        lines: 5
        text: dialog.feedbackForm.text
        onTextChanged: dialog.feedbackForm.text = text
        focus: true
    }
    FadingCircleSpinner {
        Layout.alignment: Qt.AlignHCenter
        visible: dialog.feedbackForm.submitting
        size: 30
    }
}
