#pragma once

#include <QString>
#include <QVariantMap>

// Records are maps (a worksheet row, a cached event, a list's row): these are the keys the app's
// records share, named once for the code that fills and reads them. A list's roles are its rows'
// keys (RecordListModel), so a view reads them under the same names (`model.name`, `required
// property string name`).
namespace Record {

// The text under `key`; empty when the record has none.
inline QString text(const QVariantMap &record, const QString &key) {
    return record.value(key).toString();
}

namespace Key {
// Every record: its identifier (a worksheet record's "id" column).
inline const QString id = QStringLiteral("id");
// Events of the programme ("schedule" worksheet, the schedule cache).
inline const QString name = QStringLiteral("name");
inline const QString description = QStringLiteral("description");
inline const QString type = QStringLiteral("type");
inline const QString time = QStringLiteral("time");
inline const QString day = QStringLiteral("day");
// Guide items ("guide").
inline const QString category = QStringLiteral("category");
inline const QString title = QStringLiteral("title");
// Complaints, feedback and notifications ("complaints", "feedback", "notifications").
inline const QString message = QStringLiteral("message");
inline const QString timestamp = QStringLiteral("timestamp");
inline const QString status = QStringLiteral("status");
// Players of the leaderboard ("game").
inline const QString username = QStringLiteral("username");
inline const QString score = QStringLiteral("score");
inline const QString dateOfUpdate = QStringLiteral("date_of_update");
} // namespace Key

} // namespace Record
