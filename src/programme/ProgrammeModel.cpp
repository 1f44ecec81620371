#include "ProgrammeModel.h"

#include "Bidi.h"
#include "Clock.h"
#include "ICalendar.h"
#include "Logging.h"
#include "NotificationManager.h"
#include "PersonalState.h"
#include "Platform.h"
#include "Plural.h"
#include "ProcessState.h"
#include "ScheduleCache.h"
#include "Timings.h"

#include <QCryptographicHash>
#include <QFileInfo>
#include <QSaveFile>

PerDevice<QPointer<ProgrammeModel>> ProgrammeModel::_instance;

namespace {

const bool registered = ProcessState::add("programme model", &ProgrammeModel::resetForTesting);

// The stored favourites: ids in the order starred, without repeats or empty ids. A value of another
// type holds none (it is replaced by the next star).
QStringList readFavourites(const PreferencesStore &store, const QString &key) {
    const std::optional<QStringList> stored = store.getStringList(key);
    if (!stored) {
        if (store.contains(key))
            qCWarning(lcUi).noquote()
                << "The stored favourites are not a list of event ids; starting with none";
        return {};
    }
    QStringList ids;
    QSet<QString> seen;
    for (const QString &id : *stored) {
        if (id.isEmpty() || seen.contains(id))
            continue;
        seen.insert(id);
        ids.append(id);
    }
    return ids;
}

} // namespace

ProgrammeModel::ProgrammeModel(QObject *parent)
    : QObject(parent) {
    readStore();
    // Someone else signed in: their stars, marks and reminders replace the last person's.
    connect(PersonalState::changes(), &PersonalState::switched, this, &ProgrammeModel::switchUser);
    m_nowNextTimer.setSingleShot(true);
    connect(&m_nowNextTimer, &QTimer::timeout, this, &ProgrammeModel::updateNowNext);
    connect(&Clock::changes(), &ClockChanges::jumped, this, &ProgrammeModel::updateNowNext);
    updateNowNext();
}

ProgrammeModel &ProgrammeModel::instance() {
    if (!_instance)
        _instance = new ProgrammeModel(Device::owner());
    return *_instance;
}

void ProgrammeModel::resetForTesting() {
    delete _instance.current().data();
    _instance.reset();
}

void ProgrammeModel::switchUser() {
    readStore();
    if (m_hasProgramme) {
        // The same programme, measured against the new user's stars (what moved while they were away).
        QList<QVariantMap> records;
        records.reserve(m_programme.size());
        for (const ProgrammeEvent &event : m_programme.events())
            records.append({{QStringLiteral("id"), event.id},
                            {QStringLiteral("name"), event.name},
                            {QStringLiteral("description"), event.description},
                            {QStringLiteral("type"), event.type},
                            {QStringLiteral("day"), event.day},
                            {QStringLiteral("time"), event.time}});
        setEvents(records);
    } else {
        updateOverlaps();
    }
    planReminders();
    emit favouritesChanged();
    emit changedMarksChanged();
    emit reminderMinutesChanged();
}

void ProgrammeModel::readStore() {
    const PreferencesStore &store = Platform::instance().preferences();
    m_changed.clear();
    m_favourites = readFavourites(store, favouritesKey);
    m_favouriteSet = QSet<QString>(m_favourites.cbegin(), m_favourites.cend());
    m_seen = ProgrammeChanges::decode(store.getString(seenSlotsKey).value_or(QString()));
    const QStringList changed = store.getStringList(changedKey).value_or(QStringList());
    for (const QString &id : changed)
        if (m_favouriteSet.contains(id))
            m_changed.insert(id);
    m_reminderMinutes = ReminderPlan::minutesFrom(store.getInt(reminderMinutesKey));
}

void ProgrammeModel::start() {
    if (m_hasProgramme)
        return;
    const std::optional<QString> cached =
        Platform::instance().preferences().getString(ScheduleCache::key);
    if (!cached)
        return;
    const std::optional<QList<QVariantMap>> events = ScheduleCache::decode(*cached);
    if (!events) {
        qCDebug(lcUi) << "The cached schedule cannot be read; reminders wait for the first load";
        return;
    }
    setEvents(*events);
}

