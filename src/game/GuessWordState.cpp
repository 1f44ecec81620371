#include "GuessWordState.h"

#include "Platform.h"
#include "Random.h"

namespace {

bool isLetter(const QString &letter) {
    return letter.size() == 1 && letter.at(0) >= QLatin1Char('A') && letter.at(0) <= QLatin1Char('Z');
}
} // namespace

GuessWordState::GuessWordState(QObject *parent)
    : LevelGameState(levelPrefix, parent)
    , m_letters({QStringLiteral("letter"), QStringLiteral("tried"), QStringLiteral("inWord")},
                QStringLiteral("letter")) {
    Platform::instance().systemUi().lockPortrait();
    updateLetters();
}

GuessWordState::~GuessWordState() {
    // Leaving during a round ends it without a result.
    if (m_gameStarted)
        _saveScore();
}

const QList<GuessWordState::Entry> &GuessWordState::words() {
    static const QList<Entry> list{
        {QStringLiteral("JASMINE"), QStringLiteral("Tunisia's national flower")},
        {QStringLiteral("SFAX"), QStringLiteral("A major port city")},
        {QStringLiteral("SAHARADESERT"), QStringLiteral("Vast southern landscape")},
        {QStringLiteral("KHALDOUN"), QStringLiteral("Tunis-born historian who wrote the Muqaddimah")},
        {QStringLiteral("GAZELLE"), QStringLiteral("An agile animal found in the desert")},
        {QStringLiteral("OLIVETREE"), QStringLiteral("A common tree, its oil is a major export")},
        {QStringLiteral("MOSAIC"), QStringLiteral("Art found in ancient Roman sites")},
        {QStringLiteral("KAIROUAN"), QStringLiteral("Holy city, known for its mosque and carpets")},
        {QStringLiteral("AMPHITHEATER"), QStringLiteral("Structure in El Jem")},
        {QStringLiteral("MAGHREB"), QStringLiteral("Region in North Africa including Tunisia")},
    };
    return list;
}

QString GuessWordState::normalized(const QString &word) {
    return word.toUpper().remove(QLatin1Char(' '));
}

QString GuessWordState::hintFor(const QString &word) {
    for (const Entry &entry : words())
        if (normalized(entry.word) == word)
            return entry.hint;
    return {};
}

QStringList GuessWordState::wordSlots() const {
    QStringList out;
    for (const QChar c : m_currentWord)
        out.append(m_guessed.contains(QString(c)) ? QString(c) : QStringLiteral("_"));
    return out;
}

QString GuessWordState::wordSpoken() const {
    QStringList spoken = wordSlots();
    spoken.replaceInStrings(QStringLiteral("_"), QStringLiteral("blank"));
    return QStringLiteral("Word: ") + spoken.join(QLatin1Char(' '));
}

QString GuessWordState::endTitle() const {
    return m_won ? QStringLiteral("Congratulations! You Won! \U0001F389")
                 : QStringLiteral("Game Over! You Lost. \U0001F614");
}

QString GuessWordState::endLine() const {
    return QStringLiteral("The word was: \"%1\"").arg(m_currentWord);
}

void GuessWordState::startGame() {
    if (m_gameStarted)
        _saveScore(); // "Next Word" abandons the round on screen
    m_gameStarted = true;
    m_gameOver = false;
    resetGame();
    pickNewWord();
    updateLetters();
    emit changed();
    _checkIfLevelCompleted(m_currentWord);
}

void GuessWordState::resetGame() {
    m_guessed.clear();
    m_wrongGuesses = 0;
    m_feedback.clear();
    m_feedbackTone = Move::None;
    m_won = false;
}

void GuessWordState::pickNewWord() {
    const quint32 index = Random::current().bounded(quint32(words().size()));
    m_currentWord = normalized(words().at(int(index)).word);
}

void GuessWordState::handleGuess(const QString &letter) {
    if (!m_gameStarted || m_gameOver || !isLetter(letter) || m_guessed.contains(letter))
        return;
    m_guessed.append(letter);
    if (m_currentWord.contains(letter)) {
        m_feedback = QStringLiteral("Good guess!");
        m_feedbackTone = Move::Right;
    } else {
        ++m_wrongGuesses;
        m_feedback = QStringLiteral("Oops! That letter is not in the word.");
        m_feedbackTone = Move::Wrong;
    }
    checkGameStatus();
    updateLetters();
    emit changed();
}

void GuessWordState::checkGameStatus() {
    bool all = true;
    for (const QChar c : std::as_const(m_currentWord))
        all = all && m_guessed.contains(QString(c));
    if (all)
        endGame(true);
    else if (m_wrongGuesses >= maximumWrongGuesses)
        endGame(false);
}

void GuessWordState::endGame(bool won) {
    m_gameOver = true;
    m_gameStarted = false;
    m_won = won;
    _saveScore();
}

// A won round pays for its word once; a lost or abandoned one pays nothing.
void GuessWordState::_saveScore() {
    if (m_gameOver && m_won)
        payForLevel(m_currentWord);
}

void GuessWordState::updateLetters() {
    QList<QVariantMap> rows;
    for (char c = 'A'; c <= 'Z'; ++c) {
        const QString letter(QLatin1Char{c});
        rows.append({{QStringLiteral("letter"), letter},
                     {QStringLiteral("tried"), m_guessed.contains(letter)},
                     {QStringLiteral("inWord"), m_currentWord.contains(letter)}});
    }
    m_letters.setRecords(rows);
}
