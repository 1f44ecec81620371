#include "CulinaryChallengeScreenState.h"

#include "Random.h"

#include <algorithm>

CulinaryChallengeScreenState::CulinaryChallengeScreenState(QObject *parent)
    : LevelGameState(levelPrefix, parent)
    , m_offeredModel({QStringLiteral("name"), QStringLiteral("picked"), QStringLiteral("belongs")},
                     QStringLiteral("name")) {
    // The check button's label follows practice mode.
    connect(this, &LevelGameState::completedChanged, this, &CulinaryChallengeScreenState::changed);
    _loadCurrentDish();
}

const QList<CulinaryChallengeScreenState::Dish> &CulinaryChallengeScreenState::dishes() {
    static const QList<Dish> list{
        {QStringLiteral("Couscous"),
         QStringLiteral("Traditional North African dish made from steamed semolina"),
         {QStringLiteral("Semolina"), QStringLiteral("Vegetables"), QStringLiteral("Meat"),
          QStringLiteral("Spices")},
         QStringLiteral("qrc:/assets/couscous_2.png")},
        {QStringLiteral("Brik"),
         QStringLiteral("Crispy pastry with egg and tuna filling"),
         {QStringLiteral("Warka dough"), QStringLiteral("Egg"), QStringLiteral("Tuna"),
          QStringLiteral("Capers"), QStringLiteral("Parsley")},
         QStringLiteral("qrc:/assets/brik.png")},
        {QStringLiteral("Lablabi"),
         QStringLiteral("Chickpea soup with bread and spices"),
         {QStringLiteral("Chickpeas"), QStringLiteral("Garlic"), QStringLiteral("Cumin"),
          QStringLiteral("Bread"), QStringLiteral("Olive oil")},
         QStringLiteral("qrc:/assets/lablebi.png")},
    };
    return list;
}

const QStringList &CulinaryChallengeScreenState::decoys() {
    static const QStringList list{QStringLiteral("Chicken"), QStringLiteral("Rice"), QStringLiteral("Pasta"),
                                  QStringLiteral("Cheese"), QStringLiteral("Tomato Sauce")};
    return list;
}

QString CulinaryChallengeScreenState::checkLabel() const {
    return completed() ? QStringLiteral("Completed") : QStringLiteral("Check Answer");
}

QString CulinaryChallengeScreenState::selectedLine() const {
    return m_selected.isEmpty() ? QString()
                                : QStringLiteral("Selected: ") + m_selected.join(QStringLiteral(", "));
}

QString CulinaryChallengeScreenState::resultTitle() const {
    return m_correct ? QStringLiteral("Correct!") : QStringLiteral("Try Again!");
}

QString CulinaryChallengeScreenState::correctLine() const {
    return m_correct
               ? QString()
               : QStringLiteral("Correct ingredients: ") + dish().ingredients.join(QStringLiteral(", "));
}

QString CulinaryChallengeScreenState::messageLine() const {
    if (m_correct)
        return m_paidBefore ? QStringLiteral("Correct again \u2014 no new points for this dish.")
                            : QStringLiteral("You earned 10 points!");
    return m_paidBefore ? QStringLiteral("You have already completed this level.")
                        : QStringLiteral("Try again for practice.");
}

void CulinaryChallengeScreenState::_loadCurrentDish() {
    m_selected.clear();
    m_offered = dish().ingredients + decoys();
    Random::shuffle(m_offered);
    m_submitted = false;
    m_correct = false;
    updateOffered();
    emit changed();
    _checkIfLevelCompleted(dish().name);
}

void CulinaryChallengeScreenState::_toggleIngredient(const QString &ingredient) {
    if (!m_offered.contains(ingredient))
        return;
    if (m_selected.contains(ingredient))
        m_selected.removeAll(ingredient);
    else if (m_selected.size() < dish().ingredients.size())
        m_selected.append(ingredient);
    else
        return;
    updateOffered();
    emit changed();
}

void CulinaryChallengeScreenState::_submitAnswer() {
    if (m_submitted || m_selected.isEmpty())
        return;
    const QStringList &needed = dish().ingredients;
    m_correct = m_selected.size() == needed.size() &&
                std::all_of(m_selected.cbegin(), m_selected.cend(),
                            [&needed](const QString &name) { return needed.contains(name); });
    m_paidBefore = completed();
    if (m_correct && payForLevel(dish().name))
        m_runScore += pointsPerLevel;
    m_submitted = true;
    emit changed();
}

void CulinaryChallengeScreenState::_nextDish() {
    if (!m_submitted)
        return;
    m_submitted = false;
    m_dishIndex = int((m_dishIndex + 1) % dishes().size());
    _loadCurrentDish();
}

void CulinaryChallengeScreenState::updateOffered() {
    QList<QVariantMap> rows;
    for (const QString &name : std::as_const(m_offered))
        rows.append({{QStringLiteral("name"), name},
                     {QStringLiteral("picked"), m_selected.contains(name)},
                     {QStringLiteral("belongs"), dish().ingredients.contains(name)}});
    m_offeredModel.setRecords(rows);
}
