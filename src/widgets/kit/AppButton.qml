pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// The raised button of the app: filled, rounded, its text never upper-cased. Space and Return press
// it; keyboard focus shows as a ring.
Button {
    id: control

    property color color: AppTheme.darkTheme.buttonBackground
    property color textColor: AppTheme.textOn(color)
    property real radius: AppTheme.darkTheme.buttonRadius
    property int pixelSize: AppTheme.darkTheme.buttonTextSize
    property int weight: Font.DemiBold
    property color borderColor: AppTheme.clear
    // An icon of the standard set before the text ("refresh", ...); none when empty.
    property string iconName: ""

    implicitHeight: 48
    font.pixelSize: pixelSize
    font.weight: weight
    font.capitalization: Font.MixedCase
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus

    // The icon goes just before the text, the two centred together.
    TextMetrics {
        id: metrics
        font: control.font
        text: control.text
    }
    contentItem: Label {
        text: control.text
        font: control.font
        color: control.enabled ? control.textColor : AppTheme.textDisabled
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        leftPadding: control.iconName !== "" ? AppTheme.space.buttonIconInset : 0
        Accessible.ignored: true
        AppIcon {
            visible: control.iconName !== ""
            anchors.verticalCenter: parent.verticalCenter
            x: Math.max(0, (control.availableWidth - 28 - Math.min(metrics.advanceWidth, control.availableWidth - 28)) / 2)
            name: control.iconName
            size: 20
            color: control.enabled ? control.textColor : AppTheme.textDisabled
        }
    }
    background: Rectangle {
        radius: control.radius
        color: !control.enabled ? Qt.darker(control.color, 1.6)
             : control.down ? Qt.darker(control.color, 1.25)
             : control.hovered ? Qt.lighter(control.color, 1.1) : control.color
        border.width: control.borderColor.a > 0 ? 1 : 0
        border.color: control.borderColor
        FocusRing {
            showing: control.visualFocus
            cornerRadius: control.radius
        }
    }

    Keys.onReturnPressed: control.clicked()
    Keys.onEnterPressed: control.clicked()
    Accessible.name: text
    Accessible.onPressAction: control.clicked()
}
