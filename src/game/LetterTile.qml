pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// One letter of the guess-word grid: brown while untried, then green when in the word and red when
// not, and no longer pressable.
Button {
    id: tile

    required property string letter
    required property bool tried
    required property bool inWord

    text: letter
    enabled: !tried
    focusPolicy: Qt.StrongFocus
    font.family: AppTheme.game.bodyFont
    font.pixelSize: AppTheme.gameSize.textTile
    font.weight: Font.Bold
    padding: 0

    contentItem: Label {
        text: tile.letter
        font: tile.font
        color: AppTheme.textPrimary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
    background: Rectangle {
        radius: AppTheme.gameSize.radiusTile
        color: !tile.tried ? (tile.down ? AppTheme.game.leatherDark : AppTheme.game.leather)
             : tile.inWord ? AppTheme.game.right : AppTheme.game.wrong
        Behavior on color { ColorAnimation { duration: 150 } }
        FocusRing {
            showing: tile.visualFocus
            cornerRadius: AppTheme.gameSize.radiusTile
        }
    }

    Keys.onReturnPressed: tile.clicked()
    Keys.onEnterPressed: tile.clicked()
    Accessible.name: letter
    Accessible.description: !tried ? "" : inWord ? qsTr("in the word") : qsTr("not in the word")
    Accessible.onPressAction: tile.clicked()
}
