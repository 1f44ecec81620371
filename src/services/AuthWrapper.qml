pragma ComponentBehavior: Bound
import QtQuick
import Talvor

// The session gate's page: the splash, while the gate decides where to go.
AppPage {
    id: page
    objectName: "authWrapper"

    title: "TALVOR 2025"
    showTopBar: false
    screenState: gate

    AuthWrapperState {
        id: gate
    }
    Component.onCompleted: gate._initializeApp()

    OnBoardScreen {
        anchors.fill: parent
        shown: gate.shown
    }
}
