pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// One day of the congress in the day selector: its label above its date, filled with the accent
// colour when chosen. Space and Return choose it.
AppClickable {
    id: chip
    focusRadius: wide ? AppTheme.radius.xlarge : AppTheme.radius.card
    selectable: true
    chosen: selected

    required property string label
    required property string date
    required property bool selected
    property bool wide: false

    implicitWidth: wide ? 110 : 90
    implicitHeight: wide ? 100 : 80

    contentItem: Column {
        spacing: AppTheme.space.tiny
        topPadding: (chip.height - implicitHeight) / 2
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: chip.label
            color: chip.selected ? AppTheme.textOn(AppTheme.accent) : AppTheme.darkTheme.textSecondary
            font.pixelSize: chip.wide ? AppTheme.fontSize.title : AppTheme.fontSize.label
            font.bold: true
            Behavior on color { ColorAnimation { duration: 300; easing.type: Easing.InOutQuad } }
            Accessible.ignored: true
        }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: chip.date
            color: chip.selected ? AppTheme.textOn(AppTheme.accent) : AppTheme.darkTheme.textSecondary
            font.pixelSize: chip.wide ? AppTheme.fontSize.label : AppTheme.fontSize.caption
            Behavior on color { ColorAnimation { duration: 300; easing.type: Easing.InOutQuad } }
            Accessible.ignored: true
        }
    }
    background: Rectangle {
        radius: chip.wide ? AppTheme.radius.xlarge : AppTheme.radius.card
        color: chip.selected ? AppTheme.accent
             : chip.hovered ? Qt.lighter(AppTheme.darkTheme.fieldFill, 1.2) : AppTheme.darkTheme.fieldFill
        Behavior on color { ColorAnimation { duration: 300; easing.type: Easing.InOutQuad } }
    }

    //: A day chip read aloud: "Day 1, 27 Aug".
    Accessible.name: qsTr("%1, %2").arg(label).arg(date)
}
