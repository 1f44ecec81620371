pragma ComponentBehavior: Bound
import QtQuick
import Talvor

// The games' leather-brown button, in the body face.
AppButton {
    color: AppTheme.game.leather
    pixelSize: AppTheme.gameSize.textButton
    font.family: AppTheme.game.bodyFont
    implicitHeight: 50
}
