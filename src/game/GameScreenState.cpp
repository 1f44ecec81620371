#include "GameScreenState.h"

#include "Language.h"
#include "Platform.h"
#include "Random.h"

GameScreenState::GameScreenState(QObject *parent)
    : LevelGameState(levelPrefix, parent)
    , m_answers({QStringLiteral("answerText"), QStringLiteral("isCorrect")}) {
    Platform::instance().systemUi().lockPortrait();
    _startNewGame();
    // A new language rewrites the question and its answers in place, in the order shown.
    connect(&Language::instance(), &Language::changed, this, [this] {
        showAnswers();
        emit changed();
    });
}

const QList<Question> &GameScreenState::questions() {
    static const QList<Question> list{
        {QStringLiteral(QT_TRANSLATE_NOOP("GameScreenState", "What does VORQ, the organiser of TALVOR 2025, stand for?")),
         {{QStringLiteral(QT_TRANSLATE_NOOP("GameScreenState", "Voluntary Organisation for Research and Quality")), true},
          {QStringLiteral(QT_TRANSLATE_NOOP("GameScreenState", "Virtual Office of Regional Quests")), false},
          {QStringLiteral(QT_TRANSLATE_NOOP("GameScreenState", "Visitors' Organisation for Resorts and Quays")), false},
          {QStringLiteral(QT_TRANSLATE_NOOP("GameScreenState", "Vision, Outreach, Reform and Quotas")), false}}},
        {QStringLiteral(QT_TRANSLATE_NOOP("GameScreenState", "From which world region does TALVOR 2025 draw its participants?")),
         {{QStringLiteral(QT_TRANSLATE_NOOP("GameScreenState", "Scandinavia")), false},
          {QStringLiteral(QT_TRANSLATE_NOOP("GameScreenState", "Southeast Asia")), false},
          {QStringLiteral(QT_TRANSLATE_NOOP("GameScreenState", "The Mediterranean")), true},
          {QStringLiteral(QT_TRANSLATE_NOOP("GameScreenState", "Central America")), false}}},
        {QStringLiteral(QT_TRANSLATE_NOOP("GameScreenState", "TALVOR 2025 aims to foster professional growth and build connections through:")),
         {{QStringLiteral(QT_TRANSLATE_NOOP("GameScreenState", "Online webinars only")), false},
          {QStringLiteral(QT_TRANSLATE_NOOP("GameScreenState", "Technical workshops, keynote sessions, industrial tours, and cultural activities")),
           true},
          {QStringLiteral(QT_TRANSLATE_NOOP("GameScreenState", "Networking lunches exclusively")), false},
          {QStringLiteral(QT_TRANSLATE_NOOP("GameScreenState", "Poster sessions only")), false}}},
        {QStringLiteral(QT_TRANSLATE_NOOP("GameScreenState", "In which city is TALVOR 2025 taking place?")),
         {{QStringLiteral(QT_TRANSLATE_NOOP("GameScreenState", "Sousse")), false},
          {QStringLiteral(QT_TRANSLATE_NOOP("GameScreenState", "Monastir")), false},
          {QStringLiteral(QT_TRANSLATE_NOOP("GameScreenState", "Gammarth, Tunis")), true},
          {QStringLiteral(QT_TRANSLATE_NOOP("GameScreenState", "Sfax")), false}}},
        {QStringLiteral(QT_TRANSLATE_NOOP("GameScreenState", "TALVOR 2025 embraces the rich heritage of which country's folklore?")),
         {{QStringLiteral(QT_TRANSLATE_NOOP("GameScreenState", "Moroccan")), false},
          {QStringLiteral(QT_TRANSLATE_NOOP("GameScreenState", "Egyptian")), false},
          {QStringLiteral(QT_TRANSLATE_NOOP("GameScreenState", "Tunisian")), true},
          {QStringLiteral(QT_TRANSLATE_NOOP("GameScreenState", "Algerian")), false}}},
        {QStringLiteral(QT_TRANSLATE_NOOP("GameScreenState", "The core dates for TALVOR 2025 are:")),
         {{QStringLiteral(QT_TRANSLATE_NOOP("GameScreenState", "August 20-22, 2025")), false},
          {QStringLiteral(QT_TRANSLATE_NOOP("GameScreenState", "August 27-29, 2025")), true},
          {QStringLiteral(QT_TRANSLATE_NOOP("GameScreenState", "September 1-3, 2025")), false},
          {QStringLiteral(QT_TRANSLATE_NOOP("GameScreenState", "July 15-17, 2025")), false}}},
    };
    return list;
}

QString GameScreenState::questionText() const {
    return tr(questions().at(m_questionIndex).text.toUtf8().constData());
}

QString GameScreenState::feedback() const {
    return m_feedback ? tr(m_feedback) : QString();
}

QString GameScreenState::resultLine() const {
    return tr("You scored %1 out of %2").arg(m_correctAnswers).arg(questions().size());
}

void GameScreenState::_startGame() {
    m_gameStarted = true;
    _startNewGame();
}

void GameScreenState::_playAgain() {
    m_gameOver = false;
    _startNewGame();
}

void GameScreenState::_startNewGame() {
    m_questionIndex = 0;
    m_runScore = 0;
    m_correctAnswers = 0;
    m_answered = false;
    m_gameOver = false;
    m_feedback = nullptr;
    m_lastAnswerCorrect.reset();
    _updateCurrentQuestion();
}

void GameScreenState::_updateCurrentQuestion() {
    m_shown = questions().at(m_questionIndex).answers;
    Random::shuffle(m_shown);
    showAnswers();
    emit changed();
    // The level is the question's English text, whatever the language shown.
    _checkIfLevelCompleted(questions().at(m_questionIndex).text);
}

void GameScreenState::showAnswers() {
    QList<QVariantMap> rows;
    for (const Answer &answer : std::as_const(m_shown))
        rows.append({{QStringLiteral("answerText"), tr(answer.text.toUtf8().constData())},
                     {QStringLiteral("isCorrect"), answer.isCorrect}});
    m_answers.setRecords(rows);
}

void GameScreenState::_checkAnswer(int shownIndex) {
    if (m_answered || !m_gameStarted || m_gameOver || shownIndex < 0 || shownIndex >= m_shown.size())
        return;
    const Answer &answer = m_shown.at(shownIndex);
    m_answered = true;
    m_lastAnswerCorrect = answer.isCorrect;
    if (!answer.isCorrect) {
        m_feedback = QT_TR_NOOP("Incorrect!");
    } else {
        ++m_correctAnswers;
        if (payForLevel(questions().at(m_questionIndex).text)) {
            m_runScore += pointsPerLevel;
            m_feedback = QT_TR_NOOP("Correct! +10 points");
        } else {
            m_feedback = QT_TR_NOOP("Correct! (Practice)");
        }
    }
    emit changed();
}

void GameScreenState::_nextQuestion() {
    if (!m_answered || m_gameOver)
        return;
    if (m_questionIndex < questions().size() - 1) {
        ++m_questionIndex;
        m_answered = false;
        m_feedback = nullptr;
        m_lastAnswerCorrect.reset();
        _updateCurrentQuestion();
        return;
    }
    m_gameOver = true;
    emit changed();
}
