#include "ProgrammeChanges.h"

#include "Bidi.h"
#include "Record.h"
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace Key = Record::Key;

namespace ProgrammeChanges {

namespace {

bool sameTime(const QString &a, const QString &b) {
    if (a == b)
        return true;
    const auto startA = CongressTime::readStart(a);
    const auto startB = CongressTime::readStart(b);
    if (startA && startB)
        return *startA == *startB && CongressTime::readEnd(a) == CongressTime::readEnd(b);
    return a.trimmed() == b.trimmed();
}

} // namespace

QString Change::text() const {
    if (kind == Kind::Moved)
        //: A programme change: "Moved: Opening Ceremony is now Day 2, 09:00".
        return QCoreApplication::translate("ProgrammeChanges", "Moved: %1 is now %2")
            .arg(Bidi::isolated(eventTitle(name)), CongressTime::describe(day, time));
    //: A programme change: "Cancelled: Opening Ceremony (Day 1, 09:00)".
    return QCoreApplication::translate("ProgrammeChanges", "Cancelled: %1 (%2)")
        .arg(Bidi::isolated(eventTitle(name)), CongressTime::describe(day, time));
}

Outcome check(const Programme &programme, const QStringList &favourites, const SeenSlots &seen) {
    // A programme without a single event is a worksheet being rewritten, not every starred event
    // cancelled: the stars and their slots wait for the next load.
    if (programme.size() == 0)
        return Outcome{{}, favourites, seen};
    Outcome outcome;
    for (const QString &id : favourites) {
        const QList<qsizetype> positions = programme.withId(id);
        const auto before = seen.constFind(id);
        if (positions.isEmpty()) {
            if (before != seen.cend())
                outcome.changes.append(
                    {Change::Kind::Cancelled, id, before->name, before->day, before->time});
            continue;
        }
        const ProgrammeEvent &event = programme.at(positions.first());
        outcome.favourites.append(id);
        outcome.seen.insert(id, {event.day, event.time, event.name});
        if (before != seen.cend() && (before->day != event.day || !sameTime(before->time, event.time)))
            outcome.changes.append({Change::Kind::Moved, id, event.name, event.day, event.time});
    }
    return outcome;
}

QString encode(const SeenSlots &seen) {
    QJsonObject object;
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        object.insert(it.key(), QJsonObject{{Key::day, it->day},
                                            {Key::time, it->time},
                                            {Key::name, it->name}});
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

SeenSlots decode(const QString &text) {
    SeenSlots seen;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        return seen;
    const QJsonObject object = document.object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        if (!it->isObject())
            continue;
        const QJsonObject slot = it->toObject();
        const QJsonValue day = slot.value(Key::day);
        const QJsonValue time = slot.value(Key::time);
        if (!day.isString() || !time.isString())
            continue;
        seen.insert(it.key(),
                    {day.toString(), time.toString(), slot.value(Key::name).toString()});
    }
    return seen;
}

} // namespace ProgrammeChanges
