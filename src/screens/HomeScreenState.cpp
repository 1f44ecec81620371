#include "HomeScreenState.h"

#include "AppServices.h"
#include "Glyph.h"
#include "Navigation.h"
#include "UserProvider.h"

HomeScreenState::HomeScreenState(QObject *parent)
    : HomeScreenState(&AppServices::userProvider(), parent) {}

HomeScreenState::HomeScreenState(UserProvider *users, QObject *parent)
    : ScreenState(parent)
    , m_users(users) {
    if (m_users)
        connect(m_users, &UserProvider::changed, this, &HomeScreenState::rebuildTabs);
    rebuildTabs();
}

QList<HomeScreenState::Tab> HomeScreenState::tabsFor(const std::optional<QVariantMap> &record) {
    const QString screens = QStringLiteral("screens");
    QList<Tab> tabs{
        {QStringLiteral("Home"), Glyph::Home,
         Navigation::screen(QStringLiteral("widgets"), QStringLiteral("SchedulePage"))},
        {QStringLiteral("Map"), Glyph::Map, Navigation::screen(screens, QStringLiteral("TravelHomePage"))},
        {QStringLiteral("Contacts"), Glyph::Contacts,
         Navigation::screen(screens, QStringLiteral("ContactsScreen"))},
        {QStringLiteral("Settings"), Glyph::Settings,
         Navigation::screen(screens, QStringLiteral("ProfileScreen"))},
    };
    if (record && record->value(QStringLiteral("role")).toString() == QLatin1String("admin"))
        tabs.append({QStringLiteral("Inbox"), Glyph::Inbox,
                     Navigation::screen(screens, QStringLiteral("InboxScreen"))});
    return tabs;
}

QVariantList HomeScreenState::tabs() const {
    QVariantList list;
    for (const Tab &tab : m_tabs)
        list.append(QVariantMap{{QStringLiteral("label"), tab.label},
                                {QStringLiteral("glyph"), tab.glyph},
                                {QStringLiteral("page"), tab.page}});
    return list;
}

QUrl HomeScreenState::currentPage() const {
    return m_currentIndex >= 0 && m_currentIndex < m_tabs.size() ? m_tabs.at(m_currentIndex).page : QUrl();
}

void HomeScreenState::rebuildTabs() {
    m_tabs = tabsFor(m_users ? m_users->record() : std::nullopt);
    emit tabsChanged();
    // An organiser's record replaced by a participant's takes the Inbox away; never sit on a missing tab.
    if (m_currentIndex >= m_tabs.size())
        setCurrentIndex(0);
}

void HomeScreenState::setCurrentIndex(int index) {
    if (index == m_currentIndex)
        return;
    m_currentIndex = index;
    emit currentIndexChanged();
}

void HomeScreenState::_onTabTapped(int index) {
    if (index < 0 || index >= m_tabs.size())
        return;
    setCurrentIndex(index);
}

void HomeScreenState::_onPageSettled(int index) {
    if (index >= 0 && index < m_tabs.size())
        setCurrentIndex(index);
}
