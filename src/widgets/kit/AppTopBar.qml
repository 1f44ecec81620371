pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// The top bar of an AppPage: flat, the centred title, an optional back arrow at the start (the left,
// or the right in a language written right to left, pointing that way) and the page's actions at the end.
ToolBar {
    id: bar

    property AppPage page: null

    implicitHeight: 56
    background: Rectangle { color: bar.page ? bar.page.barColor : AppTheme.darkTheme.appBar }

    IconButton {
        visible: bar.page !== null && bar.page.showBack
        anchors.left: parent.left
        anchors.leftMargin: AppTheme.space.tiny
        anchors.verticalCenter: parent.verticalCenter
        objectName: "backButton"
        iconName: bar.LayoutMirroring.enabled ? "arrow_forward" : "arrow_back"
        iconSize: 20
        description: qsTr("Back")
        onClicked: bar.page.backClicked()
    }
    Label {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 2 * Math.max(56, actions.width + 8))
        text: bar.page ? bar.page.title : ""
        color: AppTheme.textPrimary
        font.pixelSize: bar.page ? bar.page.titleSize : AppTheme.darkTheme.appBarTitleSize
        font.weight: Font.DemiBold
        elide: Text.ElideRight
    }
    Row {
        id: actions
        anchors.right: parent.right
        anchors.rightMargin: AppTheme.space.tiny
        anchors.verticalCenter: parent.verticalCenter
        spacing: AppTheme.space.tiny
    }
    onPageChanged: {
        if (!page)
            return
        for (let i = 0; i < page.topBarActions.length; ++i)
            page.topBarActions[i].parent = actions
    }
}
