#pragma once

#include "ScreenState.h"

#include <QPointer>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

class UserProvider;

// The home: the bottom bar's tabs (built from the current user record, rebuilt whenever it changes)
// and the index of the page on screen. Only that page exists; the view builds it from `currentPage`.
class HomeScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList tabs READ tabs NOTIFY tabsChanged)
    Q_PROPERTY(int tabCount READ tabCount NOTIFY tabsChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QUrl currentPage READ currentPage NOTIFY currentIndexChanged)

public:
    struct Tab {
        QString label;
        int glyph;
        QUrl page;
    };

    explicit HomeScreenState(QObject *parent = nullptr);
    // Reads `users` instead of the root's provider (tests).
    explicit HomeScreenState(UserProvider *users, QObject *parent = nullptr);

    // The four tabs everybody has, plus "Inbox" when the record's role is exactly "admin".
    static QList<Tab> tabsFor(const std::optional<QVariantMap> &record);

    QVariantList tabs() const;
    int tabCount() const { return int(m_tabs.size()); }
    int currentIndex() const { return m_currentIndex; }
    QUrl currentPage() const;

    Q_INVOKABLE void _onTabTapped(int index);
    // The pager settled on `index`: the bar follows, so the two never drift apart.
    Q_INVOKABLE void _onPageSettled(int index);

signals:
    void tabsChanged();
    void currentIndexChanged();

private:
    void rebuildTabs();
    void setCurrentIndex(int index);

    QPointer<UserProvider> m_users;
    QList<Tab> m_tabs;
    int m_currentIndex = 0;
};
