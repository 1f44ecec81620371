#include "WordScrambleState.h"

#include "GameLetters.h"
#include "Platform.h"
#include "Random.h"

WordScrambleState::WordScrambleState(QObject *parent)
    : LevelGameState(levelPrefix, parent) {
    Platform::instance().systemUi().lockPortrait();
    m_words = wordsFor(m_language);
    connect(&Language::instance(), &Language::changed, this, &WordScrambleState::changed);
}

QList<WordScrambleState::LocalWord> WordScrambleState::wordsFor(Language::Code language) {
    static const QList<LocalWord> french{
        {QStringLiteral("TUNIS"), QStringLiteral("TUNIS")},
        {QStringLiteral("CARTHAGE"), QStringLiteral("CARTHAGE")},
        {QStringLiteral("COUSCOUS"), QStringLiteral("COUSCOUS")},
        {QStringLiteral("BARDOMUSEUM"), QStringLiteral("MUSÉE DU BARDO")},
        {QStringLiteral("SIDIBOUSAID"), QStringLiteral("SIDI BOU SAÏD")},
        {QStringLiteral("JEM"), QStringLiteral("EL JEM")},
        {QStringLiteral("MEDINA"), QStringLiteral("MÉDINA")},
        {QStringLiteral("JASMINE"), QStringLiteral("JASMIN")},
        {QStringLiteral("DESERT"), QStringLiteral("DÉSERT")},
        {QStringLiteral("TALVOR"), QStringLiteral("TALVOR")},
    };
    static const QList<LocalWord> arabic{
        {QStringLiteral("TUNIS"), QStringLiteral("تونس")},
        {QStringLiteral("CARTHAGE"), QStringLiteral("قرطاج")},
        {QStringLiteral("COUSCOUS"), QStringLiteral("كسكسي")},
        {QStringLiteral("BARDOMUSEUM"), QStringLiteral("باردو")},
        {QStringLiteral("SIDIBOUSAID"), QStringLiteral("سيدي بوسعيد")},
        {QStringLiteral("JEM"), QStringLiteral("الجم")},
        {QStringLiteral("MEDINA"), QStringLiteral("مدينة")},
        {QStringLiteral("JASMINE"), QStringLiteral("ياسمين")},
        {QStringLiteral("DESERT"), QStringLiteral("صحراء")},
        {QStringLiteral("TALVOR"), QStringLiteral("تالفور")},
    };
    switch (language) {
    case Language::French:
        return french;
    case Language::Arabic:
        return arabic;
    case Language::English:
        break;
    }
    QList<LocalWord> english;
    for (const QString &word : words())
        english.append({answerFor(word), word});
    return english;
}

QString WordScrambleState::feedback() const {
    if (!m_feedback)
        return {};
    const QString text = tr(m_feedback);
    return m_skipped.isNull() ? text : text.arg(m_skipped);
}

QString WordScrambleState::scrambledShown() const {
    if (m_language != Language::Arabic)
        return m_scrambled;
    QStringList letters;
    for (const QChar c : m_scrambled)
        letters.append(QString(c));
    return letters.join(QLatin1Char(' '));
}

QString WordScrambleState::revealedWord() const {
    return m_solvedOnScreen && m_language != Language::English ? m_shownWord : QString();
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
    return tr("Score: %1 / %2").arg(solved).arg(passed);
}

QString WordScrambleState::finalLine() const {
    return tr("Your final score: %1 out of %2 words correct!").arg(m_correctWords).arg(m_words.size());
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
    // A new run plays in the language in force.
    m_language = Language::instance().current();
    m_words = wordsFor(m_language);
    m_wordIndex = 0;
    m_runScore = 0;
    m_correctWords = 0;
    m_correctPassed = 0;
    showNextWord();
}

void WordScrambleState::showNextWord() {
    if (m_wordIndex >= m_words.size()) {
        endGame();
        return;
    }
    const LocalWord &word = m_words.at(m_wordIndex);
    m_levelId = word.key;
    m_shownWord = word.word;
    m_currentWord = GameLetters::fold(word.word);
    m_scrambled = scrambleWord(m_currentWord);
    m_feedback = nullptr;
    m_skipped = QString();
    m_feedbackTone = Move::None;
    m_answered = false;
    m_solvedOnScreen = false;
    setGuess(QString());
    emit changed();
    _checkIfLevelCompleted(m_levelId);
}

void WordScrambleState::endGame() {
    m_gameOver = true;
    m_gameStarted = false;
    emit changed();
}

void WordScrambleState::submitGuess() {
    if (!m_gameStarted || m_answered)
        return;
    const QString typed = GameLetters::fold(m_guess);
    if (typed == m_currentWord) {
        if (payForLevel(m_levelId)) {
            m_runScore += pointsPerLevel;
            m_feedback = QT_TR_NOOP("Correct! +10 points");
        } else {
            m_feedback = QT_TR_NOOP("Correct! (Practice)");
        }
        m_feedbackTone = Move::Right;
        m_answered = true;
        m_solvedOnScreen = true;
        ++m_correctWords;
    } else {
        m_feedback = QT_TR_NOOP("Incorrect. Try again!");
        m_feedbackTone = Move::Wrong;
    }
    emit changed();
}

void WordScrambleState::skipWord() {
    if (!m_gameStarted || m_answered)
        return;
    //: %1: the word as written.
    m_feedback = QT_TR_NOOP("Skipped. The word was: %1");
    m_skipped = m_shownWord;
    m_feedbackTone = Move::Skipped;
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
