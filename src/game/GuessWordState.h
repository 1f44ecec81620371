#pragma once

#include "LevelGameState.h"
#include "RecordListModel.h"

#include <QStringList>

// The letter-guessing game: a word drawn at random from ten, shown as blanks under a hint, revealed
// by tapping letters. Six wrong letters lose the round; revealing every letter wins it. A won
// round pays 10 points once per word; a lost or abandoned round pays nothing.
class GuessWordState : public LevelGameState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool gameStarted READ gameStarted NOTIFY changed)
    Q_PROPERTY(bool gameOver READ gameOver NOTIFY changed)
    Q_PROPERTY(bool won READ won NOTIFY changed)
    Q_PROPERTY(QString currentWord READ currentWord NOTIFY changed)
    Q_PROPERTY(QString hint READ hint NOTIFY changed)
    Q_PROPERTY(QStringList guessedLetters READ guessedLetters NOTIFY changed)
    Q_PROPERTY(int wrongGuesses READ wrongGuesses NOTIFY changed)
    Q_PROPERTY(int maxWrongGuesses READ maxWrongGuesses CONSTANT)
    Q_PROPERTY(QString feedback READ feedback NOTIFY changed)
    Q_PROPERTY(LevelGameState::Move feedbackTone READ feedbackTone NOTIFY changed)
    // One text per letter of the word: the letter once guessed, "_" before.
    Q_PROPERTY(QStringList wordSlots READ wordSlots NOTIFY changed)
    // The word as a screen reader says it: "Word: S F A blank".
    Q_PROPERTY(QString wordSpoken READ wordSpoken NOTIFY changed)
    // {letter, tried, inWord} for "A" to "Z".
    Q_PROPERTY(RecordListModel *letters READ letters CONSTANT)
    Q_PROPERTY(QString endTitle READ endTitle NOTIFY changed)
    Q_PROPERTY(QString endLine READ endLine NOTIFY changed)

public:
    struct Entry {
        QString word;
        QString hint;
    };

    explicit GuessWordState(QObject *parent = nullptr);
    ~GuessWordState() override;

    static inline const QString levelPrefix = QStringLiteral("guessword_");
    static constexpr int maximumWrongGuesses = 6;
    static const QList<Entry> &words();
    // The word of an entry as played: upper case, every space removed.
    static QString normalized(const QString &word);
    static QString hintFor(const QString &word);

    bool gameStarted() const { return m_gameStarted; }
    bool gameOver() const { return m_gameOver; }
    bool won() const { return m_won; }
    QString currentWord() const { return m_currentWord; }
    QString hint() const { return hintFor(m_currentWord); }
    QStringList guessedLetters() const { return m_guessed; }
    int wrongGuesses() const { return m_wrongGuesses; }
    int maxWrongGuesses() const { return maximumWrongGuesses; }
    QString feedback() const { return m_feedback; }
    // "#RRGGBB", or "transparent" while there is no feedback.
    Move feedbackTone() const { return m_feedbackTone; }
    QStringList wordSlots() const;
    QString wordSpoken() const;
    RecordListModel *letters() { return &m_letters; }
    QString endTitle() const;
    QString endLine() const;

    // "Begin Quest", "Next Word" and "Play Again": a new round with a newly drawn word.
    Q_INVOKABLE void startGame();
    // A tapped letter ("A" to "Z"); a letter already tapped, or tapped outside a round, does nothing.
    Q_INVOKABLE void handleGuess(const QString &letter);

signals:
    void changed();

private:
    void resetGame();
    void pickNewWord();
    void checkGameStatus();
    void endGame(bool won);
    void _saveScore();
    void updateLetters();

    QString m_currentWord;
    QStringList m_guessed;
    int m_wrongGuesses = 0;
    bool m_gameStarted = false;
    bool m_gameOver = false;
    bool m_won = false;
    QString m_feedback;
    Move m_feedbackTone = Move::None;
    RecordListModel m_letters;
};
