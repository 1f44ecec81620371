#pragma once

#include "Language.h"
#include "LevelGameState.h"

#include <QStringList>

// The word scramble: ten words in a fixed order, each shown with its letters shuffled, to be typed
// back. The first correct answer for a word pays 10 points; a wrong answer may be retried at once;
// a skipped word is revealed and pays nothing. Each language plays its own ten words, typed without
// accents or with them (GameLetters); the same word in every language is one level, keyed by its
// English word.
class WordScrambleState : public LevelGameState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool gameStarted READ gameStarted NOTIFY changed)
    Q_PROPERTY(bool gameOver READ gameOver NOTIFY changed)
    Q_PROPERTY(int wordIndex READ wordIndex NOTIFY changed)
    Q_PROPERTY(QString currentWord READ currentWord NOTIFY changed)
    Q_PROPERTY(QString scrambled READ scrambled NOTIFY changed)
    Q_PROPERTY(QString guess READ guess WRITE setGuess NOTIFY guessChanged)
    Q_PROPERTY(bool answered READ answered NOTIFY changed)
    Q_PROPERTY(QString feedback READ feedback NOTIFY changed)
    Q_PROPERTY(LevelGameState::Move feedbackTone READ feedbackTone NOTIFY changed)
    Q_PROPERTY(int runScore READ runScore NOTIFY changed)
    Q_PROPERTY(QString scoreLine READ scoreLine NOTIFY changed)
    Q_PROPERTY(QString finalLine READ finalLine NOTIFY changed)
    // The scrambled letters as drawn: Arabic letters apart, each in its isolated form.
    Q_PROPERTY(QString scrambledShown READ scrambledShown NOTIFY changed)
    // The word as written (accents, Arabic letters joined) once solved in French or Arabic; empty
    // otherwise.
    Q_PROPERTY(QString revealedWord READ revealedWord NOTIFY changed)

public:
    explicit WordScrambleState(QObject *parent = nullptr);

    static inline const QString levelPrefix = QStringLiteral("wordscramble_");
    static const QStringList &words();
    // A word of a language: the English word of its level and the word as written.
    struct LocalWord {
        QString key;
        QString word;
    };
    // The ten words a language plays, in order (English: words(), each its own key).
    static QList<LocalWord> wordsFor(Language::Code language);
    // The answer for an entry: upper case, every space removed.
    static QString answerFor(const QString &word);
    // The text's letters without its spaces, in an order drawn uniformly at random.
    static QString scrambleWord(const QString &text);

    bool gameStarted() const { return m_gameStarted; }
    bool gameOver() const { return m_gameOver; }
    int wordIndex() const { return m_wordIndex; }
    QString currentWord() const { return m_currentWord; }
    QString scrambled() const { return m_scrambled; }
    QString scrambledShown() const;
    QString revealedWord() const;
    QString levelId() const { return m_levelId; }
    QString guess() const { return m_guess; }
    void setGuess(const QString &guess);
    bool answered() const { return m_answered; }
    QString feedback() const;
    // "#RRGGBB", or "transparent" while there is no feedback.
    Move feedbackTone() const { return m_feedbackTone; }
    int runScore() const { return m_runScore; }
    // Words solved in this run, practice ones included.
    int correctWords() const { return m_correctWords; }
    // "Score: " the words solved, " / " the words solved or skipped (the one on screen included).
    QString scoreLine() const;
    // "Your final score: N out of 10 words correct!"
    QString finalLine() const;

    // "Start Game" and "Play Again": a run from the first word.
    Q_INVOKABLE void startGame();
    // "Submit" and the keyboard's submit key: ignored once the word is solved or skipped.
    Q_INVOKABLE void submitGuess();
    Q_INVOKABLE void skipWord();
    // "Next Word": only once the word is solved or skipped.
    Q_INVOKABLE void moveToNextWord();

signals:
    void changed();
    void guessChanged();

private:
    void showNextWord();
    void endGame();

    int m_wordIndex = 0;
    int m_runScore = 0;
    int m_correctWords = 0;
    // Words solved among those already passed (the score line's count).
    int m_correctPassed = 0;
    bool m_solvedOnScreen = false;
    QString m_currentWord;
    QString m_levelId;
    QString m_shownWord;
    Language::Code m_language = Language::English;
    QList<LocalWord> m_words;
    // The skipped word shown in the message.
    QString m_skipped;
    QString m_scrambled;
    QString m_guess;
    // The source text of the move's message (translated as it is read), or none.
    const char *m_feedback = nullptr;
    Move m_feedbackTone = Move::None;
    bool m_answered = false;
    bool m_gameStarted = false;
    bool m_gameOver = false;
};
