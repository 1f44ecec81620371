pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// A tab page not built yet: only its title.
AppPage {
    id: page
    showTopBar: false
    // The tab carries the plain name; the page container is told apart from it.
    Accessible.name: title + " page"

    Label {
        anchors.centerIn: parent
        text: page.title
        color: AppTheme.textPrimary
        font.pixelSize: AppTheme.darkTheme.headlineMedium
        font.weight: Font.DemiBold
    }
}
