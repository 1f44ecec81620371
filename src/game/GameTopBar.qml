pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// The transparent bar of a games screen: a back arrow, an optional title in the display face and
// room for a badge at the right.
ToolBar {
    id: bar

    property string title: ""
    property color inkColor: AppTheme.game.ink
    default property alias actions: actionsRow.data

    signal back()

    implicitHeight: 56
    background: Item {}

    IconButton {
        id: backButton
        anchors.left: parent.left
        anchors.leftMargin: AppTheme.space.tiny
        anchors.verticalCenter: parent.verticalCenter
        // Back points the way the pages came from: to the right in Arabic.
        iconName: LayoutMirroring.enabled ? "arrow_forward" : "arrow_back"
        iconSize: 22
        iconColor: bar.inkColor
        description: qsTr("Back")
        onClicked: bar.back()
    }
    Label {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 2 * Math.max(56, actionsRow.width + 8))
        visible: bar.title !== ""
        text: bar.title
        color: bar.inkColor
        font.family: AppTheme.game.displayFont
        font.pixelSize: AppTheme.gameSize.textTitle
        font.weight: Font.Bold
        elide: Text.ElideRight
    }
    Row {
        id: actionsRow
        anchors.right: parent.right
        anchors.rightMargin: AppTheme.space.medium
        anchors.verticalCenter: parent.verticalCenter
        spacing: AppTheme.space.tiny
    }
}
