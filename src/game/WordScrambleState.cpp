#include "WordScrambleState.h"

#include "Platform.h"
#include "Random.h"

WordScrambleState::WordScrambleState(QObject *parent)
    : LevelGameState(levelPrefix, parent) {
    Platform::instance().systemUi().lockPortrait();
}

const QStringList &WordScrambleState::words() {
    static const QStringList list{
        QStringLiteral("TUNIS"),       QStringLiteral("CARTHAGE"),      QStringLiteral("COUSCOUS"),
        QStringLiteral("BARDOMUSEUM"), QStringLiteral("SIDI BOU SAID"), QStringLiteral("JEM"),
        QStringLiteral("MEDINA"),      QStringLiteral("JASMINE"),       QStringLiteral("DESERT"),
        QStringLiteral("TALVOR"),
    };
    return list;
}

QString WordScrambleState::answerFor(const QString &word) {
    return word.toUpper().remove(QLatin1Char(' '));
}

QString WordScrambleState::scrambleWord(const QString &text) {
    QList<QChar> letters;
    for (const QChar c : text)
        if (c != QLatin1Char(' '))
            letters.append(c);
    Random::shuffle(letters);
    return QString(letters.constData(), letters.size());
}

QString WordScrambleState::scoreLine() const {
    // The word on screen counts as soon as it is solved or skipped, so the line moves with the
    // message that says so.
    const int solved = m_correctPassed + (m_solvedOnScreen ? 1 : 0);
    const int passed = m_wordIndex + (m_answered ? 1 : 0);
    return QStringLiteral("Score: %1 / %2").arg(solved).arg(passed);
}

QString WordScrambleState::finalLine() const {
    return QStringLiteral("Your final score: %1 out of %2 words correct!")
        .arg(m_correctWords)
        .arg(words().size());
}

void WordScrambleState::setGuess(const QString &guess) {
    if (m_guess == guess)
        return;
    m_guess = guess;
    emit guessChanged();
}

void WordScrambleState::startGame() {
    m_gameStarted = true;
    m_gameOver = false;
    m_wordIndex = 0;
    m_runScore = 0;
    m_correctWords = 0;
    m_correctPassed = 0;
    showNextWord();
}

void WordScrambleState::showNextWord() {
    if (m_wordIndex >= words().size()) {
        endGame();
        return;
    }
    m_currentWord = answerFor(words().at(m_wordIndex));
    m_scrambled = scrambleWord(m_currentWord);
    m_feedback.clear();
    m_feedbackColor = Qt::transparent;
    m_answered = false;
    m_solvedOnScreen = false;
    setGuess(QString());
    emit changed();
    _checkIfLevelCompleted(m_currentWord);
}

void WordScrambleState::endGame() {
    m_gameOver = true;
    m_gameStarted = false;
    emit changed();
}

void WordScrambleState::submitGuess() {
    if (!m_gameStarted || m_answered)
        return;
    const QString typed = m_guess.toUpper().remove(QLatin1Char(' '));
    if (typed == m_currentWord) {
        if (payForLevel(m_currentWord)) {
            m_runScore += pointsPerLevel;
            m_feedback = QStringLiteral("Correct! +10 points");
        } else {
            m_feedback = QStringLiteral("Correct! (Practice)");
        }
        m_feedbackColor = rightColor;
        m_answered = true;
        m_solvedOnScreen = true;
        ++m_correctWords;
    } else {
        m_feedback = QStringLiteral("Incorrect. Try again!");
        m_feedbackColor = wrongColor;
    }
    emit changed();
}

void WordScrambleState::skipWord() {
    if (!m_gameStarted || m_answered)
        return;
    m_feedback = QStringLiteral("Skipped. The word was: ") + words().at(m_wordIndex);
    m_feedbackColor = skippedColor;
    m_answered = true;
    emit changed();
}

void WordScrambleState::moveToNextWord() {
    if (!m_gameStarted || !m_answered)
        return;
    if (m_solvedOnScreen)
        ++m_correctPassed;
    ++m_wordIndex;
    showNextWord();
}
