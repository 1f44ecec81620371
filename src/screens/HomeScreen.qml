import QtQuick
import QtQuick.Controls
import Talvor

// The home: one page at a time above the bottom bar. Only the chosen tab's page exists; leaving a
// tab discards its page, coming back builds it afresh. There is no swiping between pages.
AppPage {
    id: page
    objectName: "homeScreen"

    title: "TALVOR 2025"
    showTopBar: false
    screenState: home
    background: Rectangle { color: "#101010" }

    HomeScreenState {
        id: home
    }

    Loader {
        id: pager
        objectName: "pager"
        anchors.fill: parent
        source: home.currentPage
        onLoaded: home._onPageSettled(home.currentIndex)
    }

    footer: BottomNavBar {
        objectName: "bottomBar"
        model: home.tabs
        selectedIndex: home.currentIndex
        onTapped: index => home._onTabTapped(index)
    }
}
