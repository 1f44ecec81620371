pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Talvor

// The word scramble: the start screen, ten shuffled words to type back, and the end screen.
PaperPage {
    id: page
    objectName: "wordScramble"

    title: qsTr("Tunisian Word Scramble")
    screenState: s

    WordScrambleState {
        id: s
    }

    GameColumn {
        anchors.fill: parent
        maxWidth: 500
        showing: !s.gameOver && !s.gameStarted
        GameText {
            Layout.fillWidth: true
            display: true
            text: qsTr("Tunisian Word Scramble")
        }
        GameText {
            Layout.fillWidth: true
            text: qsTr("Unscramble the letters to find Tunisian-themed words!")
        }
        GameButton {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 200
            text: qsTr("Start Game")
            onClicked: {
                s.startGame()
                guess.input.forceActiveFocus()
            }
        }
    }

    GameColumn {
        id: play
        anchors.fill: parent
        maxWidth: 500
        showing: !s.gameOver && s.gameStarted
        PracticeBanner {
            Layout.fillWidth: true
            visible: s.practice
        }
        GameText {
            Layout.fillWidth: true
            Layout.topMargin: AppTheme.space.base
            Layout.bottomMargin: AppTheme.space.base
            text: s.scrambledShown
            font.family: AppTheme.game.displayFont
            font.pixelSize: AppTheme.gameSize.textWord
            font.weight: Font.Bold
            font.letterSpacing: play.columnWidth >= 400 ? 6 : 4
            Accessible.name: qsTr("Scrambled letters: %1").arg(s.scrambled.split("").join(" "))
        }
        AppTextField {
            id: guess
            Layout.fillWidth: true
            label: qsTr("Your guess...")
            fillColor: AppTheme.game.fieldPaper
            borderColor: AppTheme.game.paperEdge
            focusedBorderColor: AppTheme.game.leather
            textColor: AppTheme.game.ink
            text: s.guess
            inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
            input.horizontalAlignment: TextInput.AlignHCenter
            input.font.family: AppTheme.game.bodyFont
            input.font.pixelSize: AppTheme.gameSize.textTitle
            onTextChanged: s.guess = text
            onAccepted: s.submitGuess()
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: AppTheme.space.medium
            GameButton {
                Layout.fillWidth: true
                text: qsTr("Submit")
                enabled: !s.answered
                onClicked: s.submitGuess()
            }
            GameButton {
                Layout.fillWidth: true
                text: qsTr("Skip")
                color: AppTheme.game.inkSoft
                enabled: !s.answered
                onClicked: s.skipWord()
            }
        }
        FeedbackLine {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: parent.width
            text: s.feedback
            tone: s.feedbackTone
        }
        GameText {
            Layout.fillWidth: true
            visible: s.revealedWord !== ""
            display: true
            text: s.revealedWord
        }
        GameText {
            Layout.fillWidth: true
            text: s.scoreLine
        }
        GameButton {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 200
            visible: s.answered
            text: qsTr("Next Word")
            onClicked: {
                s.moveToNextWord()
                guess.input.forceActiveFocus()
            }
        }
    }

    GameColumn {
        anchors.fill: parent
        maxWidth: 500
        showing: s.gameOver
        GameText {
            Layout.fillWidth: true
            display: true
            text: qsTr("Game Over!")
        }
        GameText {
            Layout.fillWidth: true
            text: s.finalLine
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
