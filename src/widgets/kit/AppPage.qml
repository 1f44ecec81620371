pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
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
    property int titleSize: AppTheme.darkTheme.appBarTitleSize
    // Buttons at the right end of the top bar.
    property list<Item> topBarActions

    signal backClicked()

    onBackClicked: Navigation.pop()

    background: Rectangle { color: AppTheme.darkTheme.background }

    // Built only for pages that show it: most screens of the shell draw none.
    header: Loader {
        active: page.showTopBar
        visible: active
        source: "AppTopBar.qml"
        onLoaded: (item as AppTopBar).page = page
    }
}
