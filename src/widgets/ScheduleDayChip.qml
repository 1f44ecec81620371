pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// One day of the congress in the day selector: its label above its date, filled with the accent
// colour when chosen. Space and Return choose it.
AppClickable {
    id: chip
    focusRadius: wide ? 20 : 16
    selectable: true
    chosen: selected

    required property string label
    required property string date
    required property bool selected
    property bool wide: false

    implicitWidth: wide ? 110 : 90
    implicitHeight: wide ? 100 : 80

    contentItem: Column {
        spacing: 4
        topPadding: (chip.height - implicitHeight) / 2
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: chip.label
            color: chip.selected ? AppTheme.textOn(AppTheme.accent) : AppTheme.darkTheme.textSecondary
            font.pixelSize: chip.wide ? 18 : 16
            font.bold: true
            Behavior on color { ColorAnimation { duration: 300; easing.type: Easing.InOutQuad } }
            Accessible.ignored: true
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: chip.date
            color: chip.selected ? AppTheme.textOn(AppTheme.accent) : AppTheme.darkTheme.textSecondary
            font.pixelSize: chip.wide ? 16 : 12
            Behavior on color { ColorAnimation { duration: 300; easing.type: Easing.InOutQuad } }
            Accessible.ignored: true
        }
    }
    background: Rectangle {
        radius: chip.wide ? 20 : 16
        color: chip.selected ? AppTheme.accent
             : chip.hovered ? Qt.lighter(AppTheme.darkTheme.fieldFill, 1.2) : AppTheme.darkTheme.fieldFill
        Behavior on color { ColorAnimation { duration: 300; easing.type: Easing.InOutQuad } }
    }

    //: A day chip read aloud: "Day 1, 27 Aug".
    Accessible.name: qsTr("%1, %2").arg(label).arg(date)
}
