pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor
import Talvor as App

// A floating message near the bottom of the window, above the home's bottom bar while that shows,
// gone after `durationMs`. A new message takes the place of the one shown. A message may carry one
// action ("Open"), a text button at its end.
Rectangle {
    id: message

    property int durationMs: 4000
    property int bottomOffset: 16
    // The height of the window's bottom that a showing bar (objectName "bottomBar") takes.
    property real barClearance: 0

    function showingBar(item: Item): Item {
        if (!item || !item.visible)
            return null
        if (item.objectName === "bottomBar")
            return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = showingBar(item.children[i])
            if (found)
                return found
        }
        return null
    }
    function measureBar() {
        const window = message.Window.window
        const bar = window ? showingBar(window.contentItem) : null
        barClearance = bar && parent ? Math.max(0, parent.height - bar.mapToItem(parent, 0, 0).y) : 0
    }
    // The action's text and the request it answers (0: none).
    property string actionText: ""
    property int actionRequest: 0

    function show(text, background, duration) {
        label.text = text
        actionText = ""
        actionRequest = 0
        color = background
        durationMs = duration > 0 ? duration : 4000
        measureBar()
        visible = true
        timer.restart()
    }

    function offerAction(request, text) {
        actionRequest = request
        actionText = text
    }

    visible: false
    radius: AppTheme.darkTheme.messageRadius
    color: AppTheme.darkTheme.surface
    width: parent ? Math.min(parent.width - 32, 560) : 320
    height: Math.max(label.implicitHeight + 28, action.visible ? action.implicitHeight + 12 : 0)
    x: parent ? (parent.width - width) / 2 : 0
    y: parent ? parent.height - height - bottomOffset - barClearance : 0
    z: 1000

    Accessible.role: Accessible.AlertMessage
    Accessible.name: label.text

    Label {
        id: label
        anchors.left: parent.left
        anchors.right: action.visible ? action.left : parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        anchors.leftMargin: App.AppTheme.space.large
        anchors.rightMargin: action.visible ? App.AppTheme.space.base : App.AppTheme.space.large
        verticalAlignment: Text.AlignVCenter
        color: AppTheme.textOn(message.color)
        font.pixelSize: App.AppTheme.fontSize.body
        wrapMode: Text.Wrap
    }

    AppButton {
        id: action
        objectName: "messageAction"
        visible: message.actionRequest !== 0
        anchors.right: parent.right
        anchors.rightMargin: App.AppTheme.space.small
        anchors.verticalCenter: parent.verticalCenter
        text: message.actionText
        color: AppTheme.clear
        textColor: AppTheme.textPrimary
        weight: Font.Bold
        onClicked: {
            const request = message.actionRequest
            message.visible = false
            message.actionRequest = 0
            // Named through the module: QtQuick.Controls has an Overlay of its own.
            App.Overlay._takeAction(request)
        }
    }

    Timer {
        id: timer
        interval: message.durationMs
        onTriggered: message.visible = false
    }
}
