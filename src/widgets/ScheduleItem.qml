pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// One event of the day: the type's icon on a tinted tile, the time, the name and the description;
// for organisers a delete button at the right.
Rectangle {
    id: card

    required property string name
    required property string time
    required property string description
    required property string icon
    property bool admin: false
    property bool deleting: false
    property bool wide: false

    signal deleteClicked()

    implicitHeight: row.implicitHeight + 2 * (wide ? 20 : 16)
    radius: wide ? 20 : 16
    color: AppTheme.darkTheme.surface

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: card.wide ? 20 : 16
        spacing: card.wide ? 16 : 12

        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: card.wide ? 60 : 50
            implicitHeight: implicitWidth
            radius: card.wide ? 16 : 12
            color: Qt.rgba(AppTheme.accent.r, AppTheme.accent.g, AppTheme.accent.b, 0.2)
            AppIcon {
                anchors.centerIn: parent
                name: card.icon
                size: card.wide ? 30 : 26
                color: AppTheme.accent
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Label {
                Layout.fillWidth: true
                visible: card.time !== ""
                text: card.time
                color: AppTheme.darkTheme.textSecondary
                font.pixelSize: card.wide ? 14 : 12
                elide: Text.ElideRight
            }
            Label {
                Layout.fillWidth: true
                text: card.name
                color: "white"
                font.pixelSize: card.wide ? 18 : 16
                font.bold: true
                wrapMode: Text.Wrap
            }
            Label {
                Layout.fillWidth: true
                visible: card.description !== ""
                text: card.description
                color: AppTheme.darkTheme.textSecondary
                font.pixelSize: card.wide ? 14 : 12
                wrapMode: Text.Wrap
            }
        }
        IconButton {
            Layout.alignment: Qt.AlignVCenter
            visible: card.admin
            enabled: !card.deleting
            iconName: "delete"
            iconColor: AppTheme.darkTheme.error
            description: "Delete " + (card.name !== "" ? card.name : "event")
            tooltip: "Delete event"
            onClicked: card.deleteClicked()
        }
    }
}
