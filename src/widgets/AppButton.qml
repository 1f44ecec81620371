pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// The raised button of the app: filled, rounded, its text never upper-cased. Space and Return press
// it; keyboard focus shows as a ring.
Button {
    id: control

    property color color: AppTheme.darkTheme.buttonBackground
    property color textColor: "white"
    property real radius: AppTheme.darkTheme.buttonRadius
    property int pixelSize: AppTheme.darkTheme.buttonTextSize
    property int weight: Font.DemiBold
    // An icon before the text (a name of the standard icon set).
    property string iconName: ""

    implicitHeight: 48
    font.pixelSize: pixelSize
    font.weight: weight
    font.capitalization: Font.MixedCase
    hoverEnabled: true
    focusPolicy: Qt.StrongFocus

    contentItem: ButtonContent {
        text: control.text
        font: control.font
        iconName: control.iconName
        color: control.enabled ? control.textColor : Qt.rgba(1, 1, 1, 0.4)
    }
    background: Rectangle {
        radius: control.radius
        color: !control.enabled ? Qt.darker(control.color, 1.6)
             : control.down ? Qt.darker(control.color, 1.25)
             : control.hovered ? Qt.lighter(control.color, 1.1) : control.color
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
