#pragma once

#include "RecordListModel.h"
#include "ScreenId.h"
#include "ScreenState.h"

#include <QPointer>
#include <QUrl>
#include <QVariantMap>

#include <optional>

class UserProvider;

// The home: the bottom bar's tabs (built from the current user record, rebuilt whenever it changes)
// and the index of the page on screen. Only that page exists; the view builds it from `currentPage`.
class HomeScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(RecordListModel *tabs READ tabs CONSTANT)
    Q_PROPERTY(int tabCount READ tabCount NOTIFY tabsChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QUrl currentPage READ currentPage NOTIFY currentIndexChanged)

public:
    struct Tab {
        QString label;
        int glyph;
        ScreenId::Id screen;
    };

    explicit HomeScreenState(QObject *parent = nullptr);
    // Reads `users` instead of the root's provider (tests).
    explicit HomeScreenState(UserProvider *users, QObject *parent = nullptr);

    // The four tabs everybody has, plus "Inbox" when the record's role is exactly "admin".
    static QList<Tab> tabsFor(const std::optional<QVariantMap> &record);

    // {label, glyph, page} per tab.
    RecordListModel *tabs() { return &m_tabModel; }
    int tabCount() const { return int(m_tabs.size()); }
    int currentIndex() const { return m_currentIndex; }
    QUrl currentPage() const;

    Q_INVOKABLE void _onTabTapped(int index);
    // The pager settled on `index` with that tab's page state (null for a page without one): the bar
    // follows, so the two never drift apart, and the page is told when it leaves (its tab left, or
    // the home itself left the stack).
    Q_INVOKABLE void _onPageSettled(int index, ScreenState *page = nullptr);
    ScreenState *currentPageState() const { return m_page; }

signals:
    void tabsChanged();
    void currentIndexChanged();

private:
    void rebuildTabs();
    void setCurrentIndex(int index);

    void pageLeaves();

    QPointer<UserProvider> m_users;
    QPointer<ScreenState> m_page;
    QList<Tab> m_tabs;
    RecordListModel m_tabModel;
    int m_currentIndex = 0;
};
