pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// A card of the top strip: a square tile with the category's icon, the title and the location.
// It slides in from the right as it fades in, `delay` ms after the strip appears.
AppClickable {
    id: card
    focusRadius: AppTheme.radius.card

    required property string title
    required property string location
    required property string iconName
    property bool large: false
    property int delay: 0
    property real appear
    property color tileColor: AppTheme.darkTheme.surface
    property color iconColor: AppTheme.accent

    signal tapped()

    text: title
    implicitWidth: large ? 110 : 90
    onClicked: tapped()
    Accessible.name: qsTranslate("Destinations", title)
    Accessible.description: qsTranslate("Destinations", location)

    opacity: appear
    transform: Translate { x: (card.LayoutMirroring.enabled ? -1 : 1) * (1 - card.appear) * card.width / 2 }
    SequentialAnimation on appear {
        PauseAnimation { duration: Math.max(0, card.delay) }
        NumberAnimation { from: 0; to: 1; duration: 500; easing.type: Easing.OutCubic }
    }

    background: Item {}
    contentItem: ColumnLayout {
        spacing: AppTheme.space.tiny
        Rectangle {
            // The ring goes round the tile, not the texts below it.
            Component.onCompleted: card.focusFrame = this
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: card.large ? 70 : 60
            implicitHeight: implicitWidth
            radius: AppTheme.radius.card
            color: card.down ? Qt.lighter(card.tileColor, 1.3) : card.hovered ? Qt.lighter(card.tileColor, 1.15) : card.tileColor
            AppIcon {
                anchors.centerIn: parent
                name: card.iconName
                size: card.large ? 32 : 28
                color: card.iconColor
            }
        }
        Label {
            objectName: "destinationTitle"
            Layout.fillWidth: true
            text: qsTranslate("Destinations", card.title)
            color: AppTheme.textPrimary
            font.pixelSize: AppTheme.fontSize.note
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            // "Sidi Bou Said" takes two lines rather than losing its end.
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        Label {
            Layout.fillWidth: true
            text: qsTranslate("Destinations", card.location)
            color: AppTheme.darkTheme.textSecondary
            font.pixelSize: AppTheme.fontSize.caption
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        Item { Layout.fillHeight: true }
    }
}
