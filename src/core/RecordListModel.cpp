#include "RecordListModel.h"

#include <QSet>

namespace {
constexpr int recordRole = Qt::UserRole;
constexpr int firstKeyRole = Qt::UserRole + 1;
} // namespace

RecordListModel::RecordListModel(QStringList roles, QString keyRole, QObject *parent)
    : QAbstractListModel(parent)
    , m_roles(std::move(roles))
    , m_keyRole(std::move(keyRole)) {}

int RecordListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(m_records.size());
}

QVariant RecordListModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QVariantMap &record = m_records.at(index.row());
    if (role == recordRole)
        return record;
    const int key = role - firstKeyRole;
    if (key >= 0 && key < m_roles.size())
        return record.value(m_roles.at(key));
    return {};
}

QHash<int, QByteArray> RecordListModel::roleNames() const {
    QHash<int, QByteArray> names{{recordRole, QByteArrayLiteral("record")}};
    for (qsizetype i = 0; i < m_roles.size(); ++i)
        names.insert(firstKeyRole + int(i), m_roles.at(i).toUtf8());
    return names;
}

QVariantMap RecordListModel::get(int row) const {
    return row >= 0 && row < m_records.size() ? m_records.at(row) : QVariantMap();
}

void RecordListModel::adoptRoles(const QList<QVariantMap> &records) {
    // Views read the role names once, so they are settled by the first rows and kept.
    if (!m_roles.isEmpty() || records.isEmpty())
        return;
    QStringList keys;
    for (const QVariantMap &record : records)
        for (auto it = record.keyBegin(); it != record.keyEnd(); ++it)
            if (!keys.contains(*it) && *it != QLatin1String("record"))
                keys.append(*it);
    beginResetModel();
    m_roles = keys;
    endResetModel();
}

void RecordListModel::setRecords(const QList<QVariantMap> &records) {
    const int before = count();
    adoptRoles(records);
    if (m_records.isEmpty() && !records.isEmpty()) {
        // A list filled from nothing comes in one insertion, not one per row.
        beginInsertRows({}, 0, int(records.size()) - 1);
        m_records = records;
        endInsertRows();
    } else if (!m_keyRole.isEmpty() && uniqueKeys(m_records) && uniqueKeys(records))
        updateByKey(records);
    else
        updateByPosition(records);
    if (count() != before)
        emit countChanged();
}

bool RecordListModel::uniqueKeys(const QList<QVariantMap> &records) const {
    QSet<QString> seen;
    for (const QVariantMap &record : records) {
        const QVariant key = record.value(m_keyRole);
        if (!key.isValid())
            return false;
        const QString text = key.toString();
        if (seen.contains(text))
            return false;
        seen.insert(text);
    }
    return true;
}

void RecordListModel::changeRow(int row, const QVariantMap &record) {
    if (m_records.at(row) == record)
        return;
    m_records[row] = record;
    emit dataChanged(index(row), index(row));
}

// Rows that went away are removed, rows that came are inserted, rows that moved are moved and rows
// whose texts changed are updated in place.
void RecordListModel::updateByKey(const QList<QVariantMap> &records) {
    QSet<QString> wanted;
    for (const QVariantMap &record : records)
        wanted.insert(record.value(m_keyRole).toString());
    for (int row = count() - 1; row >= 0; --row) {
        if (wanted.contains(m_records.at(row).value(m_keyRole).toString()))
            continue;
        int first = row;
        while (first > 0 && !wanted.contains(m_records.at(first - 1).value(m_keyRole).toString()))
            --first;
        beginRemoveRows({}, first, row);
        m_records.remove(first, row - first + 1);
        endRemoveRows();
        row = first;
    }
    for (int row = 0; row < records.size(); ++row) {
        const QString key = records.at(row).value(m_keyRole).toString();
        int from = row;
        while (from < count() && m_records.at(from).value(m_keyRole).toString() != key)
            ++from;
        if (from == count()) {
            beginInsertRows({}, row, row);
            m_records.insert(row, records.at(row));
            endInsertRows();
            continue;
        }
        if (from != row) {
            beginMoveRows({}, from, from, {}, row);
            m_records.move(from, row);
            endMoveRows();
        }
        changeRow(row, records.at(row));
    }
}

// The rows both lists begin and end with stay; of the rows between, as many as both have are
// updated in place and the rest inserted or removed.
void RecordListModel::updateByPosition(const QList<QVariantMap> &records) {
    const int oldCount = count();
    const int newCount = int(records.size());
    int prefix = 0;
    while (prefix < oldCount && prefix < newCount && m_records.at(prefix) == records.at(prefix))
        ++prefix;
    int suffix = 0;
    while (suffix < oldCount - prefix && suffix < newCount - prefix &&
           m_records.at(oldCount - 1 - suffix) == records.at(newCount - 1 - suffix))
        ++suffix;
    const int oldMiddle = oldCount - prefix - suffix;
    const int newMiddle = newCount - prefix - suffix;
    const int shared = std::min(oldMiddle, newMiddle);
    for (int i = 0; i < shared; ++i)
        changeRow(prefix + i, records.at(prefix + i));
    if (newMiddle > oldMiddle) {
        const int at = prefix + shared;
        beginInsertRows({}, at, at + newMiddle - oldMiddle - 1);
        for (int i = shared; i < newMiddle; ++i)
            m_records.insert(prefix + i, records.at(prefix + i));
        endInsertRows();
    } else if (oldMiddle > newMiddle) {
        const int at = prefix + shared;
        beginRemoveRows({}, at, at + oldMiddle - newMiddle - 1);
        m_records.remove(at, oldMiddle - newMiddle);
        endRemoveRows();
    }
}
