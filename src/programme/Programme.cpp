#include "Programme.h"

#include "Record.h"
#include "StableMergeSort.h"

#include <QCoreApplication>
#include <algorithm>
#include <queue>

using Record::text;
namespace Key = Record::Key;

namespace {

// -1, 0 or 1 as the start of `a` is before, with or after that of `b`; a start that cannot be read
// goes with every other.
int compareStarts(const std::optional<CongressTime::ClockTime> &a,
                  const std::optional<CongressTime::ClockTime> &b) {
    if (!a || !b)
        return 0;
    if (a->hour != b->hour)
        return a->hour < b->hour ? -1 : 1;
    return a->minute < b->minute ? -1 : (a->minute > b->minute ? 1 : 0);
}

} // namespace

QString eventTitle(const QString &name) {
    const QString trimmed = name.trimmed();
    return trimmed.isEmpty() ? QCoreApplication::translate("Programme", "Untitled event") : trimmed;
}

Programme::Programme(const QList<QVariantMap> &records) {
    QList<CongressTime::Slot> timeSlots;
    m_events.reserve(records.size());
    timeSlots.reserve(records.size());
    for (const QVariantMap &record : records) {
        ProgrammeEvent event;
        event.id = text(record, Key::id);
        event.name = text(record, Key::name);
        event.description = text(record, Key::description);
        event.type = text(record, Key::type);
        event.day = text(record, Key::day);
        event.time = text(record, Key::time);
        event.dayIndex = CongressTime::dayIndex(event.day);
        timeSlots.append({event.day, event.time});
        m_events.append(event);
    }
    const QList<std::optional<CongressTime::Interval>> intervals = CongressTime::intervals(timeSlots);
    QList<std::optional<CongressTime::ClockTime>> starts(m_events.size());
    for (qsizetype i = 0; i < m_events.size(); ++i) {
        ProgrammeEvent &event = m_events[i];
        event.interval = intervals[i];
        starts[i] = CongressTime::readStart(event.time);
        if (!event.id.isEmpty())
            m_byId[event.id].append(i);
        if (event.dayIndex >= 0)
            m_days[event.dayIndex].append(i);
        if (event.interval)
            m_byStart.append(i);
    }
    for (QList<qsizetype> &day : m_days)
        stableMergeSort(day, [&](qsizetype a, qsizetype b) { return compareStarts(starts[a], starts[b]); });
    std::stable_sort(m_byStart.begin(), m_byStart.end(), [this](qsizetype a, qsizetype b) {
        return m_events[a].interval->startMs < m_events[b].interval->startMs;
    });
}

const QList<qsizetype> &Programme::dayOrder(int dayIndex) const {
    static const QList<qsizetype> none;
    return dayIndex >= 0 && dayIndex < 3 ? m_days[dayIndex] : none;
}

QSet<qsizetype> Programme::overlapping(const QSet<QString> &ids) const {
    // One sweep by start: the events still running when one starts overlap it. Events that share an
    // id are one favourite and never overlap each other. An event that overlaps nothing yet waits in
    // `unmarked` until a later one does; those waiting always share one id, so the sweep stays near
    // n log n however many overlap.
    QSet<qsizetype> found;
    auto endsLater = [this](qsizetype a, qsizetype b) {
        return m_events[a].interval->endMs > m_events[b].interval->endMs;
    };
    std::priority_queue<qsizetype, std::vector<qsizetype>, decltype(endsLater)> running(endsLater);
    QHash<QString, int> runningWithId;
    QList<qsizetype> unmarked;
    for (const qsizetype i : m_byStart) {
        const ProgrammeEvent &event = m_events[i];
        if (!ids.contains(event.id))
            continue;
        const qint64 start = event.interval->startMs;
        while (!running.empty() && m_events[running.top()].interval->endMs <= start) {
            --runningWithId[m_events[running.top()].id];
            running.pop();
        }
        unmarked.removeIf([&](qsizetype waiting) { return m_events[waiting].interval->endMs <= start; });
        if (qsizetype(running.size()) > runningWithId.value(event.id)) {
            found.insert(i);
            if (!unmarked.isEmpty() && m_events[unmarked.first()].id != event.id) {
                for (const qsizetype waiting : std::as_const(unmarked))
                    found.insert(waiting);
                unmarked.clear();
            }
        } else {
            unmarked.append(i);
        }
        running.push(i);
        ++runningWithId[event.id];
    }
    return found;
}

QList<qsizetype> Programme::overlapsWith(qsizetype position, const QSet<QString> &ids) const {
    QList<qsizetype> others;
    if (position < 0 || position >= m_events.size() || !m_events[position].interval)
        return others;
    const CongressTime::Interval &interval = *m_events[position].interval;
    for (const qsizetype i : m_byStart)
        if (m_events[i].id != m_events[position].id && ids.contains(m_events[i].id) &&
            m_events[i].interval->overlaps(interval))
            others.append(i);
    return others;
}

NowNext Programme::nowNext(qint64 nowMs) const {
    NowNext answer;
    const qint64 begins = CongressTime::beginsMs();
    const qint64 ends = CongressTime::endsMs();
    if (nowMs < begins) {
        answer.changesAtMs = begins;
        return answer;
    }
    if (nowMs >= ends)
        return answer;
    qint64 changes = ends;
    for (const qsizetype i : m_byStart) {
        const CongressTime::Interval &interval = *m_events[i].interval;
        if (interval.contains(nowMs)) {
            answer.now.append(i);
            changes = std::min(changes, interval.endMs);
        } else if (interval.startMs > nowMs) {
            if (!answer.next.isEmpty() && interval.startMs > m_events[answer.next.first()].interval->startMs)
                break;
            answer.next.append(i);
            changes = std::min(changes, interval.startMs);
        }
    }
    answer.changesAtMs = changes;
    return answer;
}
