#include "HomeScreenState.h"

#include "AppServices.h"
#include "Glyph.h"
#include "Language.h"
#include "ScreenId.h"
#include "UserProvider.h"

HomeScreenState::HomeScreenState(QObject *parent)
    : HomeScreenState(&AppServices::userProvider(), parent) {}

HomeScreenState::HomeScreenState(UserProvider *users, QObject *parent)
    : ScreenState(parent)
    , m_users(users)
    , m_tabModel({QStringLiteral("key"), QStringLiteral("label"), QStringLiteral("glyph"), QStringLiteral("page")},
                 QStringLiteral("key")) {
    connect(this, &ScreenState::shownChanged, this, [this] {
        if (!shown())
            pageLeaves();
    });
    if (m_users)
        connect(m_users, &UserProvider::changed, this, &HomeScreenState::rebuildTabs);
    // The labels are drawn in the language in force: a change relabels the bar in place.
    connect(&Language::instance(), &Language::changed, this, &HomeScreenState::rebuildTabs);
    rebuildTabs();
}

QList<HomeScreenState::Tab> HomeScreenState::tabsFor(const std::optional<QVariantMap> &record) {
    QList<Tab> tabs{
        {tr("Home", "bottom bar tab: the programme"), Glyph::Home, ScreenId::SchedulePage},
        {tr("Map", "bottom bar tab: the tourism catalogue"), Glyph::Map, ScreenId::TravelHomePage},
        {tr("Contacts", "bottom bar tab"), Glyph::Contacts, ScreenId::ContactsScreen},
        {tr("Settings", "bottom bar tab"), Glyph::Settings, ScreenId::ProfileScreen},
    };
    if (record && record->value(QStringLiteral("role")).toString() == QLatin1String("admin"))
        tabs.append({tr("Inbox", "bottom bar tab: organisers' feedback and complaints"), Glyph::Inbox, ScreenId::InboxScreen});
    return tabs;
}

QUrl HomeScreenState::currentPage() const {
    return m_currentIndex >= 0 && m_currentIndex < m_tabs.size()
               ? ScreenId::url(m_tabs.at(m_currentIndex).screen)
               : QUrl();
}

void HomeScreenState::rebuildTabs() {
    m_tabs = tabsFor(m_users ? m_users->record() : std::nullopt);
    QList<QVariantMap> rows;
    for (const Tab &tab : std::as_const(m_tabs))
        rows.append({{QStringLiteral("key"), ScreenId::url(tab.screen).toString()},
                     {QStringLiteral("label"), tab.label},
                     {QStringLiteral("glyph"), tab.glyph},
                     {QStringLiteral("page"), ScreenId::url(tab.screen)}});
    m_tabModel.setRecords(rows);
    emit tabsChanged();
    // An organiser's record replaced by a participant's takes the Inbox away; never sit on a missing tab.
    if (m_currentIndex >= m_tabs.size())
        setCurrentIndex(0);
}

void HomeScreenState::setCurrentIndex(int index) {
    if (index == m_currentIndex)
        return;
    pageLeaves();
    m_currentIndex = index;
    emit currentIndexChanged();
}

void HomeScreenState::pageLeaves() {
    if (ScreenState *page = m_page.data()) {
        m_page.clear();
        page->setShown(false);
    }
}

void HomeScreenState::_onTabTapped(int index) {
    if (index < 0 || index >= m_tabs.size())
        return;
    setCurrentIndex(index);
}

void HomeScreenState::_onPageSettled(int index, ScreenState *page) {
    if (index >= 0 && index < m_tabs.size())
        setCurrentIndex(index);
    m_page = page;
    // A page that settles while the home is already leaving leaves with it.
    if (!shown())
        pageLeaves();
}
