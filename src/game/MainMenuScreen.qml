pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// The games corner: the desk with the logo, the score badge (which opens the leaderboard), and the
// book, closed until tapped, then open on its chapters.
AppPage {
    id: page
    objectName: "mainMenuScreen"

    title: qsTr("Games")
    showTopBar: false
    screenState: s
    focus: true

    readonly property bool narrow: width < 600
    readonly property bool portrait: width < height

    MainMenuScreenState {
        id: s
    }

    Component.onCompleted: s._loadScore()
    StackView.onActivated: {
        s._onActivated()
        const open = bookLoader.item as InteractiveBook
        if (open)
            open.pages._onMenuActivated()
    }
    Keys.onEscapePressed: s.bookOpen ? s._closeBook() : page.backClicked()

    background: Rectangle {
        color: AppTheme.game.deskFill
        OnceImage {
            anchors.fill: parent
            source: "qrc:/assets/desk.png"
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            sourceSize.width: Math.ceil(page.width)
            sourceSize.height: Math.ceil(page.height)
        }
    }

    IconButton {
        z: 2
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: AppTheme.space.small
        iconName: LayoutMirroring.enabled ? "arrow_forward" : "arrow_back"
        iconSize: 22
        description: qsTr("Back")
        onClicked: page.backClicked()
    }

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.topMargin: AppTheme.space.medium
        anchors.bottomMargin: AppTheme.space.large
        spacing: AppTheme.space.base

        OnceImage {
            id: logo
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: page.width * 0.9
            Layout.preferredHeight: page.narrow ? 120 : 140
            source: "qrc:/assets/game_logo.png"
            sourceSize.height: page.narrow ? 240 : 280
            asynchronous: true
            description: qsTr("Talvor Quests")
            opacity: 0
        }

        Button {
            id: badge
            objectName: "scoreBadge"
            Layout.alignment: Qt.AlignHCenter
            opacity: 0
            focusPolicy: Qt.StrongFocus
            padding: AppTheme.space.base
            leftPadding: AppTheme.space.large
            rightPadding: AppTheme.space.wide
            contentItem: Row {
                spacing: AppTheme.space.small
                AppIcon {
                    name: "star"
                    size: 22
                    color: AppTheme.game.gold
                    anchors.verticalCenter: parent.verticalCenter
                }
                Label {
                    text: s.scoreText
                    color: AppTheme.textPrimary
                    font.family: AppTheme.game.displayFont
                    font.pixelSize: AppTheme.gameSize.textTile
                    font.weight: Font.Bold
                    anchors.verticalCenter: parent.verticalCenter
                    Accessible.ignored: true
                }
            }
            background: Rectangle {
                radius: height / 2
                color: badge.down ? Qt.darker(AppTheme.game.badge, 1.3) : AppTheme.game.badge
                border.color: AppTheme.game.gold
                border.width: 1
                FocusRing {
                    showing: badge.visualFocus
                    cornerRadius: height / 2
                }
            }
            onClicked: s._openLeaderboard()
            Keys.onReturnPressed: badge.clicked()
            Accessible.name: s.scoreText
            Accessible.description: qsTr("Opens the leaderboard")
            Accessible.onPressAction: badge.clicked()
        }

        Item {
            id: centre
            Layout.fillWidth: true
            Layout.fillHeight: true

            Button {
                id: closedBook
                objectName: "closedBook"
                visible: !s.bookOpen
                anchors.centerIn: parent
                // The box the sizes give, narrowed to the picture's proportions so the frame hugs the book.
                readonly property real boxWidth: Math.min(centre.width, page.width * (page.narrow ? 0.9 : page.portrait ? 0.35 : 0.25))
                readonly property real boxHeight: Math.min(centre.height, page.height * (page.narrow ? 0.9 : page.portrait ? 0.6 : 0.8))
                readonly property real pictureAspect: 840 / 1120
                width: Math.min(boxWidth, boxHeight * pictureAspect)
                height: width / pictureAspect
                opacity: 0
                focusPolicy: Qt.StrongFocus
                enabled: !s.opening
                contentItem: Item {}
                background: Rectangle {
                    radius: AppTheme.gameSize.radiusPlate
                    color: closedBook.hovered ? AppTheme.game.bookFrameHover : AppTheme.game.bookFrame
                    border.color: AppTheme.game.bookFrameBorder
                    border.width: 1
                    OnceImage {
                        anchors.fill: parent
                        anchors.margins: AppTheme.space.roomy
                        source: "qrc:/assets/closed_book.png"
                        sourceSize.height: Math.ceil(closedBook.height)
                        asynchronous: true
                    }
                    FocusRing {
                        showing: closedBook.visualFocus
                        cornerRadius: AppTheme.gameSize.radiusPlate
                    }
                }
                onClicked: s._openBook()
                Keys.onReturnPressed: closedBook.clicked()
                Accessible.name: qsTr("Open the book")
                Accessible.description: qsTr("A book of quests: four games about Tunisia")
                Accessible.onPressAction: closedBook.clicked()
            }

            Loader {
                id: bookLoader
                objectName: "bookLoader"
                active: s.bookOpen
                anchors.centerIn: parent
                width: Math.min(centre.width, page.width * (page.portrait ? 0.9 : 0.5))
                height: Math.min(centre.height, page.height * (page.portrait ? 0.75 : 0.85))
                // A file of its own, so each opening builds the book afresh at its first chapter.
                source: s.bookOpen ? "InteractiveBook.qml" : ""
                onLoaded: {
                    const book = item as Item
                    bookEntrance.restart()
                    book.forceActiveFocus()
                }
                Entrance {
                    id: bookEntrance
                    target: bookLoader
                    duration: 500
                    fromScale: 0.6
                }
                Connections {
                    target: bookLoader.item as InteractiveBook
                    function onCloseRequested() { s._closeBook() }
                }
            }
        }

        RowLayout {
            id: hint
            Layout.alignment: Qt.AlignHCenter
            visible: !s.bookOpen
            opacity: 0
            spacing: AppTheme.space.base
            AppIcon {
                name: "touch_app"
                size: 24
                color: AppTheme.textPrimary
            }
            Label {
                text: qsTr("Tap the book to start your adventure!")
                color: AppTheme.textPrimary
                font.family: AppTheme.game.bodyFont
                font.pixelSize: page.narrow ? AppTheme.gameSize.textLabel : AppTheme.gameSize.textMenu
                style: Text.Outline
                styleColor: AppTheme.game.hintOutline
            }
        }
    }

    Entrance { target: logo; delay: 200; running: true }
    Entrance { target: badge; delay: 400; running: true }
    Entrance { target: closedBook; delay: 800; running: true }
    Entrance { target: hint; delay: 1200; running: true }
}
