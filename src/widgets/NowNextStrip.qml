pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// What runs now and what starts next, during the congress: one line per event, "Now" or "Next"
// before its name and time. Choosing a line opens its day.
Rectangle {
    id: strip

    // Rows {key, kind, id, name, time, dayIndex, starred, more}.
    required property RecordListModel rows
    property bool wide: false

    signal dayChosen(int dayIndex)

    // A name or a time as typed, kept in its own direction inside a right-to-left line.
    function isolated(text) { return LayoutMirroring.enabled ? "\u2068" + text + "\u2069" : text }

    // "Now" and "Next" share one column, as wide as the longer of the two in the language.
    readonly property real kindWidth: Math.max(wide ? 44 : 38, Math.ceil(Math.max(nowWord.advanceWidth, nextWord.advanceWidth)) + 2)
    TextMetrics { id: nowWord; font.bold: true; font.pixelSize: strip.wide ? AppTheme.fontSize.body : AppTheme.fontSize.caption; text: qsTr("Now", "what runs now") }
    TextMetrics { id: nextWord; font.bold: true; font.pixelSize: strip.wide ? AppTheme.fontSize.body : AppTheme.fontSize.caption; text: qsTr("Next", "what starts next") }

    visible: rows.count > 0
    implicitHeight: column.implicitHeight + 2 * (wide ? 12 : 8)
    radius: wide ? AppTheme.radius.card : AppTheme.radius.medium
    color: AppTheme.darkTheme.surface
    border.color: AppTheme.tint(AppTheme.accent, 0.5)
    border.width: 1
    Accessible.role: Accessible.List
    Accessible.name: qsTr("Now and next")

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: strip.wide ? AppTheme.space.medium : AppTheme.space.base
        spacing: AppTheme.space.hair

        Repeater {
            model: strip.rows
            delegate: ItemDelegate {
                id: line
                required property string kind
                required property string name
                required property string time
                required property int dayIndex
                required property bool starred
                required property int more

                Layout.fillWidth: true
                padding: AppTheme.space.small
                focusPolicy: Qt.StrongFocus
                contentItem: RowLayout {
                    spacing: AppTheme.space.base
                    Label {
                        text: line.kind === "Now" ? qsTr("Now", "what runs now") : qsTr("Next", "what starts next")
                        color: line.kind === "Now" ? AppTheme.accentText : AppTheme.darkTheme.textSecondary
                        font.bold: true
                        font.pixelSize: strip.wide ? AppTheme.fontSize.body : AppTheme.fontSize.caption
                        Layout.preferredWidth: strip.kindWidth
                    }
                    AppIcon {
                        visible: line.starred
                        name: "star"
                        size: strip.wide ? 16 : 14
                        color: AppTheme.accent
                    }
                    Label {
                        Layout.fillWidth: true
                        text: line.name
                        // Organisers' words start where the layout starts (the right when right to left).
                        horizontalAlignment: Text.AlignLeft
                        color: AppTheme.textPrimary
                        font.pixelSize: strip.wide ? AppTheme.fontSize.bodyLarge : AppTheme.fontSize.note
                        elide: Text.ElideRight
                    }
                    Label {
                        visible: line.more > 0
                        text: "+" + line.more
                        color: AppTheme.darkTheme.textSecondary
                        font.pixelSize: strip.wide ? AppTheme.fontSize.note : AppTheme.fontSize.micro
                        font.bold: true
                    }
                    Label {
                        //: When the next event starts: "Day 2, 09:00".
                        text: line.kind === "Next" ? qsTr("Day %1, %2").arg(line.dayIndex + 1).arg(strip.isolated(line.time)) : line.time
                        color: AppTheme.darkTheme.textSecondary
                        font.pixelSize: strip.wide ? AppTheme.fontSize.body : AppTheme.fontSize.caption
                    }
                }
                background: Rectangle {
                    radius: AppTheme.radius.small
                    color: line.down ? AppTheme.light(0.12) : line.hovered ? AppTheme.light(0.06) : AppTheme.clear
                    FocusRing {
                        showing: line.visualFocus
                        cornerRadius: AppTheme.radius.small
                    }
                }
                Keys.onReturnPressed: line.clicked()
                Keys.onEnterPressed: line.clicked()
                //: A line of the now/next strip read aloud: "Now: Opening Ceremony, Day 1, 09:00", or with more events at once
                //: "Now: Opening Ceremony and 2 more, Day 1, 09:00".
                Accessible.name: (line.more > 0
                                  ? qsTr("%1: %2 and %n more, Day %3, %4", "", line.more)
                                  : qsTr("%1: %2, Day %3, %4"))
                                 .arg(line.kind === "Now" ? qsTr("Now", "what runs now") : qsTr("Next", "what starts next"))
                                 .arg(line.name).arg(line.dayIndex + 1).arg(line.time)
                Accessible.onPressAction: line.clicked()
                onClicked: strip.dayChosen(line.dayIndex)
            }
        }
    }
}
