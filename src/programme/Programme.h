#pragma once

#include "CongressTime.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariantMap>

#include <optional>

// One event of the programme as the features on top of the schedule see it: its texts and, when its
// day and time can be read, its interval in congress time.
struct ProgrammeEvent {
    QString id;
    QString name;
    QString description;
    QString type;
    QString day;
    QString time;
    // 0 to 2 when the event is listed under a day chip, else -1.
    int dayIndex = -1;
    std::optional<CongressTime::Interval> interval;
};

// The name an event goes by in messages, notifications and calendars: "Untitled event" when it has none.
QString eventTitle(const QString &name);

// What runs at a moment of the congress and what comes next (positions in the programme).
struct NowNext {
    QList<qsizetype> now;
    // Every event that starts at the next start after the moment.
    QList<qsizetype> next;
    // When this answer changes next (an event starts or ends, the congress begins or ends); nothing
    // once the congress is over.
    std::optional<qint64> changesAtMs;
    bool operator==(const NowNext &) const = default;
};

// The loaded events (in worksheet order) with their intervals, the order of each day, and the
// questions asked of them. Built once per load; cheap to copy.
class Programme {
public:
    Programme() = default;
    explicit Programme(const QList<QVariantMap> &records);

    qsizetype size() const { return m_events.size(); }
    const ProgrammeEvent &at(qsizetype position) const { return m_events.at(position); }
    const QList<ProgrammeEvent> &events() const { return m_events; }
    // Positions of the events with this id, in worksheet order (more than one when ids repeat).
    QList<qsizetype> withId(const QString &id) const { return m_byId.value(id); }
    bool contains(const QString &id) const { return m_byId.contains(id); }
    // The events of a day (0 to 2) in the order the schedule lists them: by start time, events that
    // start together (or whose time cannot be read) in worksheet order around each other.
    const QList<qsizetype> &dayOrder(int dayIndex) const;

    // The events among those with an id in `ids` whose interval overlaps that of another of them
    // (events that share an id count as one).
    QSet<qsizetype> overlapping(const QSet<QString> &ids) const;
    // The events with an id in `ids` whose interval overlaps that of the event at `position`, in
    // time order; never the event itself nor one that shares its id.
    QList<qsizetype> overlapsWith(qsizetype position, const QSet<QString> &ids) const;
    // During the congress: the events running at `nowMs` and the next ones; outside it, nothing.
    NowNext nowNext(qint64 nowMs) const;

private:
    QList<ProgrammeEvent> m_events;
    QHash<QString, QList<qsizetype>> m_byId;
    QList<qsizetype> m_days[3];
    // Events with an interval, by start.
    QList<qsizetype> m_byStart;
};
