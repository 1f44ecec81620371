pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// The inside of a guide card: the category's icon, the title and either the description (three
// lines at most) or, for an emergency item, its number chips. Organisers get a bin at the end.
Rectangle {
    id: card

    property string title: ""
    property string description: ""
    property string icon: ""
    property color tint: AppTheme.neutral
    property bool emergency: false
    property string emergencyLine: ""
    property string emergencyNumber: ""
    property string generalLine: ""
    property string generalNumber: ""
    property string noteLine: ""
    property bool admin: false
    property bool waiting: false

    signal dial(string number)
    signal deleteRequested()
    signal editRequested()

    // Drawn by the delegate that holds this card, while it has the keyboard focus.
    property bool focused: false

    implicitHeight: content.implicitHeight + 28
    radius: AppTheme.radius.card
    border.color: Qt.alpha(tint, 0.35)
    border.width: 1
    gradient: Gradient {
        GradientStop { position: 0; color: AppTheme.cardTop }
        GradientStop { position: 1; color: AppTheme.cardBottom }
    }

    FocusRing {
        showing: card.focused
        cornerRadius: card.radius
    }

    RowLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: AppTheme.space.roomy
        spacing: AppTheme.space.roomy

        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: 44
            implicitHeight: 44
            radius: width / 2
            color: Qt.alpha(card.tint, 0.18)
            AppIcon {
                anchors.centerIn: parent
                name: card.icon
                size: 22
                color: card.tint
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: AppTheme.space.base
            Label {
                Layout.fillWidth: true
                text: card.title
                // Organisers' words start where the layout starts (the right when right to left).
                horizontalAlignment: Text.AlignLeft
                color: AppTheme.textPrimary
                font.pixelSize: AppTheme.fontSize.label
                font.bold: true
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Label {
                Layout.fillWidth: true
                visible: !card.emergency
                text: card.description
                // Organisers' words start where the layout starts (the right when right to left).
                horizontalAlignment: Text.AlignLeft
                color: AppTheme.darkTheme.textSecondary
                font.pixelSize: AppTheme.fontSize.body
                wrapMode: Text.Wrap
                maximumLineCount: 3
                elide: Text.ElideRight
            }
            EmergencyNumberContent {
                Layout.fillWidth: true
                visible: card.emergency
                emergencyLine: card.emergencyLine
                emergencyNumber: card.emergencyNumber
                generalLine: card.generalLine
                generalNumber: card.generalNumber
                noteLine: card.noteLine
                onDial: number => card.dial(number)
            }
            WaitingMark {
                Layout.fillWidth: true
                visible: card.waiting
            }
        }
        IconButton {
            Layout.alignment: Qt.AlignTop
            visible: card.admin
            iconName: "edit"
            iconSize: 22
            iconColor: AppTheme.darkTheme.textSecondary
            //: Names the button that edits the guide item %1.
            description: qsTr("Edit %1").arg(card.title)
            tooltip: qsTr("Edit", "button")
            onClicked: card.editRequested()
        }
        IconButton {
            Layout.alignment: Qt.AlignTop
            visible: card.admin
            iconName: "delete_outline"
            iconSize: 22
            iconColor: AppTheme.redAccent
            //: Names the button that deletes the guide item %1.
            description: qsTr("Delete %1").arg(card.title)
            tooltip: qsTr("Delete", "button")
            onClicked: card.deleteRequested()
        }
    }
}
