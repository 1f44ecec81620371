pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// The leaderboard: the best players of the congress by points, this device's player marked. Drawn
// on the games corner's paper, each player on a light plate in ink.
PaperPage {
    id: page
    objectName: "leaderboardScreen"

    title: qsTr("Leaderboard")
    barTitle: qsTr("Leaderboard")
    screenState: s

    LeaderboardScreenState {
        id: s
    }
    Component.onCompleted: s._loadLeaderboard()

    OfflineLine {
        id: offlineLine
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: AppTheme.space.large
        anchors.rightMargin: AppTheme.space.large
        copy: s.offlineCopy
        contentShown: s.loadStatus === ScreenState.Ready
    }

    ScreenBody {
        anchors.fill: parent
        anchors.topMargin: offlineLine.visible ? offlineLine.height : 0
        screenState: s

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: ResponsiveUtils.padding
            spacing: AppTheme.space.snug

            Label {
                Layout.fillWidth: true
                text: qsTr("Top players of TALVOR 2025")
                color: AppTheme.game.ink
                font.family: AppTheme.game.bodyFont
                font.pixelSize: AppTheme.gameSize.textLabel
                horizontalAlignment: Text.AlignHCenter
            }
            ListView {
                id: list
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.maximumWidth: 640
                Layout.alignment: Qt.AlignHCenter
                clip: true
                spacing: AppTheme.space.base
                model: s.players
                visible: s.players.count > 0
                delegate: LeaderboardRow {
                    width: ListView.view.width
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: s.players.count === 0
                spacing: AppTheme.space.medium
                Item { Layout.fillHeight: true }
                AppIcon {
                    Layout.alignment: Qt.AlignHCenter
                    name: "emoji_events"
                    size: 56
                    color: AppTheme.game.leather
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTr("No scores yet. Be the first to play!")
                    color: AppTheme.game.ink
                    font.family: AppTheme.game.bodyFont
                    font.pixelSize: AppTheme.gameSize.textLabel
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                Item { Layout.fillHeight: true }
            }
            Label {
                Layout.fillWidth: true
                visible: s.hasOwnRow
                text: qsTr("Your place")
                color: AppTheme.game.ink
                font.family: AppTheme.game.bodyFont
                font.pixelSize: AppTheme.gameSize.textSmall
            }
            LeaderboardRow {
                Layout.fillWidth: true
                Layout.maximumWidth: 640
                Layout.alignment: Qt.AlignHCenter
                visible: s.hasOwnRow
                rank: s.ownRank
                name: s.ownName
                score: s.ownScore
                own: true
            }
        }
    }
}
