import QtQuick
import QtQuick.Controls
import Talvor

// The app's root without the window: the navigation stack and the overlay host, 420 wide.
Item {
    id: harness

    property alias stack: stack
    property alias overlay: overlay
    property int initialScreen: -1
    // Every page the navigation was asked to show, in order.
    property var requested: []

    width: 420
    height: 860

    NavigationStack {
        id: stack
        anchors.fill: parent
        initialScreen: harness.initialScreen
    }
    OverlayHost {
        id: overlay
        anchors.fill: parent
    }
    Connections {
        target: Navigation
        function onReplaceRequested(screen, page) { harness.requested = harness.requested.concat([page.toString()]) }
        function onPushRequested(screen, page) { harness.requested = harness.requested.concat([page.toString()]) }
    }

    function current() { return stack.currentItem ? stack.currentItem.objectName : "" }
    function dialogKinds() { return overlay.openDialogs.map(d => d.objectName) }
}
