pragma ComponentBehavior: Bound
import QtQuick
import Talvor

// The games' leather-brown button, in the body face.
AppButton {
    color: AppTheme.game.leather
    pixelSize: ResponsiveUtils.fontSize(16, 18, 20)
    font.family: AppTheme.game.bodyFont
    implicitHeight: 50
}
