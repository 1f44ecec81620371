pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor as App

// A form dialog that a screen owns, drawn over its FormState: it opens and closes with the state,
// and a close by the user (the reject action, a tap outside, Escape, back) tells the state. The
// fields go inside and scroll when space is short; both actions are disabled while the form is
// being submitted. Once a field holds typed text a tap outside no longer closes it.
App.AppPopup {
    id: dialog

    required property App.FormState form
    property string acceptText: qsTr("Add", "button")
    property string rejectText: qsTr("Cancel", "button")
    property color acceptColor: App.AppTheme.accent
    // An icon in front of the title (a name of the standard icon set), in the accent colour.
    property string iconName: ""
    property alias radius: dialog.cornerRadius
    default property alias fields: column.data

    holdsInput: form.holdsInput
    maximumWidth: 520
    sideMargin: App.AppTheme.space.large
    padding: App.AppTheme.space.section
    topPadding: App.AppTheme.space.xlarge

    header: RowLayout {
        spacing: App.AppTheme.space.snug
        App.AppIcon {
            visible: dialog.iconName !== ""
            Layout.leftMargin: App.AppTheme.space.section
            Layout.topMargin: App.AppTheme.space.section
            name: dialog.iconName
            size: 26
            color: App.AppTheme.accent
        }
        Label {
            Layout.fillWidth: true
            text: dialog.title
            color: App.AppTheme.textPrimary
            font.pixelSize: App.AppTheme.darkTheme.dialogTitleSize
            font.weight: Font.DemiBold
            padding: App.AppTheme.space.section
            leftPadding: dialog.iconName !== "" ? 0 : App.AppTheme.space.section
            bottomPadding: 0
            wrapMode: Text.Wrap
        }
    }

    // The one child of the popup's content, so the dialog takes its size.
    Flickable {
        id: scroller
        // Room around the fields for their focus rings, which the clip would cut off.
        readonly property real ringRoom: 6
        implicitWidth: dialog.availableWidth
        implicitHeight: column.implicitHeight + 2 * ringRoom
        contentHeight: column.implicitHeight + 2 * ringRoom
        contentWidth: width
        // Fields fit the width: only a vertical scroll.
        flickableDirection: Flickable.VerticalFlick
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        ColumnLayout {
            id: column
            x: scroller.ringRoom
            y: scroller.ringRoom
            width: scroller.width - 2 * scroller.ringRoom
            spacing: App.AppTheme.space.large
        }
    }

    footer: RowLayout {
        spacing: App.AppTheme.space.medium
        Item { Layout.fillWidth: true }
        App.AppButton {
            objectName: "rejectButton"
            Layout.bottomMargin: App.AppTheme.space.xlarge
            Layout.preferredWidth: Math.max(88, implicitWidth + 24)
            text: dialog.rejectText
            enabled: !dialog.form.submitting
            color: App.AppTheme.clear
            textColor: App.AppTheme.darkTheme.textSecondary
            onClicked: dialog.form._dismiss()
        }
        App.AppButton {
            objectName: "acceptButton"
            Layout.bottomMargin: App.AppTheme.space.xlarge
            Layout.preferredWidth: Math.max(88, implicitWidth + 24)
            Layout.rightMargin: App.AppTheme.space.section
            text: dialog.acceptText
            enabled: !dialog.form.submitting
            color: dialog.acceptColor
            onClicked: dialog.form._submit()
        }
    }

    Connections {
        target: dialog.form
        function onOpenChanged() {
            if (dialog.form.open)
                dialog.open()
            else
                dialog.close()
        }
    }
    Component.onCompleted: if (form.open) open()
    onClosed: form._dismiss()
}
