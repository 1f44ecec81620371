#pragma once

#include "RecordListModel.h"
#include "ScreenState.h"

#include <QStringList>
#include <QVariantList>

// The tourism tab: the catalogue's two strips, the category chips (which filter the recommended
// strip) and the search field (which filters both strips by title, location and category).
class TravelHomePageState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList chips READ chips CONSTANT)
    Q_PROPERTY(QString selectedCategory READ selectedCategory WRITE setSelectedCategory NOTIFY selectionChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY selectionChanged)
    // The recommended destinations that pass the selected category (and the search).
    Q_PROPERTY(QVariantList filteredDestinations READ filteredDestinationList NOTIFY selectionChanged)
    // Cards: {key, title, location, image, category, iconName}.
    Q_PROPERTY(RecordListModel *recommended READ recommended CONSTANT)
    Q_PROPERTY(RecordListModel *topDestinations READ topDestinations CONSTANT)

public:
    explicit TravelHomePageState(QObject *parent = nullptr);

    QStringList chips() const;
    QString selectedCategory() const { return m_category; }
    void setSelectedCategory(const QString &category);
    QString searchText() const { return m_search; }
    void setSearchText(const QString &text);

    QList<QVariantMap> filteredDestinations() const;
    QList<QVariantMap> shownTopDestinations() const;
    QVariantList filteredDestinationList() const;
    RecordListModel *recommended() { return &m_recommended; }
    RecordListModel *topDestinations() { return &m_top; }

    // Opens the detail page of the destination of that title on top of the home.
    Q_INVOKABLE void _showDestinationDetail(const QString &title);

signals:
    void selectionChanged();

private:
    void refresh();

    QString m_category;
    QString m_search;
    RecordListModel m_recommended;
    RecordListModel m_top;
};
