pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// The open book: a sheet of old paper with one chapter per page, turned by swiping or with the
// buttons at its foot, a close button at its top right. "Begin Quest" opens the chapter's game.
Item {
    id: book

    // Asked by the close button; the menu closes the book.
    signal closeRequested()

    readonly property alias pages: bookState

    InteractiveBookState {
        id: bookState
    }

    Accessible.role: Accessible.Pane
    Accessible.name: qsTr("Book of quests, chapter %1 of %2").arg(bookState.currentPage + 1).arg(bookState.pageCount)

    // The pages run from the right in Arabic: the arrow keys follow them.
    readonly property bool rightToLeft: LayoutMirroring.enabled
    Keys.onLeftPressed: book.rightToLeft ? bookState.nextChapter() : bookState.previousChapter()
    Keys.onRightPressed: book.rightToLeft ? bookState.previousChapter() : bookState.nextChapter()

    OnceImage {
        anchors.fill: parent
        source: "qrc:/assets/old_paper_2.png"
        fillMode: Image.Stretch
        sourceSize.width: Math.ceil(book.width)
        sourceSize.height: Math.ceil(book.height)
    }
    Rectangle {
        anchors.fill: parent
        radius: AppTheme.gameSize.radiusBook
        color: AppTheme.clear
        border.color: AppTheme.game.leather
        border.width: 3
    }

    ListView {
        id: pager
        objectName: "pager"
        anchors.fill: parent
        anchors.topMargin: AppTheme.gameSize.bookTopMargin
        anchors.bottomMargin: AppTheme.gameSize.bookBottomMargin
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: 350
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: bookState.chapters
        // Keys turn the pages through the state, like the buttons; a swipe reports where it ended.
        keyNavigationEnabled: false
        onMovementEnded: bookState._onPageSettled(indexAt(contentX + width / 2, height / 2))
        Connections {
            target: bookState
            function onCurrentPageChanged() {
                if (pager.currentIndex !== bookState.currentPage)
                    pager.currentIndex = bookState.currentPage
            }
        }

        delegate: Flickable {
            id: chapter
            required property int index
            required property string name
            required property string image
            required property string description
            readonly property bool current: ListView.isCurrentItem
            // Only the page on screen (and its neighbour while turning) is read by a screen reader.
            readonly property bool onScreen: x + width > pager.contentX + 1 && x < pager.contentX + pager.width - 1

            width: pager.width
            height: pager.height
            visible: onScreen
            contentWidth: width
            contentHeight: Math.max(height, pageColumn.implicitHeight + 24)
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            Accessible.ignored: true

            property bool shownOnce: false
            onCurrentChanged: if (current && !shownOnce) { shownOnce = true; entrance.start() }
            Component.onCompleted: if (current) { shownOnce = true; entrance.start() }

            ParallelAnimation {
                id: entrance
                Entrance { target: picture; duration: 800 }
                Entrance { target: title; delay: 300; fromScale: 1 }
                Entrance { target: line; delay: 600; fromScale: 1 }
                Entrance { target: begin; delay: 900; fromScale: 0.9 }
            }

            ColumnLayout {
                id: pageColumn
                width: chapter.width - 32
                x: 16
                y: Math.max(8, (chapter.height - implicitHeight) / 2)
                spacing: AppTheme.space.roomy
                RoundedImage {
                    id: picture
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: book.width * 0.8
                    Layout.preferredHeight: book.height * 0.35
                    source: chapter.image
                    radius: AppTheme.gameSize.radiusPanel
                    opacity: 0
                }
                Label {
                    id: title
                    Layout.fillWidth: true
                    text: qsTranslate("InteractiveBookState", chapter.name)
                    color: AppTheme.game.ink
                    font.family: AppTheme.game.displayFont
                    font.pixelSize: AppTheme.gameSize.textChapterTitle
                    font.weight: Font.Bold
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    opacity: 0
                }
                Label {
                    id: line
                    Layout.fillWidth: true
                    text: qsTranslate("InteractiveBookState", chapter.description)
                    color: AppTheme.game.inkSoft
                    font.family: AppTheme.game.bodyFont
                    font.pixelSize: AppTheme.gameSize.textChapterBody
                    font.italic: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    opacity: 0
                }
                GameButton {
                    id: begin
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: 200
                    text: qsTr("Begin Quest")
                    Accessible.description: qsTranslate("InteractiveBookState", chapter.name)
                    opacity: 0
                    onClicked: bookState._startChallenge()
                }
            }
        }
    }

    // The foot of the book: the page turns for buttons, keys and screen readers, and the hint.
    RowLayout {
        id: foot
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: AppTheme.space.base
        height: 44
        opacity: 0
        IconButton {
            iconName: book.rightToLeft ? "chevron_right" : "chevron_left"
            iconColor: AppTheme.game.ink
            description: qsTr("Previous chapter")
            enabled: bookState.currentPage > 0
            opacity: enabled ? 1 : 0.35
            onClicked: bookState.previousChapter()
        }
        Item { Layout.fillWidth: true }
        AppIcon {
            name: "swipe"
            size: 22
            color: AppTheme.game.inkSoft
        }
        Label {
            text: qsTr("Swipe to explore")
            color: AppTheme.game.inkSoft
            font.family: AppTheme.game.bodyFont
            font.pixelSize: AppTheme.gameSize.textNote
        }
        Item { Layout.fillWidth: true }
        IconButton {
            iconName: book.rightToLeft ? "chevron_left" : "chevron_right"
            iconColor: AppTheme.game.ink
            description: qsTr("Next chapter")
            enabled: bookState.currentPage < bookState.pageCount - 1
            opacity: enabled ? 1 : 0.35
            onClicked: bookState.nextChapter()
        }
    }
    SequentialAnimation {
        running: true
        PauseAnimation { duration: 1200 }
        NumberAnimation { target: foot; property: "opacity"; to: 1; duration: 400 }
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: foot.top
        spacing: AppTheme.space.base
        Accessible.ignored: true
        Repeater {
            model: bookState.pageCount
            delegate: Rectangle {
                required property int index
                width: 8
                height: 8
                radius: width / 2
                color: index === bookState.currentPage ? AppTheme.game.leather : AppTheme.game.paperEdge
            }
        }
    }

    RoundButton {
        id: close
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: AppTheme.space.small
        width: 40
        height: 40
        text: qsTr("Close the book")
        focusPolicy: Qt.StrongFocus
        contentItem: AppIcon {
            name: "close"
            size: 22
            color: AppTheme.textPrimary
        }
        background: Rectangle {
            radius: width / 2
            color: close.down ? AppTheme.game.leatherDark : AppTheme.game.leather
            FocusRing {
                showing: close.visualFocus
                cornerRadius: width / 2
            }
        }
        onClicked: book.closeRequested()
        Keys.onReturnPressed: close.clicked()
        Accessible.name: qsTr("Close the book")
        Accessible.onPressAction: close.clicked()
    }
}
