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

    // The bar is drawn below the page in the content rather than as the page's footer, so that Tab
    // reaches it last, after the page (a footer would come first in the focus chain).
    Loader {
        id: pager
        objectName: "pager"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: bar.top
        source: home.currentPage
        onLoaded: {
            const tabPage = pager.item as AppPage
            home._onPageSettled(home.currentIndex, tabPage ? tabPage.screenState : null)
        }
    }

    BottomNavBar {
        id: bar
        objectName: "bottomBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        model: home.tabs
        selectedIndex: home.currentIndex
        onTapped: index => home._onTabTapped(index)
    }
}
