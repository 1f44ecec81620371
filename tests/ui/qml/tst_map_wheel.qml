import QtQuick
import QtTest
import Talvor

// The mouse wheel over a destination's map scrolls the page the map sits in, and zooms the map only
// once the map has keyboard focus (a click or Tab) or with Ctrl held.
Item {
    id: root
    width: 412
    height: 915

    Flickable {
        id: page
        anchors.fill: parent
        contentHeight: 3000
        MapView {
            id: map
            y: 300
            width: 380
            height: 300
            homeLatitude: 36.87
            homeLongitude: 10.34
            homeZoom: 12
        }
        Rectangle { id: elsewhere; y: 700; width: 100; height: 40; focus: true }
    }

    TestCase {
        name: "MapWheel"
        when: windowShown

        function test_theWheelScrollsThePageUntilTheMapIsChosen() {
            page.contentY = 0
            elsewhere.forceActiveFocus()
            const before = map.zoom
            mouseWheel(map, 190, 150, 0, -120)
            tryVerify(() => page.contentY > 0, 2000, "the page scrolled")
            compare(map.zoom, before)

            page.contentY = 0
            mouseWheel(map, 190, 150, 0, 120, Qt.NoButton, Qt.ControlModifier)
            verify(map.zoom > before, "Ctrl and the wheel zoom in")
            compare(page.contentY, 0)

            const zoomed = map.zoom
            map.forceActiveFocus()
            mouseWheel(map, 190, 150, 0, -120)
            verify(map.zoom < zoomed, "the wheel zooms the focused map out")
        }
    }
}
