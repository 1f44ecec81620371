pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// Guess the word: the start screen, a round (counter, marks, blanks, hint, the letter grid) and
// the end screen. Letters can also be typed.
PaperPage {
    id: page
    objectName: "guessWord"

    title: qsTr("Guess the Tunisian Word")
    screenState: s

    GuessWordState {
        id: s
    }

    Keys.onPressed: event => {
        if (s.gameStarted && event.text.length === 1 && s.typeLetter(event.text))
            event.accepted = true
    }

    GameColumn {
        anchors.fill: parent
        showing: !s.gameOver && !s.gameStarted
        GameText {
            Layout.fillWidth: true
            display: true
            text: qsTr("Guess the Tunisian Word")
        }
        GameText {
            Layout.fillWidth: true
            text: qsTr("Uncover the secrets of the ancient land by guessing the hidden word.")
        }
        GameButton {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 200
            text: qsTr("Begin Quest")
            onClicked: s.startGame()
        }
    }

    GameColumn {
        id: round
        anchors.fill: parent
        showing: !s.gameOver && s.gameStarted
        readonly property bool roomy: round.columnWidth >= 350

        GameText {
            Layout.fillWidth: true
            text: qsTr("Incorrect Guesses: %1 / %2").arg(s.wrongGuesses).arg(s.maxWrongGuesses)
            font.pixelSize: AppTheme.gameSize.textButton
        }
        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: AppTheme.space.base
            Accessible.ignored: true
            Repeater {
                model: s.maxWrongGuesses
                delegate: Rectangle {
                    required property int index
                    width: 16
                    height: 16
                    radius: width / 2
                    color: index < s.wrongGuesses ? AppTheme.game.wrong : AppTheme.game.right
                }
            }
        }
        Flow {
            id: word
            Layout.fillWidth: true
            Layout.topMargin: AppTheme.space.base
            spacing: AppTheme.space.small
            readonly property real slotWidth: round.roomy ? 35 : 28
            // Centred: the slots of each line take the width they need. An Arabic word fills from
            // the right.
            readonly property real sidePadding: Math.max(0, (width - Math.min(width, s.wordSlots.length * (slotWidth + spacing))) / 2)
            leftPadding: s.rightToLeft ? 0 : sidePadding
            rightPadding: s.rightToLeft ? sidePadding : 0
            layoutDirection: s.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
            LayoutMirroring.enabled: false
            Accessible.role: Accessible.StaticText
            Accessible.name: s.wordSpoken
            Repeater {
                model: s.wordSlots
                delegate: Item {
                    id: slot
                    required property string modelData
                    width: word.slotWidth
                    height: word.slotWidth * 1.4
                    Label {
                        anchors.centerIn: parent
                        text: slot.modelData === "_" ? "" : slot.modelData
                        color: AppTheme.game.ink
                        font.family: AppTheme.game.displayFont
                        font.pixelSize: AppTheme.gameSize.textSlot * (round.roomy ? 1 : 0.8)
                        font.weight: Font.Bold
                        Accessible.ignored: true
                    }
                    Rectangle {
                        anchors.bottom: parent.bottom
                        width: parent.width
                        height: 3
                        color: AppTheme.game.ink
                    }
                }
            }
        }
        GameText {
            Layout.fillWidth: true
            text: qsTr("Hint: %1").arg(s.hint)
            font.italic: true
            font.pixelSize: AppTheme.gameSize.textButton
        }
        Grid {
            id: grid
            Layout.alignment: Qt.AlignHCenter
            columns: round.columnWidth >= 400 ? 7 : 6
            // The letters run in their language's direction, whatever the app's.
            LayoutMirroring.enabled: false
            layoutDirection: s.rightToLeft ? Qt.RightToLeft : Qt.LeftToRight
            spacing: AppTheme.space.small
            readonly property real cellHeight: Math.min(56, (round.columnWidth - (columns - 1) * spacing) / columns)
            readonly property real cellWidth: round.roomy ? cellHeight : cellHeight * 0.9
            Repeater {
                model: s.letters
                delegate: LetterTile {
                    width: grid.cellWidth
                    height: grid.cellHeight
                    onClicked: s.handleGuess(letter)
                }
            }
        }
        PracticeBanner {
            Layout.fillWidth: true
            visible: s.practice
        }
        FeedbackLine {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: parent.width
            text: s.feedback
            tone: s.feedbackTone
        }
        GameButton {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 200
            text: qsTr("Next Word")
            onClicked: s.startGame()
        }
    }

    GameColumn {
        anchors.fill: parent
        showing: s.gameOver
        GameText {
            Layout.fillWidth: true
            display: true
            text: s.endTitle
            color: s.won ? AppTheme.game.right : AppTheme.game.wrong
        }
        GameText {
            Layout.fillWidth: true
            text: s.endLine
            font.pixelSize: AppTheme.gameSize.textTitle
        }
        GameButton {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 200
            text: qsTr("Play Again")
            onClicked: s.startGame()
        }
    }
}
