#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The list model of every list screen: rows are row maps (key -> value), each key a role of its
// own, plus the role "record" holding the whole map. A screen's state owns one per list and hands
// it the rows to show; `setRecords` changes only the rows that changed, so a reload keeps the
// delegates (and their animations, focus and scroll position) of the rows that stayed.
class RecordListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen's state owns its lists")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    // `roles` are the keys the delegates read; without them the keys of the first rows set become
    // the roles. Rows are matched across updates by `keyRole` when it is given and its values are
    // unique, else by position.
    explicit RecordListModel(QStringList roles = {}, QString keyRole = {}, QObject *parent = nullptr);

    void setRecords(const QList<QVariantMap> &records);
    const QList<QVariantMap> &records() const { return m_records; }
    int count() const { return int(m_records.size()); }
    Q_INVOKABLE QVariantMap get(int row) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    void adoptRoles(const QList<QVariantMap> &records);
    bool uniqueKeys(const QList<QVariantMap> &records) const;
    void updateByKey(const QList<QVariantMap> &records);
    void updateByPosition(const QList<QVariantMap> &records);
    void changeRow(int row, const QVariantMap &record);

    QStringList m_roles;
    QString m_keyRole;
    QList<QVariantMap> m_records;
};
