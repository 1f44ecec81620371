pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import Talvor

// A filled text field of several lines, drawn like AppTextField: the label moves above the text
// once there is some, and a hint shows in the empty field. It grows up to `maxLines` lines, then
// scrolls. Named after its label for screen readers.
FocusScope {
    id: root

    property alias text: area.text
    property string label: ""
    property string hint: ""
    property int maxLines: 3
    property alias area: area

    signal textEdited()

    readonly property real lineHeight: fontMetrics.lineSpacing
    implicitWidth: 280
    implicitHeight: 24 + 10 + Math.max(1, Math.min(maxLines, area.lineCount)) * lineHeight + 2

    FontMetrics {
        id: fontMetrics
        font: area.font
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: AppTheme.darkTheme.fieldFill
        border.width: area.activeFocus ? 2 : 1
        border.color: area.activeFocus ? AppTheme.darkTheme.fieldFocusedBorder : AppTheme.darkTheme.fieldBorder
        FocusRing {
            showing: area.activeFocus
            cornerRadius: 12
        }
    }

    Label {
        id: floatingLabel
        readonly property bool raised: area.activeFocus || area.length > 0
        text: root.label
        color: AppTheme.darkTheme.textSecondary
        font.pixelSize: raised ? 12 : 16
        x: 12
        y: raised ? 8 : 20
        Accessible.ignored: true
    }

    ScrollView {
        id: scroller
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 4
        anchors.topMargin: 24
        anchors.bottomMargin: 6
        clip: true

        TextArea {
            id: area
            focus: true
            color: "white"
            font.pixelSize: 16
            wrapMode: TextEdit.Wrap
            leftPadding: 0
            rightPadding: 8
            topPadding: 0
            bottomPadding: 0
            background: null
            selectByMouse: true
            placeholderText: floatingLabel.raised ? root.hint : ""
            placeholderTextColor: AppTheme.darkTheme.textTertiary
            onTextChanged: root.textEdited()
            // Tab moves on to the next control instead of typing a tab.
            Keys.onTabPressed: area.nextItemInFocusChain(true).forceActiveFocus(Qt.TabFocusReason)
            Keys.onBacktabPressed: area.nextItemInFocusChain(false).forceActiveFocus(Qt.BacktabFocusReason)
            Accessible.name: root.label
            Accessible.description: root.hint
            Accessible.multiLine: true
        }
    }
}
