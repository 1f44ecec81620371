pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// The organisers' Inbox: feedback, complaints and the session ratings, one part at a time.
AppPage {
    id: page
    objectName: "inboxScreen"

    title: qsTr("Inbox")
    // The tab carries the plain name; the page container is told apart from it.
    Accessible.name: qsTr("%1 page", "%1 is the screen's title").arg(title)
    titleSize: AppTheme.fontSize.display
    screenState: s

    InboxScreenState {
        id: s
    }

    // The part shown first (a navigation argument): "feedback" (the default), "complaints" or "ratings".
    property string part: ""

    Component.onCompleted: {
        if (part === "complaints")
            s._select(InboxScreenState.Complaints)
        else if (part === "ratings")
            s._select(InboxScreenState.Ratings)
        s._loadData()
    }

    topBarActions: [
        IconButton {
            objectName: "exportButton"
            // Organisers' tools only: a participant's screen holds none, not even hidden ones.
            visible: s.organiser
            iconName: "file_download"
            iconColor: AppTheme.darkTheme.textSecondary
            description: qsTr("Export", "button: saves the Inbox as CSV files")
            tooltip: qsTr("Export feedback, complaints and ratings as CSV")
            onClicked: s._export()
        },
        IconButton {
            objectName: "refreshButton"
            visible: s.organiser
            iconName: "refresh"
            iconColor: AppTheme.darkTheme.textSecondary
            description: qsTr("Refresh", "button")
            tooltip: qsTr("Refresh", "button")
            onClicked: s._loadData()
        }
    ]

    readonly property bool showingFeedback: s.selectedList === InboxScreenState.Feedback
    readonly property bool showingComplaints: s.selectedList === InboxScreenState.Complaints
    readonly property bool showingRatings: s.selectedList === InboxScreenState.Ratings

    component Half: AppClickable {
        id: half
        focusRadius: AppTheme.radius.compact
        selectable: true
        chosen: selected
        required property string label
        required property string iconName
        required property bool selected
        Layout.fillWidth: true
        Layout.fillHeight: true
        contentItem: Item {
            Row {
                anchors.centerIn: parent
                spacing: AppTheme.space.base
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: half.iconName
                    size: 20
                    color: half.selected ? AppTheme.textOn(AppTheme.accent) : AppTheme.darkTheme.textSecondary
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    // A third of a phone's width: a longer word (French "Réclamations") shrinks a
                    // little, then elides, rather than running into its neighbour.
                    width: Math.min(implicitWidth, half.availableWidth - 28)
                    text: half.label
                    color: half.selected ? AppTheme.textOn(AppTheme.accent) : AppTheme.darkTheme.textSecondary
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: AppTheme.fontSize.micro
                    elide: Text.ElideRight
                    font.pixelSize: AppTheme.fontSize.bodyLarge
                    font.weight: Font.DemiBold
                    Accessible.ignored: true
                }
            }
        }
        background: Rectangle {
            radius: AppTheme.radius.compact
            color: half.selected ? AppTheme.accent : half.hovered ? AppTheme.faintFill : AppTheme.clear
        }
        Accessible.role: Accessible.PageTab
        Accessible.name: label
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.margins: AppTheme.space.large
            implicitHeight: 52
            radius: AppTheme.radius.medium
            color: AppTheme.darkTheme.surface
            border.width: 1
            border.color: AppTheme.darkTheme.divider
            Accessible.role: Accessible.PageTabList
            Accessible.name: qsTr("Inbox lists")
            RowLayout {
                anchors.fill: parent
                anchors.margins: AppTheme.space.tiny
                spacing: AppTheme.space.tiny
                Half {
                    objectName: "feedbackTab"
                    label: qsTr("Feedback", "the list of participants' messages")
                    iconName: "feedback"
                    selected: page.showingFeedback
                    onClicked: s._select(InboxScreenState.Feedback)
                }
                Half {
                    objectName: "complaintsTab"
                    label: qsTr("Complaints")
                    iconName: "warning"
                    selected: page.showingComplaints
                    onClicked: s._select(InboxScreenState.Complaints)
                }
                Half {
                    objectName: "ratingsTab"
                    label: qsTr("Ratings")
                    iconName: "star"
                    selected: page.showingRatings
                    onClicked: s._select(InboxScreenState.Ratings)
                }
            }
        }

        OfflineLine {
            Layout.fillWidth: true
            Layout.leftMargin: AppTheme.space.large
            Layout.rightMargin: AppTheme.space.large
            copy: s.offlineCopy
            contentShown: s.loadStatus === ScreenState.Ready
        }

        ScreenBody {
            Layout.fillWidth: true
            Layout.fillHeight: true
            screenState: s
            // A failed load keeps the lists and says why in a message.
            showErrorView: false

            Label {
                anchors.centerIn: parent
                width: parent.width - 32
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                visible: !s.organiser || (page.showingFeedback ? s.feedback.count === 0
                         : page.showingComplaints ? s.complaints.count === 0 : s.ratings.count === 0)
                text: !s.organiser ? qsTr("Only organisers can open the Inbox.")
                      : page.showingFeedback ? qsTr("No feedback available")
                      : page.showingComplaints ? qsTr("No complaints available") : qsTr("No ratings yet")
                color: AppTheme.darkTheme.textSecondary
                font.pixelSize: AppTheme.fontSize.label
            }

            ListView {
                objectName: "feedbackList"
                anchors.fill: parent
                visible: page.showingFeedback && s.feedback.count > 0
                clip: true
                spacing: AppTheme.space.base
                bottomMargin: AppTheme.space.large
                model: s.feedback
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Feedback", "the list of participants' messages")
                delegate: InboxFeedbackCard {
                    required property int index
                    required property var record
                    waiting: record.waiting === true
                    // 16 from the screen's sides.
                    x: 16
                    width: ListView.view.width - 32
                    onDeleteClicked: s._deleteFeedback(index)
                    onOpened: s._openFeedback(index)
                }
            }

            ListView {
                objectName: "complaintList"
                anchors.fill: parent
                visible: page.showingComplaints && s.complaints.count > 0
                clip: true
                spacing: AppTheme.space.base
                bottomMargin: AppTheme.space.large
                model: s.complaints
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Complaints")
                delegate: InboxComplaintCard {
                    required property int index
                    required property var record
                    waiting: record.waiting === true
                    x: 16
                    width: ListView.view.width - 32
                    onToggleClicked: s._toggleComplaint(index)
                    onDeleteClicked: s._deleteComplaint(index)
                }
            }

            ListView {
                objectName: "ratingList"
                anchors.fill: parent
                visible: page.showingRatings && s.ratings.count > 0
                clip: true
                spacing: AppTheme.space.base
                bottomMargin: AppTheme.space.large
                model: s.ratings
                reuseItems: true
                Accessible.role: Accessible.List
                Accessible.name: qsTr("Ratings")
                header: Label {
                    x: 16
                    width: ListView.view.width - 32
                    visible: s.ratingsNote !== ""
                    height: visible ? implicitHeight + 8 : 0
                    text: s.ratingsNote
                    color: AppTheme.warning
                    font.pixelSize: AppTheme.fontSize.note
                    wrapMode: Text.Wrap
                }
                delegate: InboxRatingCard {
                    required property string key
                    x: 16
                    width: ListView.view.width - 32
                    onToggleComments: s._toggleComments(key)
                }
            }
        }
    }

    InboxFeedbackDialog {
        feedback: s.openedFeedback
        onClosed: s._closeFeedback()
    }
}
