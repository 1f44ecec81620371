pragma ComponentBehavior: Bound
import QtQuick
import Talvor

// A card of the recommended strip: the picture, darkened towards the bottom, with the title and
// the location. It slides in from the left as it fades in, `delay` ms after the strip appears.
AppClickable {
    id: card
    focusRadius: radius
    focusGap: 2

    required property string title
    required property string location
    required property string image
    property int delay: 0
    property real appear

    signal tapped()

    text: title
    onClicked: tapped()
    Accessible.name: qsTranslate("Destinations", title)
    Accessible.description: qsTranslate("Destinations", location)

    opacity: appear
    transform: Translate { x: (card.LayoutMirroring.enabled ? 1 : -1) * (1 - card.appear) * card.width / 2 }
    SequentialAnimation on appear {
        PauseAnimation { duration: Math.max(0, card.delay) }
        NumberAnimation { from: 0; to: 1; duration: 500; easing.type: Easing.OutCubic }
    }

    readonly property real radius: AppTheme.radius.xlarge

    background: Item {
        // A soft shadow below the card.
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: AppTheme.space.tiny
            anchors.leftMargin: AppTheme.space.hair
            anchors.rightMargin: -AppTheme.space.hair
            radius: card.radius
            color: AppTheme.shade(0.5)
        }
    }
    contentItem: DestinationCardFace {
        title: card.title
        location: card.location
        image: card.image
        radius: card.radius
        pressed: card.down
    }
}
