import QtQuick
import QtQuick.Controls
import Talvor

// The window of the benchmark: the app's navigation stack on a phone-sized window.
ApplicationWindow {
    width: 412
    height: 915
    visible: true
    property alias stack: stack

    Binding {
        target: ResponsiveUtils
        property: "windowWidth"
        value: 412
    }
    NavigationStack {
        id: stack
        objectName: "navigationStack"
        anchors.fill: parent
    }
}
