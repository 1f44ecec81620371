#pragma once

#include "Programme.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// What a load of the schedule tells about the starred events: which moved to another day or time and
// which are gone, measured against the day, time and name they had when last seen.
namespace ProgrammeChanges {

struct Seen {
    QString day;
    QString time;
    QString name;
    bool operator==(const Seen &) const = default;
};
using SeenSlots = QHash<QString, Seen>;

struct Change {
    enum class Kind { Moved, Cancelled };
    Kind kind = Kind::Moved;
    QString id;
    QString name;
    // Where the event is now (moved) or was (cancelled).
    QString day;
    QString time;
    bool operator==(const Change &) const = default;
    // "Moved: Opening Ceremony is now Day 1, 10:00 - 11:00", "Cancelled: Opening Ceremony (Day 1, 09:00 -
    // 10:00)".
    QString text() const;
};

struct Outcome {
    QList<Change> changes;
    // The favourites that still exist, in their order.
    QStringList favourites;
    // Day, time and name of each of them as this load has them.
    SeenSlots seen;
};

// Compares the starred events with the programme. A favourite never seen before is only recorded; a
// rename alone is no change; '09:00-10:00' and '09:00 - 10:00' are the same time. Events that share
// an id are judged by the first of them. An empty programme changes nothing.
Outcome check(const Programme &programme, const QStringList &favourites, const SeenSlots &seen);

// The last-seen slots as stored: a JSON object from id to {"day", "time", "name"}. Anything else
// reads as nothing seen.
QString encode(const SeenSlots &seen);
SeenSlots decode(const QString &text);

} // namespace ProgrammeChanges
