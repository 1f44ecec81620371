pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// The leaderboard: the best players of the congress by points, this device's player marked.
AppPage {
    id: page
    objectName: "leaderboardScreen"

    title: qsTr("Leaderboard")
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
        border.color: own ? AppTheme.accent : "transparent"
        border.width: own ? 1 : 0
        Accessible.role: Accessible.ListItem
        //: A row of the leaderboard read by a screen reader: rank, player, points. English keeps "points" in every form.
        Accessible.name: row.own ? qsTr("%1. %2 (you), %n points", "", row.score).arg(row.rank).arg(row.name)
                                 : qsTr("%1. %2, %n points", "", row.score).arg(row.rank).arg(row.name)

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 14
            anchors.rightMargin: 16
            spacing: 12
            Rectangle {
                Layout.preferredWidth: 34
                Layout.preferredHeight: 34
                radius: 17
                color: row.rank === 1 ? "#D4A017" : row.rank === 2 ? "#A8A9AD" : row.rank === 3 ? "#B87333"
                                                                                                : "#2E2E2E"
                Label {
                    anchors.centerIn: parent
                    text: row.rank
                    color: "white"
                    font.weight: Font.Bold
                    Accessible.ignored: true
                }
            }
            Label {
                Layout.fillWidth: true
                text: row.own ? qsTr("%1  (you)").arg(row.name) : row.name
                color: "white"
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
                color: "white"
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
                text: qsTr("Top players of TALVOR 2025")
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
                    text: qsTr("No scores yet. Be the first to play!")
                    color: "white"
                    font.pixelSize: 16
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                }
                Item { Layout.fillHeight: true }
            }
            Label {
                Layout.fillWidth: true
                visible: s.hasOwnRow
                text: qsTr("Your place")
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
