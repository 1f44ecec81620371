#pragma once

#include "LevelGameState.h"
#include "Language.h"
#include "RecordListModel.h"

#include <QStringList>

// The letter-guessing game: a word drawn at random from ten, shown as blanks under a hint, revealed
// by tapping letters. Six wrong letters lose the round; revealing every letter wins it. A won
// round pays 10 points once per word; a lost or abandoned round pays nothing. Each language plays
// its own ten words with its own letters (GameLetters); the same word in every language is one
// level, keyed by its English word.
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
    // {letter, tried, inWord} for each letter of the round's alphabet ("A" to "Z"; the Arabic letters).
    Q_PROPERTY(RecordListModel *letters READ letters CONSTANT)
    Q_PROPERTY(QString endTitle READ endTitle NOTIFY changed)
    Q_PROPERTY(QString endLine READ endLine NOTIFY changed)
    // The letter keys' language is written right to left.
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY changed)

public:
    struct Entry {
        QString word;
        QString hint;
    };
    // A word of another language: the English word of its level, the word as written, its hint.
    struct LocalEntry {
        QString key;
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
    // The ten words a language plays (English: words(), each its own key).
    static QList<LocalEntry> wordsFor(Language::Code language);

    bool gameStarted() const { return m_gameStarted; }
    bool gameOver() const { return m_gameOver; }
    bool won() const { return m_won; }
    QString currentWord() const { return m_currentWord; }
    QString hint() const { return m_hint; }
    // The level of the round's word: its English word.
    QString levelId() const { return m_levelId; }
    // The word as written (accents, Arabic letters joined).
    QString shownWord() const { return m_shownWord; }
    bool rightToLeft() const { return m_language == Language::Arabic; }
    QStringList guessedLetters() const { return m_guessed; }
    int wrongGuesses() const { return m_wrongGuesses; }
    int maxWrongGuesses() const { return maximumWrongGuesses; }
    QString feedback() const { return m_feedback ? tr(m_feedback) : QString(); }
    // "#RRGGBB", or "transparent" while there is no feedback.
    Move feedbackTone() const { return m_feedbackTone; }
    QStringList wordSlots() const;
    QString wordSpoken() const;
    RecordListModel *letters() { return &m_letters; }
    QString endTitle() const;
    QString endLine() const;

    // "Begin Quest", "Next Word" and "Play Again": a new round with a newly drawn word.
    Q_INVOKABLE void startGame();
    // A tapped letter ("A" to "Z"; an Arabic letter as its key shows it); a letter already tapped,
    // one not of the round's alphabet, or one tapped outside a round, does nothing.
    Q_INVOKABLE void handleGuess(const QString &letter);
    // A key typed on a keyboard: true when it folds to one of the round's letters (s as S, é as E,
    // أ as ا), which is then guessed.
    Q_INVOKABLE bool typeLetter(const QString &text);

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
    QStringList m_slots;
    QString m_levelId;
    QString m_shownWord;
    QString m_hint;
    Language::Code m_language = Language::English;
    QStringList m_alphabet;
    QStringList m_guessed;
    int m_wrongGuesses = 0;
    bool m_gameStarted = false;
    bool m_gameOver = false;
    bool m_won = false;
    // The source text of the move's message (translated as it is read), or none.
    const char *m_feedback = nullptr;
    Move m_feedbackTone = Move::None;
    RecordListModel m_letters;
};
