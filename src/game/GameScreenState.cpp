#include "GameScreenState.h"

#include "Platform.h"
#include "Random.h"

GameScreenState::GameScreenState(QObject *parent)
    : LevelGameState(levelPrefix, parent)
    , m_answers({QStringLiteral("answerText"), QStringLiteral("isCorrect")}) {
    Platform::instance().systemUi().lockPortrait();
    _startNewGame();
}

const QList<Question> &GameScreenState::questions() {
    static const QList<Question> list{
        {QStringLiteral("What does VORQ, the organiser of TALVOR 2025, stand for?"),
         {{QStringLiteral("Voluntary Organisation for Research and Quality"), true},
          {QStringLiteral("Virtual Office of Regional Quests"), false},
          {QStringLiteral("Visitors' Organisation for Resorts and Quays"), false},
          {QStringLiteral("Vision, Outreach, Reform and Quotas"), false}}},
        {QStringLiteral("From which world region does TALVOR 2025 draw its participants?"),
         {{QStringLiteral("Scandinavia"), false},
          {QStringLiteral("Southeast Asia"), false},
          {QStringLiteral("The Mediterranean"), true},
          {QStringLiteral("Central America"), false}}},
        {QStringLiteral("TALVOR 2025 aims to foster professional growth and build connections through:"),
         {{QStringLiteral("Online webinars only"), false},
          {QStringLiteral("Technical workshops, keynote sessions, industrial tours, and cultural activities"),
           true},
          {QStringLiteral("Networking lunches exclusively"), false},
          {QStringLiteral("Poster sessions only"), false}}},
        {QStringLiteral("In which city is TALVOR 2025 taking place?"),
         {{QStringLiteral("Sousse"), false},
          {QStringLiteral("Monastir"), false},
          {QStringLiteral("Gammarth, Tunis"), true},
          {QStringLiteral("Sfax"), false}}},
        {QStringLiteral("TALVOR 2025 embraces the rich heritage of which country's folklore?"),
         {{QStringLiteral("Moroccan"), false},
          {QStringLiteral("Egyptian"), false},
          {QStringLiteral("Tunisian"), true},
          {QStringLiteral("Algerian"), false}}},
        {QStringLiteral("The core dates for TALVOR 2025 are:"),
         {{QStringLiteral("August 20-22, 2025"), false},
          {QStringLiteral("August 27-29, 2025"), true},
          {QStringLiteral("September 1-3, 2025"), false},
          {QStringLiteral("July 15-17, 2025"), false}}},
    };
    return list;
}

QString GameScreenState::questionText() const {
    return questions().at(m_questionIndex).text;
}

QString GameScreenState::resultLine() const {
    return QStringLiteral("You scored %1 out of %2").arg(m_correctAnswers).arg(questions().size());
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
    m_feedback.clear();
    m_lastAnswerCorrect.reset();
    _updateCurrentQuestion();
}

void GameScreenState::_updateCurrentQuestion() {
    m_shown = questions().at(m_questionIndex).answers;
    Random::shuffle(m_shown);
    QList<QVariantMap> rows;
    for (const Answer &answer : std::as_const(m_shown))
        rows.append(
            {{QStringLiteral("answerText"), answer.text}, {QStringLiteral("isCorrect"), answer.isCorrect}});
    m_answers.setRecords(rows);
    emit changed();
    _checkIfLevelCompleted(questionText());
}

void GameScreenState::_checkAnswer(int shownIndex) {
    if (m_answered || !m_gameStarted || m_gameOver || shownIndex < 0 || shownIndex >= m_shown.size())
        return;
    const Answer &answer = m_shown.at(shownIndex);
    m_answered = true;
    m_lastAnswerCorrect = answer.isCorrect;
    if (!answer.isCorrect) {
        m_feedback = QStringLiteral("Incorrect!");
    } else {
        ++m_correctAnswers;
        if (payForLevel(questionText())) {
            m_runScore += pointsPerLevel;
            m_feedback = QStringLiteral("Correct! +10 points");
        } else {
            m_feedback = QStringLiteral("Correct! (Practice)");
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
        m_feedback.clear();
        m_lastAnswerCorrect.reset();
        _updateCurrentQuestion();
        return;
    }
    m_gameOver = true;
    emit changed();
}
