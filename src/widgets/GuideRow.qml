pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// One row of the guide's list: a category header, or an item's card. Organisers swipe a card from
// the end edge (or press its bin) to delete it; the page asks first and puts the card back on no.
Item {
    id: row

    required property string kind
    required property string name
    required property string icon
    required property string color
    required property string categoryHint
    required property string itemId
    required property string title
    required property string description
    required property bool emergency
    required property int indexInGroup
    required property string emergencyLine
    required property string emergencyNumber
    required property string generalLine
    required property string generalNumber
    required property string noteLine
    // Its edit or deletion waits in the outbox: the card stays, marked, until it has gone.
    required property bool waiting

    property bool admin: false
    // The page's entrance (0 to 1): groups fade and rise into place, later cards a little later.
    property real fade: 1

    signal dial(string number)
    signal deleteRequested()
    signal editRequested()

    function putBack() { card.swipe.close() }

    readonly property bool isHeader: kind === "header"
    readonly property color tint: color

    implicitHeight: isHeader ? header.implicitHeight + 24 : card.implicitHeight + 12
    opacity: isHeader ? fade : fade * fade
    transform: Translate {
        y: 20 * (1 - row.fade) + (row.isHeader ? 0 : 15 * (1 - row.fade) * (row.indexInGroup + 1))
    }

    ListView.onReused: card.swipe.close()

    // The category's band: its icon, name and one line about it.
    Rectangle {
        id: header
        visible: row.isHeader
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.bottomMargin: AppTheme.space.snug
        implicitHeight: headerRow.implicitHeight + 20
        radius: AppTheme.radius.large
        color: Qt.alpha(row.tint, 0.12)
        border.color: Qt.alpha(row.tint, 0.45)
        border.width: 1

        RowLayout {
            id: headerRow
            anchors.fill: parent
            anchors.margins: AppTheme.space.snug
            spacing: AppTheme.space.medium
            Rectangle {
                implicitWidth: 40
                implicitHeight: 40
                radius: width / 2
                color: Qt.alpha(row.tint, 0.25)
                AppIcon {
                    anchors.centerIn: parent
                    name: row.icon
                    size: 22
                    color: row.tint
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: AppTheme.space.hair
                Label {
                    Layout.fillWidth: true
                    // A built-in category's name in the language; one typed in the worksheet as typed.
                    text: qsTranslate("GuideRules", row.name)
                    color: AppTheme.textPrimary
                    font.pixelSize: AppTheme.fontSize.titleSmall
                    font.bold: true
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    Accessible.role: Accessible.Heading
                }
                Label {
                    Layout.fillWidth: true
                    text: qsTranslate("GuideRules", row.categoryHint)
                    color: AppTheme.darkTheme.textSecondary
                    font.pixelSize: AppTheme.fontSize.caption
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
        }
    }

    SwipeDelegate {
        id: card
        visible: !row.isHeader
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        padding: 0
        // Tab walks the cards (the list follows); an organiser deletes the focused one with Delete.
        focusPolicy: Qt.TabFocus
        swipe.enabled: row.admin
        text: row.title
        Keys.onDeletePressed: if (row.admin) row.deleteRequested()
        Accessible.name: row.title
        Accessible.description: {
            const text = row.emergency ? row.noteLine : row.description
            return !row.waiting ? text : text !== "" ? qsTranslate("WaitingMark", "%1, %2", "a card's description, then the note that it waits to be sent").arg(text).arg(qsTranslate("WaitingMark", "Waiting to be sent")) : qsTranslate("WaitingMark", "Waiting to be sent")
        }

        swipe.right: Rectangle {
            width: card.width
            height: card.height
            radius: AppTheme.radius.card
            color: AppTheme.darkTheme.error
            AppIcon {
                anchors.right: parent.right
                anchors.rightMargin: AppTheme.space.section
                anchors.verticalCenter: parent.verticalCenter
                name: "delete"
                size: 26
                color: AppTheme.textPrimary
            }
        }
        swipe.onCompleted: row.deleteRequested()

        background: Item {
            // A soft shadow and a thin edge in the category's colour.
            Rectangle {
                anchors.fill: parent
                anchors.topMargin: AppTheme.space.nudge
                radius: AppTheme.radius.card
                color: Qt.alpha(row.tint, 0.10)
            }
        }
        contentItem: GuideCard {
            title: row.title
            description: row.description
            icon: row.icon
            tint: row.tint
            emergency: row.emergency
            emergencyLine: row.emergencyLine
            emergencyNumber: row.emergencyNumber
            generalLine: row.generalLine
            generalNumber: row.generalNumber
            noteLine: row.noteLine
            waiting: row.waiting
            admin: row.admin
            focused: card.visualFocus
            onDial: number => row.dial(number)
            onDeleteRequested: row.deleteRequested()
            onEditRequested: row.editRequested()
        }
    }
}
