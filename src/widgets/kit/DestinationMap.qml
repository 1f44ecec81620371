pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// The map of one place: tiles around it with a pin on it, and buttons to zoom, turn and go back
// to where it started (the same as the map's gestures and keys).
Item {
    id: box

    property string placeName: ""
    property real latitude: 0
    property real longitude: 0
    property real startZoom: 13
    property alias map: map
    readonly property real radius: AppTheme.radius.card

    // Rounds the map's corners on the page's background: a frame in its colour, curved inside.
    Rectangle {
        z: 1
        anchors.fill: parent
        anchors.margins: -AppTheme.space.base
        radius: box.radius + AppTheme.space.base
        color: AppTheme.clear
        border.width: 8
        border.color: AppTheme.darkTheme.background
    }
    // Outside the clipped frame, so that it shows.
    FocusRing {
        z: 2
        showing: map.activeFocus
        cornerRadius: box.radius
        gap: 2
    }

    Rectangle {
        anchors.fill: parent
        radius: box.radius
        color: AppTheme.mapLand
        clip: true

        MapView {
            id: map
            objectName: "mapView"
            anchors.fill: parent
            homeLatitude: box.latitude
            homeLongitude: box.longitude
            homeZoom: box.startZoom
            markerLatitude: box.latitude
            markerLongitude: box.longitude
            visible: map.problem === ""

            Accessible.role: Accessible.Graphic
            Accessible.name: qsTr("Map of %1").arg(box.placeName)
            Accessible.description: (map.bearing !== 0 ? qsTr("Zoom %1, turned %n degree(s).", "", Math.round(map.bearing)).arg(Math.round(map.zoom))
                                                   : qsTr("Zoom %1.").arg(Math.round(map.zoom)))
                + " " + qsTr("Arrow keys pan, plus and minus zoom, brackets turn, zero resets.")
            Accessible.focusable: true

            // The pin: 80 by 80 centred on the place, its point on the place; it drops in once.
            Item {
                id: marker
                width: 80
                height: 80
                x: map.markerPoint.x - width / 2
                y: map.markerPoint.y - height / 2
                property real drop
                NumberAnimation on drop { from: 0; to: 1; duration: 750; easing.type: Easing.OutCubic }
                AppIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.verticalCenter
                    name: "location_on"
                    size: 40
                    color: AppTheme.accent
                    opacity: marker.drop
                    transform: [
                        Scale { origin.x: 20; origin.y: 40; xScale: 0.6 + 0.4 * marker.drop; yScale: 0.6 + 0.4 * marker.drop },
                        Translate { y: -(1 - marker.drop) * 48 }
                    ]
                }
            }
        }
        Label {
            anchors.centerIn: parent
            width: parent.width - 32
            visible: map.problem !== ""
            text: qsTr("The map cannot be shown: %1").arg(map.problem)
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            color: AppTheme.mapInk
            font.pixelSize: AppTheme.fontSize.note
        }

        // The map's controls, for those who do not pinch or drag: a row along the bottom, clear of the
        // place's name beside the pin.
        Rectangle {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: AppTheme.space.base
            visible: map.problem === ""
            width: controls.implicitWidth + 4
            height: controls.implicitHeight + 4
            radius: AppTheme.radius.medium
            color: AppTheme.mapLabel
            RowLayout {
                id: controls
                anchors.centerIn: parent
                spacing: 0
                IconButton {
                    objectName: "zoomIn"
                    iconName: "add"
                    iconSize: 20
                    implicitWidth: 36
                    description: qsTr("Zoom in")
                    tooltip: description
                    enabled: map.zoom < 21
                    onClicked: map.zoomIn()
                }
                IconButton {
                    objectName: "zoomOut"
                    iconName: "remove"
                    iconSize: 20
                    implicitWidth: 36
                    description: qsTr("Zoom out")
                    tooltip: description
                    enabled: map.zoom > 2
                    onClicked: map.zoomOut()
                }
                IconButton {
                    iconName: "rotate_left"
                    iconSize: 20
                    implicitWidth: 36
                    description: qsTr("Turn the map left")
                    tooltip: description
                    onClicked: map.rotateBy(-15)
                }
                IconButton {
                    iconName: "rotate_right"
                    iconSize: 20
                    implicitWidth: 36
                    description: qsTr("Turn the map right")
                    tooltip: description
                    onClicked: map.rotateBy(15)
                }
                IconButton {
                    iconName: "my_location"
                    iconSize: 20
                    implicitWidth: 36
                    description: qsTr("Reset the map")
                    tooltip: description
                    onClicked: map.resetView()
                }
            }
        }
    }
}
