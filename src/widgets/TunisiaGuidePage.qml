pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// The guide to Tunisia: tips by category, emergency numbers that dial when pressed, and for
// organisers adding and deleting items.
AppPage {
    id: page
    objectName: "tunisiaGuidePage"

    title: qsTr("Tunisia Guide")
    showBack: true
    screenState: s

    TunisiaGuidePageState {
        id: s
    }

    // The entrance, played once after the first load: the body fades in and rises into place.
    property real fade: 0
    property real slide: 0.3

    Component.onCompleted: s._loadGuideItems()

    ParallelAnimation {
        id: entrance
        NumberAnimation { target: page; property: "fade"; from: 0; to: 1; duration: 800; easing.type: Easing.InOutQuad }
        NumberAnimation { target: page; property: "slide"; from: 0.3; to: 0; duration: 600; easing.type: Easing.OutCubic }
    }
    Connections {
        target: s
        function onEntranceStartedChanged() {
            if (s.entranceStarted)
                entrance.start()
        }
    }

    topBarActions: [
        IconButton {
            objectName: "addButton"
            visible: s.isAdmin
            iconName: "add"
            iconColor: AppTheme.accent
            description: qsTr("Add new guide item")
            tooltip: description
            onClicked: s._showAddGuideItemDialog()
        },
        IconButton {
            objectName: "refreshButton"
            iconName: "refresh"
            description: qsTr("Refresh guide")
            tooltip: description
            onClicked: s._loadGuideItems()
        }
    ]

    OfflineLine {
        id: offlineLine
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: AppTheme.space.large
        anchors.rightMargin: AppTheme.space.large
        copy: s.offlineCopy
        contentShown: s.loadStatus === ScreenState.Ready
    }

    OutboxLine {
        id: waiting
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: offlineLine.visible ? offlineLine.bottom : parent.top
        anchors.leftMargin: AppTheme.space.large
        anchors.rightMargin: AppTheme.space.large
        outbox: s.outbox
    }

    ScreenBody {
        id: body
        anchors.fill: parent
        anchors.topMargin: (offlineLine.visible ? offlineLine.height : 0) + (waiting.visible ? waiting.height : 0)
        screenState: s
        // A failed load tells in its own dialog; the page keeps what it showed.
        showErrorView: false

        Item {
            anchors.fill: parent
            opacity: page.fade
            transform: Translate { y: page.slide * body.height }

            GuideEmptyView {
                anchors.fill: parent
                visible: s.empty
                heading: s.emptyHeading
                help: s.emptyHelp
                onRefresh: s._loadGuideItems()
            }

            ListView {
                id: list
                objectName: "guideList"
                anchors.fill: parent
                visible: !s.empty
                model: s.rows
                clip: true
                topMargin: AppTheme.space.medium
                bottomMargin: AppTheme.space.floatingButtonClearanceLarge
                leftMargin: ResponsiveUtils.padding
                rightMargin: ResponsiveUtils.padding
                spacing: 0
                reuseItems: true
                ScrollBar.vertical: ScrollBar {}

                delegate: GuideRow {
                    id: row
                    width: list.width - list.leftMargin - list.rightMargin
                    admin: s.isAdmin
                    fade: page.fade
                    onDial: number => s._callEmergencyNumber(number)
                    onDeleteRequested: s._confirmDelete(row.itemId)
                    onEditRequested: s._showEditGuideItemDialog(row.itemId)
                    Connections {
                        target: s
                        function onDeleteCancelled(id) {
                            if (id === row.itemId)
                                row.putBack()
                        }
                    }
                }
            }
        }
    }

    FocusFollower {
        flickable: list
        margin: AppTheme.space.large
    }

    Label {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: 48
        visible: s.loading
        text: qsTr("Loading Tunisia Guide...")
        color: AppTheme.darkTheme.textSecondary
        font.pixelSize: AppTheme.fontSize.bodyLarge
    }

    // Organisers add; everyone else reaches the emergency numbers.
    AppClickable {
        id: addFab
        objectName: "addFab"
        visible: s.isAdmin && !s.loading
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: AppTheme.space.xlarge
        width: 60
        height: 60
        // The circle a round button draws, inset within its 60 px.
        topInset: 6
        bottomInset: 6
        leftInset: 6
        rightInset: 6
        padding: AppTheme.space.medium
        focusFrame: background
        focusRadius: background.width / 2
        contentItem: AppIcon { name: "add"; size: 28; color: AppTheme.textPrimary }
        background: Rectangle {
            radius: width / 2
            color: addFab.down ? Qt.darker(AppTheme.accent, 1.2) : AppTheme.accent
        }
        onClicked: s._showAddGuideItemDialog()
        Accessible.name: qsTr("Add guide item")
    }
    AppClickable {
        id: emergencyFab
        focusRadius: AppTheme.radius.floatingButton
        objectName: "emergencyFab"
        visible: !s.isAdmin && !s.loading
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: AppTheme.space.xlarge
        implicitHeight: 56
        leftPadding: AppTheme.space.wide
        rightPadding: AppTheme.space.xlarge
        text: qsTr("Emergency")
        contentItem: RowLayout {
            spacing: AppTheme.space.base
            AppIcon { name: "emergency"; size: 22; color: AppTheme.textOn(AppTheme.darkTheme.error) }
            Label {
                text: emergencyFab.text
                color: AppTheme.textOn(AppTheme.darkTheme.error)
                font.pixelSize: AppTheme.fontSize.label
                font.weight: Font.DemiBold
                Accessible.ignored: true
            }
        }
        background: Rectangle {
            radius: AppTheme.radius.floatingButton
            color: emergencyFab.down ? Qt.darker(AppTheme.darkTheme.error, 1.2) : AppTheme.darkTheme.error
        }
        onClicked: s._showEmergencyNumbersQuickAccess()
    }

    FormDialog {
        objectName: "addGuideItemDialog"
        form: s.addForm
        title: s.addForm.dialogTitle
        acceptText: s.addForm.acceptText
        iconName: s.addForm.editing ? "edit" : "add_circle"

        AppComboBox {
            id: categoryBox
            objectName: "categoryBox"
            Layout.fillWidth: true
            label: qsTr("Category")
            model: s.addForm.categories
            textRole: "name"
            displayText: qsTranslate("GuideRules", currentText)
            translationContext: "GuideRules"
            iconRole: "icon"
            tintRole: "color"
            currentIndex: s.addForm.categoryIndex
            onActivated: index => s.addForm.categoryIndex = index
        }
        AppTextField {
            objectName: "titleField"
            Layout.fillWidth: true
            label: qsTr("Title")
            placeholder: qsTr("e.g., Dress Modestly")
            text: s.addForm.title
            onTextChanged: s.addForm.title = text
        }
        AppTextArea {
            objectName: "descriptionField"
            Layout.fillWidth: true
            label: qsTr("Description")
            hint: qsTr("e.g., Especially when visiting religious places...")
            lines: 3
            text: s.addForm.description
            onTextChanged: s.addForm.description = text
        }
    }
}
