pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// Text on the games' paper: ink in the body face, centred and wrapping; `display` for titles.
Label {
    property bool display: false

    color: AppTheme.game.ink
    font.family: display ? AppTheme.game.displayFont : AppTheme.game.bodyFont
    font.pixelSize: display ? AppTheme.gameSize.textDisplay : AppTheme.gameSize.textBody
    font.weight: display ? Font.Bold : Font.Normal
    horizontalAlignment: Text.AlignHCenter
    wrapMode: Text.Wrap
}
