pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// One event of the day: the type's icon on a tinted tile, the time, the name and the description;
// the star that puts it in My programme, marks when it overlaps another starred event or moved
// since the user last looked, and for organisers an edit and a delete button at the right. A tap on
// the card (or Return on it) opens the event's page.
AppClickable {
    id: card

    required property string name
    required property string time
    required property string description
    required property string iconName
    property bool admin: false
    property bool deleting: false
    property bool wide: false
    property bool starred: false
    property bool canStar: false
    property bool overlaps: false
    property bool changed: false
    // Its change or deletion waits in the outbox: the card stays, marked, until it has gone.
    property bool waiting: false

    signal deleteClicked()
    signal editClicked()
    signal opened()
    signal starClicked()
    // The user looked at the "changed" mark.
    signal changeOpened()

    implicitHeight: row.implicitHeight + 2 * (wide ? 20 : 16)
    readonly property real radius: wide ? AppTheme.radius.xlarge : AppTheme.radius.card
    focusRadius: radius
    // The card's own buttons take their clicks first.
    onClicked: card.opened()

    background: Rectangle {
        radius: card.radius
        color: card.down ? Qt.lighter(AppTheme.darkTheme.surface, 1.25) : AppTheme.darkTheme.surface
    }
    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    //: Names a card of the schedule: "Open Opening Ceremony"; "Open event" when it has no name.
    Accessible.name: card.name !== "" ? qsTr("Open %1").arg(card.name) : qsTr("Open event")
    Accessible.description: !card.waiting ? card.time : card.time !== "" ? qsTranslate("WaitingMark", "%1, %2", "a card's description, then the note that it waits to be sent").arg(card.time).arg(qsTranslate("WaitingMark", "Waiting to be sent")) : qsTranslate("WaitingMark", "Waiting to be sent")

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: card.wide ? AppTheme.space.xlarge : AppTheme.space.large
        spacing: card.wide ? AppTheme.space.large : AppTheme.space.medium

        Rectangle {
            Layout.alignment: Qt.AlignTop
            implicitWidth: card.wide ? 60 : 50
            implicitHeight: implicitWidth
            radius: card.wide ? AppTheme.radius.card : AppTheme.radius.medium
            color: AppTheme.tint(AppTheme.accent, 0.2)
            AppIcon {
                anchors.centerIn: parent
                name: card.iconName
                size: card.wide ? 30 : 26
                color: AppTheme.accent
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: AppTheme.space.tiny
            // The time and the marks share a line while they fit; the marks wrap below it on a
            // narrow card rather than pushing the card's buttons out.
            Flow {
                id: marks
                Layout.fillWidth: true
                spacing: AppTheme.space.base
                visible: card.time !== "" || card.overlaps || card.changed
                Label {
                    width: Math.min(implicitWidth, marks.width)
                    text: card.time
                    color: AppTheme.darkTheme.textSecondary
                    font.pixelSize: card.wide ? AppTheme.fontSize.body : AppTheme.fontSize.caption
                    elide: Text.ElideRight
                }
                Label {
                    visible: card.overlaps
                    //: A mark on a starred event whose time overlaps another starred one.
                    text: qsTr("Overlaps")
                    color: AppTheme.warning
                    font.pixelSize: card.wide ? AppTheme.fontSize.note : AppTheme.fontSize.micro
                    font.bold: true
                    leftPadding: AppTheme.space.small
                    rightPadding: AppTheme.space.small
                    topPadding: AppTheme.space.hair
                    bottomPadding: AppTheme.space.hair
                    background: Rectangle {
                        radius: height / 2
                        color: AppTheme.tint(AppTheme.warning, 0.18)
                    }
                }
                AppClickable {
                    id: changedMark
                    focusRadius: height / 2
                    visible: card.changed
                    padding: 0
                    contentItem: Label {
                        //: A mark on an event whose time or day changed since the participant last looked.
                        text: qsTr("Changed")
                        color: AppTheme.textOn(AppTheme.accent)
                        font.pixelSize: card.wide ? AppTheme.fontSize.note : AppTheme.fontSize.micro
                        font.bold: true
                        leftPadding: AppTheme.space.small
                        rightPadding: AppTheme.space.small
                        topPadding: AppTheme.space.hair
                        bottomPadding: AppTheme.space.hair
                        Accessible.ignored: true
                    }
                    background: Rectangle {
                        radius: height / 2
                        color: AppTheme.accent
                    }
                    Accessible.name: card.name !== "" ? qsTr("Changed: %1").arg(card.name) : qsTr("Changed: event")
                    onClicked: card.changeOpened()
                }
            }
            Label {
                Layout.fillWidth: true
                text: card.name
                // Organisers' words start where the layout starts (the right when right to left).
                horizontalAlignment: Text.AlignLeft
                color: AppTheme.textPrimary
                font.pixelSize: card.wide ? AppTheme.fontSize.title : AppTheme.fontSize.label
                font.bold: true
                wrapMode: Text.Wrap
            }
            Label {
                Layout.fillWidth: true
                visible: card.description !== ""
                text: card.description
                // Organisers' words start where the layout starts (the right when right to left).
                horizontalAlignment: Text.AlignLeft
                color: AppTheme.darkTheme.textSecondary
                font.pixelSize: card.wide ? AppTheme.fontSize.body : AppTheme.fontSize.caption
                wrapMode: Text.Wrap
            }
            WaitingMark {
                Layout.fillWidth: true
                visible: card.waiting
                pixelSize: card.wide ? AppTheme.fontSize.note : AppTheme.fontSize.caption
            }
        }
        StarToggle {
            Layout.alignment: Qt.AlignVCenter
            visible: card.canStar
            eventName: card.name !== "" ? card.name : qsTr("Untitled event")
            starred: card.starred
            iconSize: card.wide ? 28 : 24
            onToggleRequested: card.starClicked()
        }
        IconButton {
            Layout.alignment: Qt.AlignVCenter
            visible: card.admin
            enabled: !card.deleting
            iconName: "edit"
            iconColor: AppTheme.darkTheme.textSecondary
            description: card.name !== "" ? qsTr("Edit %1").arg(card.name) : qsTr("Edit event")
            tooltip: qsTr("Edit event")
            onClicked: card.editClicked()
        }
        IconButton {
            Layout.alignment: Qt.AlignVCenter
            visible: card.admin
            enabled: !card.deleting
            iconName: "delete"
            iconColor: AppTheme.darkTheme.error
            description: card.name !== "" ? qsTr("Delete %1").arg(card.name) : qsTr("Delete event")
            tooltip: qsTr("Delete event")
            onClicked: card.deleteClicked()
        }
    }
}
