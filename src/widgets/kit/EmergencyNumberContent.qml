pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// The inside of an emergency card: the emergency line as a red chip, the general line as a blue
// chip (each dials its number when pressed) and the note in grey italics. Empty lines are left out.
ColumnLayout {
    id: content

    required property string emergencyLine
    required property string emergencyNumber
    required property string generalLine
    required property string generalNumber
    required property string noteLine

    signal dial(string number)

    spacing: AppTheme.space.base

    component Chip: AppClickable {
        id: chip
        focusRadius: AppTheme.radius.compact
        property color tint: AppTheme.darkTheme.error
        property string iconName: "phone"
        property bool trailingPhone: false
        property string number: ""

        Layout.fillWidth: true
        implicitHeight: Math.max(40, implicitContentHeight + 16)
        onClicked: content.dial(number)
        Accessible.name: text
        Accessible.description: qsTr("Call")

        background: Rectangle {
            radius: AppTheme.radius.compact
            color: AppTheme.tint(chip.tint, chip.down ? 0.35 : chip.hovered ? 0.25 : 0.18)
            border.color: AppTheme.tint(chip.tint, 0.6)
            border.width: 1
        }
        contentItem: RowLayout {
            spacing: AppTheme.space.base
            AppIcon {
                Layout.leftMargin: AppTheme.space.snug
                name: chip.iconName
                size: 18
                color: chip.tint
            }
            Label {
                Layout.fillWidth: true
                text: chip.text
                color: AppTheme.textPrimary
                font.pixelSize: AppTheme.fontSize.body
                font.weight: Font.DemiBold
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Accessible.ignored: true
            }
            AppIcon {
                visible: chip.trailingPhone
                Layout.rightMargin: AppTheme.space.snug
                name: "phone"
                size: 16
                color: chip.tint
            }
        }
    }

    Chip {
        visible: content.emergencyLine !== ""
        text: content.emergencyLine
        number: content.emergencyNumber
        tint: AppTheme.darkTheme.error
        iconName: "emergency"
        trailingPhone: true
    }
    Chip {
        visible: content.generalLine !== ""
        text: content.generalLine
        number: content.generalNumber
        tint: AppTheme.callBlue
        iconName: "phone"
    }
    Label {
        visible: content.noteLine !== ""
        Layout.fillWidth: true
        text: content.noteLine
        color: AppTheme.darkTheme.textSecondary
        font.pixelSize: AppTheme.fontSize.note
        font.italic: true
        wrapMode: Text.Wrap
    }
}
