pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// One event of the programme: its type, title, day and time, the whole description, the star, the
// events it overlaps, "Add to calendar" and, once it has started, the participant's rating.
AppPage {
    id: page
    objectName: "eventPage"

    // The event's id (a navigation argument).
    property string eventId: ""

    title: qsTr("Event")
    showBack: true
    screenState: s

    readonly property bool wide: ResponsiveUtils.windowWidth > 600
    readonly property real pad: wide ? 24 : 16

    EventPageState {
        id: s
        eventId: page.eventId
    }

    ScreenBody {
        anchors.fill: parent
        screenState: s

        Flickable {
            id: flick
            objectName: "eventScroll"
            anchors.fill: parent
            contentWidth: width
            contentHeight: content.implicitHeight + 2 * page.pad
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: content
                x: LayoutMirroring.enabled ? flick.width - width - page.pad : page.pad
                y: page.pad
                width: Math.min(flick.width - 2 * page.pad, 720)
                spacing: page.wide ? AppTheme.space.xlarge : AppTheme.space.large

                RowLayout {
                    Layout.fillWidth: true
                    spacing: AppTheme.space.large
                    Rectangle {
                        Layout.alignment: Qt.AlignTop
                        implicitWidth: page.wide ? 64 : 56
                        implicitHeight: implicitWidth
                        radius: AppTheme.radius.card
                        color: AppTheme.tint(AppTheme.accent, 0.2)
                        AppIcon {
                            anchors.centerIn: parent
                            name: s.icon
                            size: page.wide ? 32 : 28
                            color: AppTheme.accent
                            description: s.typeLabel
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: AppTheme.space.tiny
                        Label {
                            Layout.fillWidth: true
                            text: s.typeLabel
                            color: AppTheme.accent
                            font.pixelSize: AppTheme.fontSize.note
                            font.weight: Font.DemiBold
                            font.capitalization: Font.AllUppercase
                        }
                        Label {
                            objectName: "eventTitle"
                            Layout.fillWidth: true
                            text: s.name
                            // Organisers' words start where the layout starts (the right when right to left).
                            horizontalAlignment: Text.AlignLeft
                            color: AppTheme.textPrimary
                            font.pixelSize: page.wide ? AppTheme.fontSize.displayMedium : AppTheme.fontSize.headingLarge
                            font.bold: true
                            wrapMode: Text.Wrap
                            Accessible.role: Accessible.Heading
                            Accessible.name: text
                        }
                    }
                    StarToggle {
                        Layout.alignment: Qt.AlignTop
                        visible: s.canStar
                        eventName: s.name
                        starred: s.starred
                        iconSize: 28
                        onToggleRequested: s._toggleStar()
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: AppTheme.space.base
                    AppIcon {
                        Layout.alignment: Qt.AlignTop
                        Layout.topMargin: AppTheme.space.hairline
                        name: "schedule"
                        size: 20
                        color: AppTheme.darkTheme.textSecondary
                    }
                    Label {
                        objectName: "eventWhen"
                        Layout.fillWidth: true
                        text: s.whenLine
                        // Organisers' words start where the layout starts (the right when right to left).
                        horizontalAlignment: Text.AlignLeft
                        color: AppTheme.darkTheme.textSecondary
                        font.pixelSize: page.wide ? AppTheme.fontSize.titleSmall : AppTheme.fontSize.bodyLarge
                        wrapMode: Text.Wrap
                        Accessible.name: text
                    }
                }

                Label {
                    Layout.fillWidth: true
                    visible: s.description !== ""
                    text: s.description
                    // Organisers' words start where the layout starts (the right when right to left).
                    horizontalAlignment: Text.AlignLeft
                    color: AppTheme.textPrimary
                    font.pixelSize: page.wide ? AppTheme.fontSize.label : AppTheme.fontSize.bodyLarge
                    lineHeight: 1.2
                    wrapMode: Text.Wrap
                    textFormat: Text.PlainText
                }

                AppButton {
                    objectName: "eventCalendarButton"
                    text: qsTr("Add to calendar")
                    iconName: "event_available"
                    enabled: s.canExport
                    onClicked: s._addToCalendar()
                }

                // The events at the same time.
                ColumnLayout {
                    Layout.fillWidth: true
                    visible: s.overlaps.count > 0
                    spacing: AppTheme.space.base
                    SectionHeading {
                        text: qsTr("At the same time")
                    }
                    Repeater {
                        objectName: "overlapList"
                        model: s.overlaps
                        delegate: AppClickable {
                            id: other
                            required property string id
                            required property string name
                            required property string time
                            required property string dayLine
                            Layout.fillWidth: true
                            padding: AppTheme.space.medium
                            contentItem: ColumnLayout {
                                spacing: AppTheme.space.hair
                                Label {
                                    Layout.fillWidth: true
                                    text: other.name
                                    // Organisers' words start where the layout starts (the right when right to left).
                                    horizontalAlignment: Text.AlignLeft
                                    color: AppTheme.textPrimary
                                    font.pixelSize: AppTheme.fontSize.bodyLarge
                                    font.weight: Font.DemiBold
                                    wrapMode: Text.Wrap
                                    Accessible.ignored: true
                                }
                                Label {
                                    Layout.fillWidth: true
                                    text: other.time
                                    color: AppTheme.darkTheme.textSecondary
                                    font.pixelSize: AppTheme.fontSize.note
                                    Accessible.ignored: true
                                }
                            }
                            background: Rectangle {
                                radius: AppTheme.radius.medium
                                color: other.down ? Qt.lighter(AppTheme.darkTheme.surface, 1.3)
                                                  : other.hovered ? Qt.lighter(AppTheme.darkTheme.surface, 1.15)
                                                                  : AppTheme.darkTheme.surface
                            }
                            Accessible.name: qsTr("Open %1").arg(other.name)
                            Accessible.description: other.time
                            onClicked: s._openOverlap(other.id)
                        }
                    }
                }

                RatingPanel {
                    Layout.fillWidth: true
                    rating: s
                    wide: page.wide
                }
            }
        }
    }

}
