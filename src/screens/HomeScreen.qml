pragma ComponentBehavior: Bound
import QtQuick
import Talvor

// The home: one page at a time above the bottom bar. Only the chosen tab's page exists; leaving a
// tab discards its page, coming back builds it afresh. There is no swiping between pages.
AppPage {
    id: page
    objectName: "homeScreen"

    title: "TALVOR 2025"
    showTopBar: false
    screenState: home

    HomeScreenState {
        id: home
    }

    Loader {
        id: pager
        objectName: "pager"
        anchors.fill: parent
        source: home.currentPage
        onLoaded: {
            const tabPage = pager.item as AppPage
            home._onPageSettled(home.currentIndex, tabPage ? tabPage.screenState : null)
        }
    }

    footer: BottomNavBar {
        objectName: "bottomBar"
        model: home.tabs
        selectedIndex: home.currentIndex
        onTapped: index => home._onTabTapped(index)
    }
}
