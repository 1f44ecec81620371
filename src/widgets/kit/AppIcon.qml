pragma ComponentBehavior: Bound
import QtQuick
import Talvor

// One icon: from the app's line-icon set by glyph number (Glyph.Bell, ...), or from the standard
// icon set by name ("person", "warning", ...). Decorative unless it has a description.
Text {
    id: icon

    property int glyph: 0
    property string name: ""
    property real size: 24
    property string description: ""

    text: glyph !== 0 ? String.fromCharCode(glyph) : name
    font.family: glyph !== 0 ? "Talvor Icons" : "Material Icons"
    font.pixelSize: size
    color: AppTheme.textPrimary
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    width: size
    height: size

    Accessible.ignored: description === ""
    Accessible.role: Accessible.Graphic
    Accessible.name: description
}
