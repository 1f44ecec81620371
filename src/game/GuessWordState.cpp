#include "GuessWordState.h"

#include "GameLetters.h"
#include "Platform.h"
#include "Random.h"

GuessWordState::GuessWordState(QObject *parent)
    : LevelGameState(levelPrefix, parent)
    , m_letters({QStringLiteral("letter"), QStringLiteral("tried"), QStringLiteral("inWord")},
                QStringLiteral("letter")) {
    Platform::instance().systemUi().lockPortrait();
    m_language = Language::instance().current();
    m_alphabet = GameLetters::alphabet(m_language);
    updateLetters();
    // The texts made here follow a new language; the round on screen keeps its word.
    connect(&Language::instance(), &Language::changed, this, &GuessWordState::changed);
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

QList<GuessWordState::LocalEntry> GuessWordState::wordsFor(Language::Code language) {
    static const QList<LocalEntry> french{
        {QStringLiteral("JASMINE"), QStringLiteral("JASMIN"), QStringLiteral("Fleur nationale de la Tunisie")},
        {QStringLiteral("SFAX"), QStringLiteral("SFAX"), QStringLiteral("Grande ville portuaire")},
        {QStringLiteral("SAHARADESERT"), QStringLiteral("SAHARA"), QStringLiteral("Vaste paysage du Sud")},
        {QStringLiteral("KHALDOUN"), QStringLiteral("KHALDOUN"),
         QStringLiteral("Historien né à Tunis, auteur de la Muqaddima")},
        {QStringLiteral("GAZELLE"), QStringLiteral("GAZELLE"), QStringLiteral("Animal agile du désert")},
        {QStringLiteral("OLIVETREE"), QStringLiteral("OLIVIER"),
         QStringLiteral("Arbre répandu dont l'huile est une grande exportation")},
        {QStringLiteral("MOSAIC"), QStringLiteral("MOSAÏQUE"), QStringLiteral("Art des sites romains antiques")},
        {QStringLiteral("KAIROUAN"), QStringLiteral("KAIROUAN"),
         QStringLiteral("Ville sainte, connue pour sa mosquée et ses tapis")},
        {QStringLiteral("AMPHITHEATER"), QStringLiteral("AMPHITHÉÂTRE"), QStringLiteral("Monument d'El Jem")},
        {QStringLiteral("MAGHREB"), QStringLiteral("MAGHREB"),
         QStringLiteral("Région d'Afrique du Nord dont fait partie la Tunisie")},
    };
    static const QList<LocalEntry> arabic{
        {QStringLiteral("JASMINE"), QStringLiteral("ياسمين"), QStringLiteral("الزهرة الوطنية لتونس")},
        {QStringLiteral("SFAX"), QStringLiteral("صفاقس"), QStringLiteral("مدينة كبرى ذات ميناء")},
        {QStringLiteral("SAHARADESERT"), QStringLiteral("صحراء"), QStringLiteral("مشهد شاسع في الجنوب")},
        {QStringLiteral("KHALDOUN"), QStringLiteral("خلدون"), QStringLiteral("مؤرخ وُلد بتونس وألّف المقدمة")},
        {QStringLiteral("GAZELLE"), QStringLiteral("غزال"), QStringLiteral("حيوان رشيق يعيش في الصحراء")},
        {QStringLiteral("OLIVETREE"), QStringLiteral("زيتون"),
         QStringLiteral("شجرة منتشرة، زيتها من أهم الصادرات")},
        {QStringLiteral("MOSAIC"), QStringLiteral("فسيفساء"), QStringLiteral("فن نجده في المواقع الرومانية القديمة")},
        {QStringLiteral("KAIROUAN"), QStringLiteral("القيروان"), QStringLiteral("مدينة مقدسة تشتهر بجامعها وزرابيها")},
        {QStringLiteral("AMPHITHEATER"), QStringLiteral("مدرج"), QStringLiteral("معلم أثري في الجم")},
        {QStringLiteral("MAGHREB"), QStringLiteral("المغرب العربي"), QStringLiteral("منطقة في شمال إفريقيا تضم تونس")},
    };
    switch (language) {
    case Language::French:
        return french;
    case Language::Arabic:
        return arabic;
    case Language::English:
        break;
    }
    QList<LocalEntry> english;
    for (const Entry &entry : words())
        english.append({normalized(entry.word), normalized(entry.word), entry.hint});
    return english;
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
    for (int i = 0; i < m_currentWord.size(); ++i)
        out.append(m_guessed.contains(QString(m_currentWord.at(i))) ? m_slots.value(i) : QStringLiteral("_"));
    return out;
}

QString GuessWordState::wordSpoken() const {
    QStringList spoken = wordSlots();
    //: Read by a screen reader for a letter of the word not found yet.
    spoken.replaceInStrings(QStringLiteral("_"), tr("blank"));
    //: %1: the word's letters, found ones and blanks, e.g. "S F A blank".
    return tr("Word: %1").arg(spoken.join(QLatin1Char(' ')));
}

QString GuessWordState::endTitle() const {
    // The emoji stay outside the texts to translate, which the catalogue tools cannot hold.
    return m_won ? tr("Congratulations! You Won!") + QStringLiteral(" \U0001F389")
                 : tr("Game Over! You Lost.") + QStringLiteral(" \U0001F614");
}

QString GuessWordState::endLine() const {
    return tr("The word was: \"%1\"").arg(m_shownWord);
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
    _checkIfLevelCompleted(m_levelId);
}

void GuessWordState::resetGame() {
    m_guessed.clear();
    m_wrongGuesses = 0;
    m_feedback = nullptr;
    m_feedbackTone = Move::None;
    m_won = false;
}

void GuessWordState::pickNewWord() {
    // A new round plays in the language in force.
    m_language = Language::instance().current();
    m_alphabet = GameLetters::alphabet(m_language);
    const QList<LocalEntry> list = wordsFor(m_language);
    const quint32 index = Random::current().bounded(quint32(list.size()));
    const LocalEntry &entry = list.at(int(index));
    m_levelId = entry.key;
    m_currentWord = GameLetters::fold(entry.word);
    m_slots = GameLetters::slotLetters(entry.word, m_language);
    m_shownWord = m_language == Language::English ? m_currentWord : entry.word;
    m_hint = entry.hint;
}

bool GuessWordState::typeLetter(const QString &text) {
    const QString letter = GameLetters::fold(text);
    if (!m_gameStarted || letter.size() != 1 || !m_alphabet.contains(letter))
        return false;
    handleGuess(letter);
    return true;
}

void GuessWordState::handleGuess(const QString &letter) {
    if (!m_gameStarted || m_gameOver || !m_alphabet.contains(letter) || m_guessed.contains(letter))
        return;
    m_guessed.append(letter);
    if (m_currentWord.contains(letter)) {
        m_feedback = QT_TR_NOOP("Good guess!");
        m_feedbackTone = Move::Right;
    } else {
        ++m_wrongGuesses;
        m_feedback = QT_TR_NOOP("Oops! That letter is not in the word.");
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
        payForLevel(m_levelId);
}

void GuessWordState::updateLetters() {
    QList<QVariantMap> rows;
    for (const QString &letter : std::as_const(m_alphabet)) {
        rows.append({{QStringLiteral("letter"), letter},
                     {QStringLiteral("tried"), m_guessed.contains(letter)},
                     {QStringLiteral("inWord"), m_currentWord.contains(letter)}});
    }
    m_letters.setRecords(rows);
}
