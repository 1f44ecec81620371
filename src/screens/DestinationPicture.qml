pragma ComponentBehavior: Bound
import QtQuick
import Talvor

// A destination's picture filling its box, or a dark grey box with a broken-image icon when the
// picture cannot be loaded.
Item {
    id: picture

    property url source
    property real iconSize: 40
    readonly property bool broken: image.status === Image.Error || picture.source == ""

    Image {
        id: image
        anchors.fill: parent
        // Asked for once the box has its size, so the picture is decoded at that size only.
        source: picture.width > 0 ? picture.source : ""
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        sourceSize.width: Math.ceil(picture.width * 1.5)
        visible: !picture.broken
        Accessible.ignored: true
    }
    Rectangle {
        anchors.fill: parent
        visible: picture.broken
        color: AppTheme.picturePlaceholder
        AppIcon {
            anchors.centerIn: parent
            name: "broken_image"
            size: picture.iconSize
            color: AppTheme.darkTheme.textTertiary
        }
    }
}
