pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// A game's message after a move, in its colour on a light plate with a border of the same colour, so
// that green, red and amber all read whatever the paper behind. Hidden while empty.
Rectangle {
    id: pill

    property string text: ""
    // A LevelGameState.Move: right in green, wrong in red, skipped in amber.
    property int tone: LevelGameState.Move.None
    readonly property color textColor: tone === LevelGameState.Move.Right ? AppTheme.game.right
                                     : tone === LevelGameState.Move.Wrong ? AppTheme.game.wrong
                                     : tone === LevelGameState.Move.Skipped ? AppTheme.game.skipped
                                     : AppTheme.game.ink

    visible: text !== ""
    implicitWidth: Math.min(label.implicitWidth + 32, parent ? parent.width : label.implicitWidth + 32)
    implicitHeight: label.implicitHeight + 14
    radius: height / 2
    color: AppTheme.game.plate
    border.color: pill.textColor
    border.width: 1

    Label {
        id: label
        anchors.centerIn: parent
        width: Math.min(implicitWidth, pill.width - 24)
        text: pill.text
        color: pill.textColor
        font.family: AppTheme.game.bodyFont
        font.pixelSize: AppTheme.gameSize.textLabel
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
    }
}
