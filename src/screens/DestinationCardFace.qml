pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// The face of a recommended card (DestinationCard): the picture with its rounded corners, the dark
// gradient and the texts. The card draws the focus ring above it.
Item {
    id: face

    property string title: ""
    property string location: ""
    property string image: ""
    property real radius: AppTheme.radius.xlarge
    property bool pressed: false

    DestinationPicture {
        anchors.fill: parent
        source: face.image !== "" ? "qrc:/" + face.image : ""
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0.35; color: AppTheme.clear }
            GradientStop { position: 1.0; color: AppTheme.shade(0.8) }
        }
    }
    Rectangle {
        anchors.fill: parent
        visible: face.pressed
        color: AppTheme.shade(0.2)
    }
    ColumnLayout {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: AppTheme.space.roomy
        spacing: AppTheme.space.tiny
        Label {
            Layout.fillWidth: true
            text: qsTranslate("Destinations", face.title)
            horizontalAlignment: Text.AlignLeft
            color: AppTheme.textPrimary
            font.pixelSize: AppTheme.fontSize.titleSmall
            font.bold: true
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        RowLayout {
            spacing: AppTheme.space.tiny
            AppIcon { name: "location_on"; size: 16; color: AppTheme.accent }
            Label {
                Layout.fillWidth: true
                text: qsTranslate("Destinations", face.location)
                horizontalAlignment: Text.AlignLeft
                color: AppTheme.textOnImageSoft
                font.pixelSize: AppTheme.fontSize.note
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
    }
    // Rounds the corners on the page's background: a frame in its colour, curved inside.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -AppTheme.space.base
        radius: face.radius + AppTheme.space.base
        color: AppTheme.clear
        border.width: 8
        border.color: AppTheme.darkTheme.background
    }
}
