pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// Says that the level on screen has paid already and now pays nothing.
Rectangle {
    implicitHeight: row.implicitHeight + 20
    radius: AppTheme.gameSize.radiusBadge
    color: AppTheme.game.banner
    border.color: AppTheme.game.skipped
    border.width: 1

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: AppTheme.space.snug
        spacing: AppTheme.space.base
        AppIcon {
            name: "lightbulb"
            size: 22
            color: AppTheme.game.bannerInk
        }
        Label {
            Layout.fillWidth: true
            text: qsTr("Practice Mode: Already Completed")
            color: AppTheme.game.bannerInk
            font.family: AppTheme.game.bodyFont
            font.pixelSize: AppTheme.gameSize.textNote
            wrapMode: Text.Wrap
        }
    }
}
