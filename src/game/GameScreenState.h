#pragma once

#include "LevelGameState.h"
#include "RecordListModel.h"

#include <QList>
#include <QString>

// One answer option of a quiz question.
struct Answer {
    QString text;
    bool isCorrect = false;
};

// One quiz question; its English text is also its level's identity (the texts of the table are
// English, translated as they are shown).
struct Question {
    QString text;
    QList<Answer> answers;
};

// The quiz: six questions in a fixed order, each with its four answers in a new random order each
// time it is shown. The first correct answer to a question pays 10 points; a question that has
// paid is played in practice mode.
class GameScreenState : public LevelGameState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool gameStarted READ gameStarted NOTIFY changed)
    Q_PROPERTY(bool gameOver READ gameOver NOTIFY changed)
    Q_PROPERTY(int questionIndex READ questionIndex NOTIFY changed)
    Q_PROPERTY(QString questionText READ questionText NOTIFY changed)
    Q_PROPERTY(bool answered READ answered NOTIFY changed)
    Q_PROPERTY(QString feedback READ feedback NOTIFY changed)
    // Whether the chosen answer was right (the feedback's colour); false before an answer.
    Q_PROPERTY(bool lastAnswerCorrect READ lastAnswerCorrect NOTIFY changed)
    Q_PROPERTY(int runScore READ runScore NOTIFY changed)
    Q_PROPERTY(int correctAnswers READ correctAnswers NOTIFY changed)
    Q_PROPERTY(QString resultLine READ resultLine NOTIFY changed)
    // {answerText, isCorrect} of the question on screen, in their shuffled order.
    Q_PROPERTY(RecordListModel *answers READ answers CONSTANT)

public:
    explicit GameScreenState(QObject *parent = nullptr);

    static inline const QString levelPrefix = QStringLiteral("vorq_");
    static const QList<Question> &questions();

    bool gameStarted() const { return m_gameStarted; }
    bool gameOver() const { return m_gameOver; }
    int questionIndex() const { return m_questionIndex; }
    QString questionText() const;
    bool answered() const { return m_answered; }
    QString feedback() const;
    bool lastAnswerCorrect() const { return m_lastAnswerCorrect.value_or(false); }
    std::optional<bool> lastAnswer() const { return m_lastAnswerCorrect; }
    int runScore() const { return m_runScore; }
    // Right answers of this run, practice ones included (the end screen's count).
    int correctAnswers() const { return m_correctAnswers; }
    // "You scored N out of 6".
    QString resultLine() const;
    RecordListModel *answers() { return &m_answers; }
    const QList<Answer> &shownAnswers() const { return m_shown; }

    // "Start Game": leaves the start screen and begins at question 1 with freshly shuffled answers.
    Q_INVOKABLE void _startGame();
    // "Play Again": a new run from question 1.
    Q_INVOKABLE void _playAgain();
    // The answer at this position of the shown answers; ignored once the question is answered.
    Q_INVOKABLE void _checkAnswer(int shownIndex);
    // "Next Question": the next question, or the end screen after the last.
    Q_INVOKABLE void _nextQuestion();

signals:
    void changed();

private:
    void _startNewGame();
    void _updateCurrentQuestion();
    void showAnswers();

    int m_questionIndex = 0;
    int m_runScore = 0;
    int m_correctAnswers = 0;
    bool m_answered = false;
    bool m_gameStarted = false;
    bool m_gameOver = false;
    // The source text of the answer's message (translated as it is read), or none.
    const char *m_feedback = nullptr;
    std::optional<bool> m_lastAnswerCorrect;
    QList<Answer> m_shown;
    RecordListModel m_answers;
};
