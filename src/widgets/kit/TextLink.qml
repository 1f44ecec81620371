pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// A text button drawn as an underlined link.
AppClickable {
    id: control
    focusRadius: AppTheme.radius.tag
    focusGap: 0

    property color color: AppTheme.textPrimary
    property int pixelSize: AppTheme.fontSize.body

    implicitWidth: implicitContentWidth + 16
    implicitHeight: Math.max(36, implicitContentHeight + 12)

    contentItem: Label {
        text: control.text
        color: control.color
        opacity: control.down ? 0.7 : 1
        font.pixelSize: control.pixelSize
        font.underline: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }
}
