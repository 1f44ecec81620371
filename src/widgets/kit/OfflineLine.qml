pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// The quiet line of a screen that shows what it read last because the network is not there:
// "Offline · updated 10:42" and "Try again". It takes no room while the screen is online.
RowLayout {
    id: line

    // The screen's LastGoodCopy.
    required property LastGoodCopy copy
    // Shown only above content (not above the spinner or the error view).
    property bool contentShown: true

    visible: copy.offline && contentShown
    spacing: AppTheme.space.base

    AppIcon {
        name: "cloud_off"
        size: 18
        color: AppTheme.darkTheme.textSecondary
    }
    Label {
        objectName: "offlineLine"
        Layout.fillWidth: true
        text: line.copy.line
        color: AppTheme.darkTheme.textSecondary
        font.pixelSize: AppTheme.fontSize.note
        elide: Text.ElideRight
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    TextLink {
        objectName: "offlineTryAgain"
        text: line.copy.retrying ? qsTr("Trying…") : qsTr("Try again")
        enabled: !line.copy.retrying
        color: AppTheme.darkTheme.textSecondary
        pixelSize: AppTheme.fontSize.note
        onClicked: line.copy._tryAgain()
    }
}
