#include "InteractiveBookState.h"

#include "Navigation.h"

#include <algorithm>

InteractiveBookState::InteractiveBookState(QObject *parent)
    : QObject(parent)
    , m_chapters({QStringLiteral("name"), QStringLiteral("image"), QStringLiteral("description")}) {
    QList<QVariantMap> rows;
    for (const Chapter &chapter : chapterTable())
        rows.append({{QStringLiteral("name"), chapter.name},
                     {QStringLiteral("image"), chapter.image},
                     {QStringLiteral("description"), chapter.description}});
    m_chapters.setRecords(rows);
}

const QList<InteractiveBookState::Chapter> &InteractiveBookState::chapterTable() {
    static const QList<Chapter> table{
        {QStringLiteral(QT_TRANSLATE_NOOP("InteractiveBookState", "Gammarth - Coastal Wisdom")), QStringLiteral("qrc:/assets/medina.png"),
         QStringLiteral(QT_TRANSLATE_NOOP("InteractiveBookState", "Where the Mediterranean whispers ancient secrets to those who listen"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("InteractiveBookState", "A Culinary Journey")), QStringLiteral("qrc:/assets/couscous.png"),
         QStringLiteral(QT_TRANSLATE_NOOP("InteractiveBookState", "Embark on a flavorful quest to discover the rich tastes of Tunisia."))},
        {QStringLiteral(QT_TRANSLATE_NOOP("InteractiveBookState", "Carthage - Ancient Empire")), QStringLiteral("qrc:/assets/amphetheater_jam.png"),
         QStringLiteral(QT_TRANSLATE_NOOP("InteractiveBookState", "Uncover the lost knowledge of the mighty Carthaginian civilization"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("InteractiveBookState", "Oasis - Desert Bloom")), QStringLiteral("qrc:/assets/oasis.png"),
         QStringLiteral(QT_TRANSLATE_NOOP("InteractiveBookState", "Discover the vibrant life blooming in the heart of the desert."))},
    };
    return table;
}

ScreenId::Id InteractiveBookState::gameForPage(int page) {
    switch (page) {
    case 0:
        return ScreenId::GuessWord;
    case 1:
        return ScreenId::CulinaryChallengeScreen;
    case 2:
        return ScreenId::GameScreen;
    default:
        return ScreenId::WordScramble;
    }
}

void InteractiveBookState::_onPageSettled(int page) {
    const int bounded = std::clamp(page, 0, pageCount() - 1);
    if (bounded == m_currentPage)
        return;
    m_currentPage = bounded;
    emit currentPageChanged();
}

void InteractiveBookState::nextChapter() {
    _onPageSettled(m_currentPage + 1);
}

void InteractiveBookState::previousChapter() {
    _onPageSettled(m_currentPage - 1);
}

void InteractiveBookState::_startChallenge() {
    if (m_challengeOpen)
        return;
    m_challengeOpen = true;
    Navigation::instance()->push(gameForPage(m_currentPage));
}
