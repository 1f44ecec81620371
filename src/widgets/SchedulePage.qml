pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// The "Home" tab: the congress programme by day. Participants star events into My programme,
// search all three days, see what runs now and next and add their programme to a calendar.
// Organisers also add events (the floating button) and delete them (a button on each card).
AppPage {
    id: page
    objectName: "schedulePage"

    title: qsTr("Home", "the tab")
    // The tab carries the plain name; the page container is told apart from it.
    Accessible.name: qsTr("Schedule")
    showTopBar: false
    screenState: s

    readonly property bool wide: ResponsiveUtils.windowWidth > 600
    readonly property real gap: wide ? 24 : 20
    readonly property real margin: wide ? AppTheme.space.section : AppTheme.space.large

    SchedulePageState {
        id: s
    }

    Component.onCompleted: {
        s._loadEvents()
        s._loadUnreadNotificationCount()
    }

    Item {
        id: area
        anchors.fill: parent
        anchors.margins: page.margin

        // Behind the header, so that the cards scrolling up pass under it.
        Rectangle {
            z: 1
            x: -page.margin
            y: -page.margin
            width: page.width
            height: page.margin + top.y + top.height + page.gap / 2
            color: AppTheme.darkTheme.background
            // A press on the header's gaps never reaches a card hidden under it.
            MouseArea {
                anchors.fill: parent
                onWheel: wheel => wheel.accepted = false
            }
        }

        // The header scrolls away with the list, the day chips and the switch below them excepted: they
        // stay at the top, within reach, so a phone shows the cards rather than the header. While
        // searching it stays whole.
        // Declared before the list, so screen readers and Tab reach it first; drawn above it.
        ColumnLayout {
            id: top
            z: 2
            objectName: "scheduleTop"
            width: parent.width
            spacing: page.gap
            // What scrolls away: everything above the day chips.
            readonly property real collapsible: daySelector.y
            // Placed on each change rather than bound: the list's top margin follows the header's
            // height, and a layout pass while a binding read it would count as a loop.
            function place() {
                const scrolled = Math.max(0, list.contentY + list.topMargin)
                y = s.myProgramme.searching ? 0 : -Math.min(collapsible, scrolled)
            }
            onCollapsibleChanged: place()
            Component.onCompleted: place()
            Connections {
                target: list
                function onContentYChanged() { top.place() }
                function onTopMarginChanged() { top.place() }
            }
            Connections {
                target: s.myProgramme
                function onSearchTextChanged() { top.place() }
            }

            ScheduleHeader {
                Layout.fillWidth: true
                unreadCount: s.unreadCount
                bellBusy: s.bellBusy
                onGamesClicked: s._openGames()
                onGuideClicked: s._openGuide()
                onBellClicked: s._onBellTapped()
            }

            OfflineLine {
                Layout.fillWidth: true
                Layout.topMargin: -page.gap / 2
                Layout.bottomMargin: -page.gap / 2
                copy: s.offlineCopy
                contentShown: s.loadStatus === ScreenState.Ready
            }

            OutboxLine {
                Layout.fillWidth: true
                Layout.topMargin: -page.gap / 2
                Layout.bottomMargin: -page.gap / 2
                outbox: s.outbox
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: page.wide ? AppTheme.space.medium : AppTheme.space.base
                Label {
                    Layout.fillWidth: true
                    text: qsTr("TALVOR 2025 Schedule")
                    color: AppTheme.textPrimary
                    font.pixelSize: page.wide ? AppTheme.fontSize.displayLarge : AppTheme.fontSize.display
                    font.bold: true
                    wrapMode: Text.Wrap
                }
                Label {
                    Layout.fillWidth: true
                    //: Under the schedule's title: the congress's dates (as the language writes them), then where it is held.
                    text: qsTr("%1 • Tunis, Tunisia").arg(s.congressDates)
                    color: AppTheme.darkTheme.textSecondary
                    font.pixelSize: page.wide ? AppTheme.fontSize.label : AppTheme.fontSize.body
                    wrapMode: Text.Wrap
                }
            }

            AppTextField {
                id: search
                objectName: "searchField"
                Layout.fillWidth: true
                label: qsTr("Search events")
                placeholder: qsTr("Name, description or type")
                leadingIcon: "search"
                onTextEdited: s.myProgramme._search(text)
                Keys.onEscapePressed: s.myProgramme._clearSearch()
                trailing: IconButton {
                    visible: search.text !== ""
                    iconName: "close"
                    iconSize: 20
                    iconColor: AppTheme.darkTheme.textSecondary
                    description: qsTr("Clear search")
                    onClicked: s.myProgramme._clearSearch()
                }
                Connections {
                    target: s.myProgramme
                    function onSearchTextChanged() {
                        if (search.text !== s.myProgramme.searchText)
                            search.text = s.myProgramme.searchText
                    }
                }
            }

            NowNextStrip {
                objectName: "nowNextStrip"
                Layout.fillWidth: true
                rows: s.myProgramme.nowNext
                wide: page.wide
                onDayChosen: dayIndex => s.myProgramme._openDay(dayIndex)
            }

            ListView {
                id: daySelector
                objectName: "daySelector"
                Layout.fillWidth: true
                Layout.preferredHeight: page.wide ? 100 : 80
                orientation: ListView.Horizontal
                spacing: AppTheme.space.medium
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: s.days
                delegate: ScheduleDayChip {
                    required property int index
                    wide: page.wide
                    onClicked: s._selectDay(index)
                }
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Congress days")
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: -page.gap / 2
                Layout.bottomMargin: -page.gap / 2
                spacing: AppTheme.space.base
                Switch {
                    id: mine
                    objectName: "myProgrammeSwitch"
                    text: qsTr("My programme")
                    checked: s.myProgramme.myProgrammeOnly
                    font.pixelSize: page.wide ? AppTheme.fontSize.label : AppTheme.fontSize.body
                    focusPolicy: Qt.StrongFocus
                    // A screen reader's toggle changes `checked` without a click.
                    onCheckedChanged: s.myProgramme._setMyProgrammeOnly(checked)
                    Keys.onReturnPressed: toggle()
                    Keys.onEnterPressed: toggle()
                    Accessible.name: text
                    FocusRing {
                        showing: mine.visualFocus
                        cornerRadius: AppTheme.radius.small
                    }
                }
                Item { Layout.fillWidth: true }
                AppButton {
                    objectName: "addToCalendarButton"
                    text: qsTr("Add to calendar")
                    iconName: "event_available"
                    pixelSize: page.wide ? AppTheme.fontSize.bodyLarge : AppTheme.fontSize.note
                    onClicked: s.myProgramme._exportCalendar()
                }
            }
        }

        ScreenBody {
            anchors.fill: parent
            screenState: s
            // A failed load without a cache says so in its own dialog.
            showErrorView: false

            ProgrammeSearchResults {
                objectName: "searchResults"
                anchors.fill: parent
                anchors.topMargin: top.height + page.gap
                visible: s.myProgramme.searching
                rows: s.myProgramme.searchResults
                query: s.myProgramme.searchText
                wide: page.wide
                onDayChosen: dayIndex => s.myProgramme._openDay(dayIndex)
                onStarToggled: id => s.myProgramme._toggleFavourite(id)
            }

            Label {
                anchors.centerIn: parent
                anchors.verticalCenterOffset: (top.height + page.gap) / 2
                width: parent.width
                visible: !s.myProgramme.searching && s.myProgramme.myProgrammeOnly && list.count === 0
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: qsTr("No starred events on this day. Star an event to add it to My programme.")
                color: AppTheme.darkTheme.textSecondary
                font.pixelSize: page.wide ? AppTheme.fontSize.label : AppTheme.fontSize.body
            }

            ListView {
                id: list
                objectName: "eventList"
                anchors.fill: parent
                // The cards start below the header and scroll up under it.
                topMargin: top.height + page.gap
                // A header that grows while the list is at its start (the "Now" box arriving with
                // the day's events) keeps the list at its start, so the header shows whole.
                property real placedTopMargin: topMargin
                onTopMarginChanged: {
                    if (contentY <= -placedTopMargin + 0.5)
                        contentY = -topMargin
                    placedTopMargin = topMargin
                }
                visible: !s.myProgramme.searching
                clip: true
                spacing: AppTheme.space.medium
                bottomMargin: s.isAdmin ? AppTheme.space.floatingButtonClearance : AppTheme.space.base
                model: s.dayEvents
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Events")

                // The day's list makes its entrance when it is first shown (and for every other
                // day): it fades in and rises by a tenth of its height, and its first cards follow
                // one after the other.
                property bool entering: false
                opacity: 1
                transform: Translate { id: rise; y: 0 }
                function enter() {
                    entering = true
                    entrance.restart()
                    enteringTimer.restart()
                }
                Connections {
                    target: s
                    function onListGenerationChanged() { list.enter() }
                }
                ParallelAnimation {
                    id: entrance
                    NumberAnimation { target: list; property: "opacity"; from: 0; to: 1; duration: 400; easing.type: Easing.OutCubic }
                    NumberAnimation { target: rise; property: "y"; from: list.height / 10; to: 0; duration: 400; easing.type: Easing.OutCubic }
                }
                Timer {
                    id: enteringTimer
                    interval: 1000
                    onTriggered: list.entering = false
                }

                delegate: Item {
                    id: slot
                    required property int index
                    required property var record
                    required property string name
                    required property string time
                    required property string description
                    required property string icon
                    required property bool deleting
                    required property bool starred
                    required property bool canStar
                    required property bool overlaps
                    required property bool changed
                    required property bool waiting

                    width: ListView.view.width
                    implicitHeight: card.implicitHeight

                    // Card i fades in over 300 ms after i × 100 ms, sliding in from a tenth of its
                    // width; it also fades in over 500 ms from a fifth of its width.
                    Item {
                        id: outer
                        width: parent.width
                        height: card.implicitHeight
                        transform: Translate { id: slideA }
                        ScheduleItem {
                            id: card
                            width: parent.width
                            name: slot.name
                            time: slot.time
                            description: slot.description
                            iconName: slot.icon
                            deleting: slot.deleting
                            admin: s.isAdmin
                            wide: page.wide
                            transform: Translate { id: slideB }
                            starred: slot.starred
                            canStar: slot.canStar
                            overlaps: slot.overlaps
                            changed: slot.changed
                            waiting: slot.waiting
                            onDeleteClicked: s._deleteEvent(String(slot.record.id))
                            onEditClicked: s._showEditEventDialog(String(slot.record.id))
                            onOpened: s._openEventPage(String(slot.record.id))
                            onStarClicked: s.myProgramme._toggleFavourite(String(slot.record.id))
                            onChangeOpened: s.myProgramme._openEvent(String(slot.record.id))
                        }
                    }
                    Component.onCompleted: {
                        if (list.entering)
                            appear.start()
                    }
                    ParallelAnimation {
                        id: appear
                        SequentialAnimation {
                            PropertyAction { target: outer; property: "opacity"; value: 0 }
                            PropertyAction { target: slideA; property: "x"; value: -slot.width / 10 }
                            PauseAnimation { duration: Math.max(0, slot.index) * 100 }
                            ParallelAnimation {
                                NumberAnimation { target: outer; property: "opacity"; to: 1; duration: 300; easing.type: Easing.OutCubic }
                                NumberAnimation { target: slideA; property: "x"; to: 0; duration: 300; easing.type: Easing.OutCubic }
                            }
                        }
                        NumberAnimation { target: card; property: "opacity"; from: 0; to: 1; duration: 500; easing.type: Easing.OutCubic }
                        NumberAnimation { target: slideB; property: "x"; from: -slot.width / 5; to: 0; duration: 500; easing.type: Easing.OutCubic }
                    }
                }
            }
        }
    }

    FloatingButton {
        objectName: "addEventButton"
        visible: s.isAdmin
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: page.wide ? AppTheme.space.section : AppTheme.space.large
        iconName: "add"
        description: qsTr("Add event")
        onClicked: s._showAddEventDialog()
    }

    AddEventDialog {
        eventForm: s.addEventForm
    }
}
