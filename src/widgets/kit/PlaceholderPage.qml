pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// A tab page not built yet: only its title.
AppPage {
    id: page
    showTopBar: false
    // The tab carries the plain name; the page container is told apart from it.
    //: A page not built yet, named after its title: "Contacts page".
    Accessible.name: qsTr("%1 page").arg(title)

    Label {
        anchors.centerIn: parent
        text: page.title
        color: AppTheme.textPrimary
        font.pixelSize: AppTheme.darkTheme.headlineMedium
        font.weight: Font.DemiBold
    }
}
