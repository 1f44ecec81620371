#include "CulinaryChallengeScreenState.h"

#include "Language.h"
#include "Random.h"

#include <algorithm>

CulinaryChallengeScreenState::CulinaryChallengeScreenState(QObject *parent)
    : LevelGameState(levelPrefix, parent)
    , m_offeredModel({QStringLiteral("name"), QStringLiteral("label"), QStringLiteral("picked"), QStringLiteral("belongs")},
                     QStringLiteral("name")) {
    // The check button's label follows practice mode.
    connect(this, &LevelGameState::completedChanged, this, &CulinaryChallengeScreenState::changed);
    // A new language rewrites the dish and the tiles in place.
    connect(&Language::instance(), &Language::changed, this, [this] {
        updateOffered();
        emit changed();
    });
    _loadCurrentDish();
}

const QList<CulinaryChallengeScreenState::Dish> &CulinaryChallengeScreenState::dishes() {
    static const QList<Dish> list{
        {QStringLiteral(QT_TRANSLATE_NOOP("CulinaryChallengeScreenState", "Couscous")),
         QStringLiteral(QT_TRANSLATE_NOOP("CulinaryChallengeScreenState", "Traditional North African dish made from steamed semolina")),
         {QStringLiteral(QT_TRANSLATE_NOOP("CulinaryChallengeScreenState", "Semolina")), QStringLiteral(QT_TRANSLATE_NOOP("CulinaryChallengeScreenState", "Vegetables")), QStringLiteral(QT_TRANSLATE_NOOP("CulinaryChallengeScreenState", "Meat")),
          QStringLiteral(QT_TRANSLATE_NOOP("CulinaryChallengeScreenState", "Spices"))},
         QStringLiteral("qrc:/assets/couscous_2.png")},
        {QStringLiteral(QT_TRANSLATE_NOOP("CulinaryChallengeScreenState", "Brik")),
         QStringLiteral(QT_TRANSLATE_NOOP("CulinaryChallengeScreenState", "Crispy pastry with egg and tuna filling")),
         {QStringLiteral(QT_TRANSLATE_NOOP("CulinaryChallengeScreenState", "Warka dough")), QStringLiteral(QT_TRANSLATE_NOOP("CulinaryChallengeScreenState", "Egg")), QStringLiteral(QT_TRANSLATE_NOOP("CulinaryChallengeScreenState", "Tuna")),
          QStringLiteral(QT_TRANSLATE_NOOP("CulinaryChallengeScreenState", "Capers")), QStringLiteral(QT_TRANSLATE_NOOP("CulinaryChallengeScreenState", "Parsley"))},
         QStringLiteral("qrc:/assets/brik.png")},
        {QStringLiteral(QT_TRANSLATE_NOOP("CulinaryChallengeScreenState", "Lablabi")),
         QStringLiteral(QT_TRANSLATE_NOOP("CulinaryChallengeScreenState", "Chickpea soup with bread and spices")),
         {QStringLiteral(QT_TRANSLATE_NOOP("CulinaryChallengeScreenState", "Chickpeas")), QStringLiteral(QT_TRANSLATE_NOOP("CulinaryChallengeScreenState", "Garlic")), QStringLiteral(QT_TRANSLATE_NOOP("CulinaryChallengeScreenState", "Cumin")),
          QStringLiteral(QT_TRANSLATE_NOOP("CulinaryChallengeScreenState", "Bread")), QStringLiteral(QT_TRANSLATE_NOOP("CulinaryChallengeScreenState", "Olive oil"))},
         QStringLiteral("qrc:/assets/lablebi.png")},
    };
    return list;
}

const QStringList &CulinaryChallengeScreenState::decoys() {
    static const QStringList list{QStringLiteral(QT_TRANSLATE_NOOP("CulinaryChallengeScreenState", "Chicken")), QStringLiteral(QT_TRANSLATE_NOOP("CulinaryChallengeScreenState", "Rice")), QStringLiteral(QT_TRANSLATE_NOOP("CulinaryChallengeScreenState", "Pasta")),
                                  QStringLiteral(QT_TRANSLATE_NOOP("CulinaryChallengeScreenState", "Cheese")), QStringLiteral(QT_TRANSLATE_NOOP("CulinaryChallengeScreenState", "Tomato Sauce"))};
    return list;
}

QString CulinaryChallengeScreenState::checkLabel() const {
    //: The check button of a dish that has paid its points.
    return completed() ? tr("Completed") : tr("Check Answer");
}

QString CulinaryChallengeScreenState::shown(const QString &text) {
    return tr(text.toUtf8().constData());
}

QStringList CulinaryChallengeScreenState::shownList(const QStringList &texts) {
    QStringList out;
    for (const QString &text : texts)
        out.append(shown(text));
    return out;
}

QString CulinaryChallengeScreenState::selectedLine() const {
    //: %1: the picked ingredients, separated by commas.
    return m_selected.isEmpty() ? QString() : tr("Selected: %1").arg(shownList(m_selected).join(tr(", ")));
}

QString CulinaryChallengeScreenState::resultTitle() const {
    return m_correct ? tr("Correct!") : tr("Try Again!");
}

QString CulinaryChallengeScreenState::correctLine() const {
    return m_correct ? QString()
                     : tr("Correct ingredients: %1").arg(shownList(dish().ingredients).join(tr(", ")));
}

QString CulinaryChallengeScreenState::messageLine() const {
    if (m_correct)
        return m_paidBefore ? tr("Correct again \u2014 no new points for this dish.") : tr("You earned 10 points!");
    return m_paidBefore ? tr("You have already completed this level.") : tr("Try again for practice.");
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
                     {QStringLiteral("label"), shown(name)},
                     {QStringLiteral("picked"), m_selected.contains(name)},
                     {QStringLiteral("belongs"), dish().ingredients.contains(name)}});
    m_offeredModel.setRecords(rows);
}
