import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// The scaffold of a screen: the theme's background and, unless `showTopBar` is false, a flat top
// bar with the centred title and an optional back arrow.
Page {
    id: page

    // The state of the screen shown here; the navigation stack tells it when the screen goes away.
    property ScreenState screenState: null
    property bool showTopBar: true
    property bool showBack: false
    property color barColor: AppTheme.darkTheme.appBar
    // Buttons at the right end of the top bar.
    property list<Item> topBarActions

    signal backClicked()

    onBackClicked: Navigation.pop()

    background: Rectangle { color: AppTheme.darkTheme.background }

    // Built only for pages that show it: most screens of the shell draw none.
    header: Loader {
        active: page.showTopBar
        visible: active
        sourceComponent: ToolBar {
            implicitHeight: 56
            background: Rectangle { color: page.barColor }

            IconButton {
                visible: page.showBack
                anchors.left: parent.left
                anchors.leftMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                iconName: "arrow_back"
                iconSize: 20
                description: "Back"
                onClicked: page.backClicked()
            }
            Label {
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 112)
                text: page.title
                color: "white"
                font.pixelSize: AppTheme.darkTheme.appBarTitleSize
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            Row {
                anchors.right: parent.right
                anchors.rightMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                children: page.topBarActions
            }
        }
    }
}
