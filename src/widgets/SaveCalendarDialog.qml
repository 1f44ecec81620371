pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Dialogs
import Talvor

// Where "Add to calendar" saves the calendar file, on desktops: the system's (or Qt's) save dialog,
// opened when the programme asks for a file.
FileDialog {
    id: dialog

    required property MyProgramme programme

    title: qsTr("Add to calendar")
    fileMode: FileDialog.SaveFile
    nameFilters: [qsTr("Calendar files (*.ics)"), qsTr("All files (*)")]
    defaultSuffix: "ics"
    acceptLabel: qsTr("Save", "button")
    onAccepted: programme._exportTo(selectedFile)

    Connections {
        target: dialog.programme
        function onExportFileRequested(suggestedName: string, folder: url) {
            // The file first: Qt's own dialog takes its folder from it.
            dialog.selectedFile = folder + "/" + suggestedName
            dialog.currentFolder = folder
            dialog.open()
        }
    }
}
