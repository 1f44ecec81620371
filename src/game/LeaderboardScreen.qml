pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// The leaderboard: the best players of the congress by points, this device's player marked.
AppPage {
    id: page
    objectName: "leaderboardScreen"

    title: "Leaderboard"
    showTopBar: true
    showBack: true
    screenState: s

    LeaderboardScreenState {
        id: s
    }
    Component.onCompleted: s._loadLeaderboard()
    Keys.onEscapePressed: page.backClicked()

    component PlayerRow: Rectangle {
        id: row
        required property int rank
        required property string name
        required property var score
        required property bool own

        implicitHeight: 56
        radius: 12
        color: own ? AppTheme.game.ownRow : AppTheme.darkTheme.surface
        border.color: own ? AppTheme.accent : AppTheme.clear
        border.width: own ? 1 : 0
        Accessible.role: Accessible.ListItem
        Accessible.name: row.rank + ". " + row.name + (row.own ? " (you)" : "") + ", " + row.score + " points"

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 16
            spacing: 12
            Rectangle {
                Layout.preferredWidth: 34
                Layout.preferredHeight: 34
                radius: 17
                color: row.rank === 1 ? AppTheme.game.medalGold : row.rank === 2 ? AppTheme.game.medalSilver : row.rank === 3 ? AppTheme.game.medalBronze
                                                                                                : AppTheme.game.medalNone
                Label {
                    anchors.centerIn: parent
                    text: row.rank
                    color: AppTheme.textPrimary
                    font.weight: Font.Bold
                    Accessible.ignored: true
                }
            }
            Label {
                Layout.fillWidth: true
                text: row.name + (row.own ? "  (you)" : "")
                color: AppTheme.textPrimary
                font.pixelSize: 16
                font.weight: row.own ? Font.Bold : Font.Normal
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            AppIcon {
                name: "star"
                size: 18
                color: AppTheme.game.gold
            }
            Label {
                text: row.score
                color: AppTheme.textPrimary
                font.pixelSize: 16
                font.weight: Font.DemiBold
                Accessible.ignored: true
            }
        }
    }

    ScreenBody {
        anchors.fill: parent
        screenState: s

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: ResponsiveUtils.padding
            spacing: 10

            Label {
                Layout.fillWidth: true
                text: "Top players of TALVOR 2025"
                color: AppTheme.darkTheme.textSecondary
                font.pixelSize: 14
                horizontalAlignment: Text.AlignHCenter
            }
            ListView {
                id: list
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.maximumWidth: 640
                Layout.alignment: Qt.AlignHCenter
                clip: true
                spacing: 8
                model: s.players
                visible: s.players.count > 0
                delegate: PlayerRow {
                    width: ListView.view.width
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                visible: s.players.count === 0
                spacing: 12
                Item { Layout.fillHeight: true }
                AppIcon {
                    Layout.alignment: Qt.AlignHCenter
                    name: "emoji_events"
                    size: 56
                    color: AppTheme.game.gold
                }
                Label {
                    Layout.fillWidth: true
                    text: "No scores yet. Be the first to play!"
                    color: AppTheme.textPrimary
                    font.pixelSize: 16
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                Item { Layout.fillHeight: true }
            }
            Label {
                Layout.fillWidth: true
                visible: s.hasOwnRow
                text: "Your place"
                color: AppTheme.darkTheme.textSecondary
                font.pixelSize: 13
            }
            PlayerRow {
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
