pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// A text button drawn as an underlined link.
AbstractButton {
    id: control

    property color color: AppTheme.textPrimary
    property int pixelSize: 14

    implicitWidth: implicitContentWidth + 16
    implicitHeight: Math.max(36, implicitContentHeight + 12)
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus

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
    background: Item {
        FocusRing {
            showing: control.visualFocus
            cornerRadius: 6
            gap: 0
        }
    }

    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: control.clicked()
}
