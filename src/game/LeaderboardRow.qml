pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// A player of the leaderboard on a light plate: the place (gold, silver, bronze for the first three),
// the name (elided) and the points; the device's own player on the gold plate with a leather edge.
Rectangle {
    id: row
    required property int rank
    required property string name
    required property var score
    required property bool own

    implicitHeight: 56
    radius: AppTheme.gameSize.radiusRow
    color: own ? AppTheme.game.banner : AppTheme.game.plate
    border.color: own ? AppTheme.game.leather : AppTheme.game.paperEdge
    border.width: own ? 2 : 1
    Accessible.role: Accessible.ListItem
    //: A row of the leaderboard read by a screen reader: rank, player, points. English keeps "points" in every form.
    Accessible.name: row.own ? qsTr("%1. %2 (you), %n points", "", row.score).arg(row.rank).arg(row.name)
                             : qsTr("%1. %2, %n points", "", row.score).arg(row.rank).arg(row.name)

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: AppTheme.space.roomy
        anchors.rightMargin: AppTheme.space.large
        spacing: AppTheme.space.medium
        Rectangle {
            Layout.preferredWidth: 34
            Layout.preferredHeight: 34
            radius: width / 2
            color: row.rank === 1 ? AppTheme.game.gold : row.rank === 2 ? AppTheme.game.silver
                 : row.rank === 3 ? AppTheme.game.bronze : AppTheme.game.placeholder
            Label {
                anchors.centerIn: parent
                text: row.rank
                color: AppTheme.game.ink
                font.family: AppTheme.game.bodyFont
                font.weight: Font.Bold
                Accessible.ignored: true
            }
        }
        Label {
            Layout.fillWidth: true
            text: row.own ? qsTr("%1  (you)").arg(row.name) : row.name
            color: AppTheme.game.ink
            font.family: AppTheme.game.bodyFont
            font.pixelSize: AppTheme.gameSize.textLabel
            font.weight: row.own ? Font.Bold : Font.Normal
            elide: Text.ElideRight
            Accessible.ignored: true
        }
        AppIcon {
            name: "star"
            size: 18
            color: AppTheme.game.leather
        }
        Label {
            text: row.score
            color: AppTheme.game.ink
            font.family: AppTheme.game.bodyFont
            font.pixelSize: AppTheme.gameSize.textLabel
            font.weight: Font.DemiBold
            Accessible.ignored: true
        }
    }
}
