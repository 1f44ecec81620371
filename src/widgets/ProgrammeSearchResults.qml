pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// The events the search found, under a heading per day, in time order. Choosing one opens its day;
// each has its star.
ListView {
    id: results

    // Rows {key, id, name, description, time, type, dayIndex, section, first, starred}.
    required property RecordListModel rows
    required property string query
    property bool wide: false

    signal dayChosen(int dayIndex)
    signal starToggled(string id)

    model: rows
    clip: true
    spacing: AppTheme.space.base
    boundsBehavior: Flickable.StopAtBounds
    Accessible.role: Accessible.List
    Accessible.name: qsTr("Search results")

    delegate: Column {
        id: entry
        required property string id
        required property string name
        required property string time
        required property string description
        required property string section
        required property bool first
        required property int dayIndex
        required property bool starred

        width: ListView.view.width
        spacing: AppTheme.space.tiny

        // The day's heading above its first result.
        Label {
            visible: entry.first
            topPadding: AppTheme.space.base
            text: entry.section
            color: AppTheme.accentText
            font.bold: true
            font.pixelSize: results.wide ? AppTheme.fontSize.label : AppTheme.fontSize.body
        }

        ItemDelegate {
            id: result
            width: entry.width
            padding: results.wide ? AppTheme.space.large : AppTheme.space.medium
            focusPolicy: Qt.StrongFocus
            contentItem: RowLayout {
                spacing: AppTheme.space.medium
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: AppTheme.space.hair
                    Label {
                        Layout.fillWidth: true
                        visible: entry.time !== ""
                        text: entry.time
                        color: AppTheme.darkTheme.textSecondary
                        font.pixelSize: results.wide ? AppTheme.fontSize.body : AppTheme.fontSize.caption
                    }
                    Label {
                        Layout.fillWidth: true
                        text: entry.name
                        // Organisers' words start where the layout starts (the right when right to left).
                        horizontalAlignment: Text.AlignLeft
                        color: AppTheme.textPrimary
                        font.bold: true
                        font.pixelSize: results.wide ? AppTheme.fontSize.titleSmall : AppTheme.fontSize.bodyLarge
                        wrapMode: Text.Wrap
                    }
                    Label {
                        Layout.fillWidth: true
                        visible: entry.description !== ""
                        text: entry.description
                        // Organisers' words start where the layout starts (the right when right to left).
                        horizontalAlignment: Text.AlignLeft
                        color: AppTheme.darkTheme.textSecondary
                        font.pixelSize: results.wide ? AppTheme.fontSize.body : AppTheme.fontSize.caption
                        elide: Text.ElideRight
                        maximumLineCount: 2
                        wrapMode: Text.Wrap
                    }
                }
                StarToggle {
                    visible: entry.id !== ""
                    eventName: entry.name !== "" ? entry.name : qsTr("Untitled event")
                    starred: entry.starred
                    onToggleRequested: results.starToggled(entry.id)
                }
                AppIcon {
                    // Points the way the page opens: to the left when right to left.
                    name: LayoutMirroring.enabled ? "chevron_left" : "chevron_right"
                    size: 22
                    color: AppTheme.darkTheme.textTertiary
                }
            }
            background: Rectangle {
                radius: results.wide ? AppTheme.radius.card : AppTheme.radius.medium
                color: result.down ? AppTheme.light(0.12) : AppTheme.darkTheme.surface
                FocusRing {
                    showing: result.visualFocus
                    cornerRadius: results.wide ? AppTheme.radius.card : AppTheme.radius.medium
                }
            }
            Keys.onReturnPressed: result.clicked()
            Keys.onEnterPressed: result.clicked()
            //: A search result read aloud: its name, its day, then its time when it has one.
            Accessible.name: entry.time !== "" ? qsTr("%1, %2, %3").arg(entry.name).arg(entry.section).arg(entry.time)
                                               : qsTr("%1, %2").arg(entry.name).arg(entry.section)
            Accessible.onPressAction: result.clicked()
            onClicked: results.dayChosen(entry.dayIndex)
        }
    }

    Label {
        anchors.centerIn: parent
        width: parent.width
        visible: results.count === 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        //: %1 is what the participant searched for.
        text: qsTr("No event matches \u201c%1\u201d").arg(results.query.trim())
        color: AppTheme.darkTheme.textSecondary
        font.pixelSize: results.wide ? AppTheme.fontSize.label : AppTheme.fontSize.body
    }
}