void ProgrammeModel::setEvents(const QList<QVariantMap> &events) {
    m_hasProgramme = true;
    m_programme = Programme(events);
    m_search = SearchIndex(m_programme, &m_search);

    const ProgrammeChanges::Outcome outcome = ProgrammeChanges::check(m_programme, m_favourites, m_seen);
    m_lastChanges = outcome.changes;
    const bool favouritesDropped = outcome.favourites != m_favourites;
    const bool seenChanged = outcome.seen != m_seen;
    m_favourites = outcome.favourites;
    m_favouriteSet = QSet<QString>(m_favourites.cbegin(), m_favourites.cend());
    m_seen = outcome.seen;
    const QSet<QString> changedBefore = m_changed;
    for (const ProgrammeChanges::Change &change : outcome.changes)
        if (change.kind == ProgrammeChanges::Change::Kind::Moved)
            m_changed.insert(change.id);
    m_changed.intersect(m_favouriteSet);
    if (favouritesDropped || seenChanged)
        storeFavourites();
    if (m_changed != changedBefore)
        storeChanged();
    for (const ProgrammeChanges::Change &change : outcome.changes)
        notify(change);

    updateOverlaps();
    planReminders();
    emit programmeChanged();
    if (favouritesDropped)
        emit favouritesChanged();
    if (m_changed != changedBefore)
        emit changedMarksChanged();
    updateNowNext();
}

void ProgrammeModel::notify(const ProgrammeChanges::Change &change) {
    // One notification per change: its number follows the event and where it went.
    const QString id = QStringLiteral("change:%1@%2|%3").arg(change.id, change.day, change.time);
    const quint32 number = NotificationManager::notificationNumber(id);
    const QString text = change.text();
    [](quint32 number, QString text) -> QCoro::Task<> {
        if (!co_await Platform::instance().notifications().show(number, tr("Programme change"),
                                                                text, QString()))
            qCDebug(lcNotifications).noquote() << "The device did not show:" << text;
    }(number, text);
}

// ---- favourites ----

ProgrammeModel::Starring ProgrammeModel::setFavourite(const QString &id, bool starred) {
    Starring result;
    result.starred = m_favouriteSet.contains(id);
    if (id.isEmpty() || result.starred == starred || (starred && !m_programme.contains(id)))
        return result;
    result.starred = starred;
    if (starred) {
        m_favourites.append(id);
        m_favouriteSet.insert(id);
        const ProgrammeEvent &event = m_programme.at(m_programme.withId(id).first());
        m_seen.insert(id, {event.day, event.time, event.name});
        for (const qsizetype position : m_programme.withId(id))
            for (const qsizetype other : m_programme.overlapsWith(position, m_favouriteSet))
                if (!result.overlaps.contains(other))
                    result.overlaps.append(other);
    } else {
        m_favourites.removeAll(id);
        m_favouriteSet.remove(id);
        m_seen.remove(id);
        if (m_changed.remove(id))
            storeChanged();
    }
    result.stored = storeFavourites();
    updateOverlaps();
    planReminders();
    emit favouritesChanged();
    return result;
}

QString ProgrammeModel::overlapMessage(const QList<qsizetype> &others) const {
    if (others.isEmpty())
        return {};
    auto name = [this](qsizetype position) { return Bidi::isolated(eventTitle(m_programme.at(position).name)); };
    if (others.size() == 1) {
        const ProgrammeEvent &event = m_programme.at(others.first());
        return tr("Overlaps with %1 (%2)").arg(name(others.first()), Bidi::isolated(event.time.trimmed()));
    }
    if (others.size() == 2)
        return tr("Overlaps with %1 and %2").arg(name(others[0]), name(others[1]));
    SourcePlurals::install();
    return tr("Overlaps with %1, %2 and %n more", nullptr, int(others.size() - 2)).arg(name(others[0]), name(others[1]));
}

bool ProgrammeModel::storeFavourites() {
    PreferencesStore &store = Platform::instance().preferences();
    if (store.setStringList(favouritesKey, m_favourites) &&
        store.setString(seenSlotsKey, ProgrammeChanges::encode(m_seen)))
        return true;
    qCWarning(lcUi) << "Could not store the favourites; they hold until the app closes";
    return false;
}

void ProgrammeModel::storeChanged() {
    const QStringList ids(m_changed.cbegin(), m_changed.cend());
    if (!Platform::instance().preferences().setStringList(changedKey, ids))
        qCWarning(lcUi) << "Could not store the changed marks";
}

void ProgrammeModel::updateOverlaps() {
    QSet<QString> ids;
    for (const qsizetype position : m_programme.overlapping(m_favouriteSet))
        ids.insert(m_programme.at(position).id);
    m_overlappingIds = ids;
}

// ---- changes, reminders, now and next ----

