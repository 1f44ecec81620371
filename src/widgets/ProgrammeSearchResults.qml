pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// The events the search found, under a heading per day, in time order. Choosing one opens its day.
ListView {
    id: results

    // Rows {key, id, name, description, time, type, dayIndex, section, starred}.
    required property RecordListModel rows
    required property string query
    property bool wide: false

    signal dayChosen(int dayIndex)

    model: rows
    clip: true
    spacing: 8
    boundsBehavior: Flickable.StopAtBounds
    Accessible.role: Accessible.List
    Accessible.name: "Search results"

    section.property: "section"
    section.delegate: Label {
        required property string section
        width: ListView.view.width
        topPadding: 12
        bottomPadding: 4
        text: section
        color: AppTheme.accent
        font.bold: true
        font.pixelSize: results.wide ? 16 : 14
    }

    delegate: ItemDelegate {
        id: result
        required property string name
        required property string time
        required property string description
        required property string section
        required property int dayIndex
        required property bool starred

        width: ListView.view.width
        padding: results.wide ? 16 : 12
        focusPolicy: Qt.StrongFocus
        contentItem: RowLayout {
            spacing: 12
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Label {
                    Layout.fillWidth: true
                    visible: result.time !== ""
                    text: result.time
                    color: AppTheme.darkTheme.textSecondary
                    font.pixelSize: results.wide ? 14 : 12
                }
                Label {
                    Layout.fillWidth: true
                    text: result.name
                    color: "white"
                    font.bold: true
                    font.pixelSize: results.wide ? 17 : 15
                    wrapMode: Text.Wrap
                }
                Label {
                    Layout.fillWidth: true
                    visible: result.description !== ""
                    text: result.description
                    color: AppTheme.darkTheme.textSecondary
                    font.pixelSize: results.wide ? 14 : 12
                    elide: Text.ElideRight
                    maximumLineCount: 2
                    wrapMode: Text.Wrap
                }
            }
            AppIcon {
                visible: result.starred
                name: "star"
                size: 20
                color: AppTheme.accent
                description: "In My programme"
            }
            AppIcon {
                name: "chevron_right"
                size: 22
                color: AppTheme.darkTheme.textTertiary
            }
        }
        background: Rectangle {
            radius: results.wide ? 16 : 12
            color: result.down ? Qt.rgba(1, 1, 1, 0.12) : AppTheme.darkTheme.surface
            FocusRing {
                showing: result.visualFocus
                cornerRadius: results.wide ? 16 : 12
            }
        }
        Keys.onReturnPressed: result.clicked()
        Keys.onEnterPressed: result.clicked()
        Accessible.name: result.name + ", " + result.section + (result.time !== "" ? ", " + result.time : "")
        Accessible.onPressAction: result.clicked()
        onClicked: results.dayChosen(result.dayIndex)
    }

    Label {
        anchors.centerIn: parent
        width: parent.width
        visible: results.count === 0
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: "No event matches \u201c" + results.query.trim() + "\u201d"
        color: AppTheme.darkTheme.textSecondary
        font.pixelSize: results.wide ? 16 : 14
    }
}
