pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// "Emergency Numbers", for the contacts tab (one row per national number) and the guide (one card
// per emergency item, each with its emergency and general lines). Pressing a number asks for it to
// be dialled and leaves the dialog open; "Close" closes it.
AppPopup {
    id: dialog

    // {name, number}: one row each.
    property var numbers: []
    // {emergencyLine, emergencyNumber, generalLine, generalNumber, noteLine}: one card each.
    property var groups: []

    signal dial(string number)

    title: qsTr("Emergency Numbers")
    maximumWidth: 520
    sideMargin: AppTheme.space.large
    verticalMargin: AppTheme.space.section
    padding: AppTheme.space.xlarge

    header: RowLayout {
        spacing: AppTheme.space.snug
        AppIcon {
            Layout.leftMargin: AppTheme.space.xlarge
            Layout.topMargin: AppTheme.space.xlarge
            name: "emergency"
            size: 26
            color: AppTheme.darkTheme.error
        }
        Label {
            Layout.fillWidth: true
            Layout.topMargin: AppTheme.space.xlarge
            Layout.rightMargin: AppTheme.space.xlarge
            text: dialog.title
            color: AppTheme.textPrimary
            font.pixelSize: AppTheme.darkTheme.dialogTitleSize
            font.weight: Font.DemiBold
        }
    }

    Flickable {
        id: scroller
        implicitWidth: dialog.availableWidth
        implicitHeight: entries.implicitHeight
        contentHeight: entries.implicitHeight
        contentWidth: width
        flickableDirection: Flickable.VerticalFlick
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        ColumnLayout {
            id: entries
            width: scroller.width
            spacing: dialog.groups.length > 0 ? AppTheme.space.wide : AppTheme.space.snug
            Repeater {
                model: dialog.numbers
                EmergencyNumberButton {
                    required property var modelData
                    Layout.fillWidth: true
                    name: modelData.name
                    number: modelData.number
                    onTapped: dialog.dial(number)
                }
            }
            Repeater {
                model: dialog.groups
                EmergencyNumberContent {
                    required property var modelData
                    Layout.fillWidth: true
                    emergencyLine: modelData.emergencyLine ?? ""
                    emergencyNumber: modelData.emergencyNumber ?? ""
                    generalLine: modelData.generalLine ?? ""
                    generalNumber: modelData.generalNumber ?? ""
                    noteLine: modelData.noteLine ?? ""
                    onDial: number => dialog.dial(number)
                }
            }
        }
    }

    footer: RowLayout {
        Item { Layout.fillWidth: true }
        AppButton {
            objectName: "closeEmergencyNumbers"
            Layout.rightMargin: AppTheme.space.xlarge
            Layout.bottomMargin: AppTheme.space.large
            text: qsTr("Close", "button")
            color: AppTheme.darkTheme.fieldFill
            onClicked: dialog.close()
        }
    }
}
