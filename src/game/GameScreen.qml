pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Talvor

// The quiz: a start screen, six questions with their answers shuffled, and the end screen.
PaperPage {
    id: page
    objectName: "gameScreen"

    title: qsTr("VORQ & TALVOR Challenge")
    screenState: s

    GameScreenState {
        id: s
    }

    // Start.
    GameColumn {
        anchors.fill: parent
        showing: !s.gameStarted
        GameText {
            Layout.fillWidth: true
            display: true
            text: qsTr("VORQ & TALVOR Challenge")
        }
        GameText {
            Layout.fillWidth: true
            text: qsTr("Test your knowledge about VORQ and the TALVOR 2025 Congress!")
        }
        GameButton {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 200
            text: qsTr("Start Game")
            onClicked: s._startGame()
        }
    }

    // A question.
    GameColumn {
        anchors.fill: parent
        showing: s.gameStarted && !s.gameOver
        PracticeBanner {
            Layout.fillWidth: true
            visible: s.practice
        }
        GameText {
            Layout.fillWidth: true
            Layout.bottomMargin: AppTheme.space.base
            text: s.questionText
            font.pixelSize: AppTheme.gameSize.textQuestion
            font.weight: Font.DemiBold
        }
        Repeater {
            model: s.answers
            delegate: GameButton {
                id: answer
                required property int index
                required property string answerText
                required property bool isCorrect
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(54, implicitContentHeight + 20)
                text: answer.answerText
                color: !s.answered ? AppTheme.game.leather
                     : answer.isCorrect ? AppTheme.game.right : AppTheme.game.wrong
                Accessible.description: !s.answered ? "" : answer.isCorrect ? qsTr("Correct answer") : qsTr("Wrong answer")
                onClicked: s._checkAnswer(answer.index)
                contentItem: Label {
                    text: answer.answerText
                    font: answer.font
                    color: AppTheme.textPrimary
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    Accessible.ignored: true
                }
            }
        }
        FeedbackLine {
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: parent.width
            Layout.topMargin: AppTheme.space.base
            text: s.answered ? s.feedback : ""
            tone: s.lastAnswerCorrect ? LevelGameState.Move.Right : LevelGameState.Move.Wrong
        }
        GameButton {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 220
            visible: s.answered
            text: qsTr("Next Question")
            onClicked: s._nextQuestion()
        }
    }

    // The end.
    GameColumn {
        anchors.fill: parent
        showing: s.gameOver
        GameText {
            Layout.fillWidth: true
            display: true
            text: qsTr("Congratulations!")
        }
        GameText {
            Layout.fillWidth: true
            text: s.resultLine
            font.pixelSize: AppTheme.gameSize.textTitle
        }
        GameButton {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 200
            text: qsTr("Play Again")
            onClicked: s._playAgain()
        }
    }
}
