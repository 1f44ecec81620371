#include "TravelHomePageState.h"

#include "Destinations.h"
#include "Navigation.h"

namespace {
QList<QVariantMap> cards(const QList<QVariantMap> &destinations) {
    QList<QVariantMap> out;
    for (const QVariantMap &d : destinations) {
        const QString category = d.value(QStringLiteral("category")).toString();
        out.append({{QStringLiteral("key"), d.value(QStringLiteral("title"))},
                    {QStringLiteral("title"), d.value(QStringLiteral("title"))},
                    {QStringLiteral("location"), d.value(QStringLiteral("location"))},
                    {QStringLiteral("image"), d.value(QStringLiteral("image"))},
                    {QStringLiteral("category"), category},
                    {QStringLiteral("iconName"), Destinations::iconFor(category)}});
    }
    return out;
}

const QStringList cardRoles{QStringLiteral("key"),   QStringLiteral("title"),    QStringLiteral("location"),
                            QStringLiteral("image"), QStringLiteral("category"), QStringLiteral("iconName")};
} // namespace

TravelHomePageState::TravelHomePageState(QObject *parent)
    : ScreenState(parent)
    , m_category(Destinations::showAll)
    , m_recommended(cardRoles, QStringLiteral("key"))
    , m_top(cardRoles, QStringLiteral("key")) {
    refresh();
    // Nothing to load: the catalogue is part of the app.
    setReady();
}

QStringList TravelHomePageState::chips() const {
    return Destinations::categoryChips();
}

void TravelHomePageState::setSelectedCategory(const QString &category) {
    if (category == m_category)
        return;
    m_category = category;
    refresh();
}

void TravelHomePageState::setSearchText(const QString &text) {
    if (text == m_search)
        return;
    m_search = text;
    refresh();
}

QList<QVariantMap> TravelHomePageState::filteredDestinations() const {
    return Destinations::filteredBySearch(Destinations::filteredByCategory(Destinations::recommended(), m_category),
                                          m_search);
}

QList<QVariantMap> TravelHomePageState::shownTopDestinations() const {
    return Destinations::filteredBySearch(Destinations::top(), m_search);
}

QVariantList TravelHomePageState::filteredDestinationList() const {
    QVariantList out;
    for (const QVariantMap &d : filteredDestinations())
        out.append(d);
    return out;
}

void TravelHomePageState::refresh() {
    m_recommended.setRecords(cards(filteredDestinations()));
    m_top.setRecords(cards(shownTopDestinations()));
    emit selectionChanged();
}

void TravelHomePageState::_showDestinationDetail(const QString &title) {
    for (const QList<QVariantMap> *list : {&Destinations::recommended(), &Destinations::top()})
        for (const QVariantMap &d : *list)
            if (d.value(QStringLiteral("title")).toString() == title) {
                Navigation::instance()->push(ScreenId::DestinationDetailPage, {{QStringLiteral("destination"), d}});
                return;
            }
}