void ProgrammeModel::markSeen(const QString &id) {
    if (!m_changed.remove(id))
        return;
    storeChanged();
    emit changedMarksChanged();
}

bool ProgrammeModel::setReminderMinutes(int minutes) {
    if (!ReminderPlan::choices().contains(minutes))
        return false;
    const bool stored = Platform::instance().preferences().setInt(reminderMinutesKey, minutes);
    if (minutes != m_reminderMinutes) {
        m_reminderMinutes = minutes;
        planReminders();
        emit reminderMinutesChanged();
    }
    return stored;
}

void ProgrammeModel::planReminders() {
    m_reminders.setInputs(m_programme, m_favouriteSet, m_reminderMinutes);
}

void ProgrammeModel::updateNowNext() {
    const qint64 now = Clock::nowMSecsSinceEpoch();
    const NowNext answer = m_programme.nowNext(now);
    m_nowNextTimer.stop();
    if (answer.changesAtMs)
        m_nowNextTimer.start(std::chrono::milliseconds(
            std::clamp<qint64>(*answer.changesAtMs - now, 0, Timings::current().clockRecheck.count())));
    if (answer == m_nowNext)
        return;
    m_nowNext = answer;
    emit nowNextChanged();
}

// ---- calendar ----

QList<qsizetype> ProgrammeModel::exportSelection() const {
    QList<qsizetype> positions;
    for (int day = 0; day < 3; ++day)
        for (const qsizetype position : m_programme.dayOrder(day)) {
            const ProgrammeEvent &event = m_programme.at(position);
            if (event.interval && (m_favouriteSet.isEmpty() || m_favouriteSet.contains(event.id)))
                positions.append(position);
        }
    std::stable_sort(positions.begin(), positions.end(), [this](qsizetype a, qsizetype b) {
        return m_programme.at(a).interval->startMs < m_programme.at(b).interval->startMs;
    });
    return positions;
}

QByteArray ProgrammeModel::calendar(const QList<qsizetype> &positions) const {
    QList<ICalendar::Entry> entries;
    QSet<QString> uids;
    for (const qsizetype position : positions) {
        const ProgrammeEvent &event = m_programme.at(position);
        if (!event.interval)
            continue;
        // An event without an id is known by what it is; repeated ids get a number each.
        const QString base =
            event.id.isEmpty()
                ? ICalendar::uidFor(
                      QStringLiteral("untitled-") +
                      QString::fromLatin1(QCryptographicHash::hash(
                                              (event.day + u'\n' + event.time + u'\n' + event.name).toUtf8(),
                                              QCryptographicHash::Sha1)
                                              .toHex()
                                              .left(16)))
                : ICalendar::uidFor(event.id);
        QString uid = base;
        for (int n = 2; uids.contains(uid); ++n)
            uid = base + QStringLiteral("-%1").arg(n);
        uids.insert(uid);
        entries.append({uid, eventTitle(event.name), event.description, event.type, event.interval->startMs,
                        event.interval->endMs});
    }
    return ICalendar::write(entries, CongressTime::zone(), Clock::nowMSecsSinceEpoch(), venue);
}

Result<int> ProgrammeModel::exportCalendar(const QString &path) const {
    const QList<qsizetype> positions = exportSelection();
    if (positions.isEmpty())
        return Result<int>::failure(
            m_favourites.isEmpty()
                ? tr("No event of the programme has a time a calendar can take.")
                : tr("None of your starred events has a time a calendar can take."));
    return exportCalendar(path, positions);
}

Result<int> ProgrammeModel::exportCalendar(const QString &path, const QList<qsizetype> &positions) const {
    if (positions.isEmpty())
        return Result<int>::failure(tr("This event has no time a calendar can take."));
    const QByteArray data = calendar(positions);
    // QSaveFile writes beside the target and puts it in place only when every byte is written, so a
    // failure leaves neither a half-written calendar nor a changed old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Result<int>::failure(tr("Couldn't save the calendar to %1: %2")
                                        .arg(QFileInfo(path).fileName(), file.errorString()));
    if (file.write(data) != data.size() || !file.commit())
        return Result<int>::failure(tr("Couldn't save the calendar to %1: %2")
                                        .arg(QFileInfo(path).fileName(), file.errorString()));
    return int(positions.size());
}

QString ProgrammeModel::suggestedFileName() const {
    return m_favourites.isEmpty() ? QStringLiteral("TALVOR-2025-programme.ics")
                                  : QStringLiteral("TALVOR-2025-my-programme.ics");
}
