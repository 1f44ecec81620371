#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

// The last good load of the programme, kept in the preferences store: the schedule page writes it,
// and the page and the reminders read it back when the spreadsheet cannot be reached.
namespace ScheduleCache {
inline const QString key = QStringLiteral("cached_events");

// The cache's text as events; nothing when it is not a JSON array of objects.
std::optional<QList<QVariantMap>> decode(const QString &text);
QString encode(const QList<QVariantMap> &events);
} // namespace ScheduleCache
