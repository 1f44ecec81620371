pragma ComponentBehavior: Bound
import QtQuick
import Talvor

// A games screen on old paper, the picture covering the whole screen, under a transparent bar with
// a way back to the book. Escape goes back too, as on a desktop there is no system back button.
AppPage {
    id: page

    property string barTitle: ""
    default property alias content: body.data
    property alias bar: topBar

    showTopBar: false
    focus: true

    background: Rectangle {
        color: AppTheme.game.placeholder
        OnceImage {
            anchors.fill: parent
            source: "qrc:/assets/old_paper.jpg"
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            sourceSize.width: Math.ceil(page.width)
            sourceSize.height: Math.ceil(page.height)
        }
    }

    GameTopBar {
        id: topBar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        title: page.barTitle
        onBack: page.backClicked()
    }
    Item {
        id: body
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: topBar.bottom
        anchors.bottom: parent.bottom
    }

    Keys.onEscapePressed: page.backClicked()
}
