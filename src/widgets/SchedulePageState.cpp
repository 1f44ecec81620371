#include "SchedulePageState.h"

#include "AppServices.h"
#include "Clock.h"
#include "CongressTime.h"
#include "DisplayText.h"
#include "GoogleSheetApi.h"
#include "Language.h"
#include "Logging.h"
#include "Navigation.h"
#include "NotificationsProvider.h"
#include "Outbox.h"
#include "Overlay.h"
#include "Platform.h"
#include "PublishedCopy.h"
#include "ProgrammeModel.h"
#include "Record.h"
#include "ScheduleCache.h"
#include "StableMergeSort.h"
#include "UserProvider.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalBlocker>

#include <optional>

using Record::text;
namespace Key = Record::Key;

namespace {

constexpr int congressDayCount = 3;

int compareNumbers(qint64 a, qint64 b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}


} // namespace

SchedulePageState::SchedulePageState(QObject *parent)
    : SchedulePageState(&AppServices::userProvider(), parent) {}

SchedulePageState::SchedulePageState(UserProvider *users, QObject *parent)
    : ScreenState(parent)
    , m_users(users)
    , m_days({QStringLiteral("label"), QStringLiteral("date"), QStringLiteral("selected")},
             QStringLiteral("label"))
    , m_dayEvents(QStringList{Key::id, Key::name, Key::description,
                              Key::type, Key::time, Key::day,
                              QStringLiteral("icon"), QStringLiteral("deleting"), QStringLiteral("waiting")} +
                      MyProgramme::rowRoles(),
                  Key::id)
    , m_addEventForm(this) {
    connect(&m_myProgramme, &MyProgramme::rowsChanged, this, [this] { showDay(false); });
    connect(&m_myProgramme, &MyProgramme::dayRequested, this, &SchedulePageState::_selectDay);
    m_copy.setReadAgain([this] { loadEvents(true); });
    // Loading until the first load has an answer: the page opens on its spinner.
    setLoading();
    if (m_users)
        connect(m_users, &UserProvider::changed, this, &SchedulePageState::readRole);
    readRole();
    showDay(false);
    // The chips and a failure's words are this page's own: they follow the language at once (the
    // rows follow through My programme).
    connect(&Language::instance(), &Language::changed, this, [this] {
        if (loadStatus() == LoadStatus::Failed)
            setFailed(tr("We couldn't load the schedule right now."));
        emit congressDatesChanged();
    });
    // A change or deletion waiting in the outbox marks its card, which stays until it has gone; then
    // the schedule is read again.
    connect(&Outbox::instance(), &Outbox::changed, this, [this] {
        showDay(false);
    });
    // Once, shortly after: items that leave together bring one read, and a screen gone by then reads nothing.
    m_readAfterOutbox.setSingleShot(true);
    m_readAfterOutbox.setInterval(250);
    connect(&m_readAfterOutbox, &QTimer::timeout, this, [this] {
        if (loadStatus() == LoadStatus::Ready)
            loadEvents(true);
    });
    connect(&Outbox::instance(), &Outbox::settled, this, [this](const QString &kind) {
        if (m_waitingKinds.contains(kind))
            m_readAfterOutbox.start();
    });
}

QString SchedulePageState::congressDates() {
    return CongressTime::datesText(QLocale());
}

// ---- rules ----------------------------------------------------------------------------------

namespace {
// A time text read once: its start, or why it cannot be read. The reading is the one the
// participant's programme takes its intervals from, so the two never disagree.
struct ParsedTime {
    QString text;
    std::optional<CongressTime::ClockTime> start;
    QString failure;
};

ParsedTime parsedTime(const QString &text) {
    ParsedTime parsed{text, std::nullopt, QString()};
    parsed.start = CongressTime::readStart(text, &parsed.failure);
    return parsed;
}

int compareParsed(const ParsedTime &a, const ParsedTime &b) {
    if (!a.start || !b.start) {
        qCDebug(lcUi).noquote() << QStringLiteral("Error parsing time: %1 or %2 - %3")
                                       .arg(a.text, b.text, a.start ? b.failure : a.failure);
        return 0;
    }
    // No clock arithmetic: '25:99' is simply later than '14:00'.
    if (a.start->hour != b.start->hour)
        return compareNumbers(a.start->hour, b.start->hour);
    return compareNumbers(a.start->minute, b.start->minute);
}
} // namespace

int SchedulePageState::_compareTime(const QString &a, const QString &b) {
    return compareParsed(parsedTime(a), parsedTime(b));
}

QList<QVariantMap> SchedulePageState::eventsOfDay(const QList<QVariantMap> &events, int dayIndex) {
    const QString day = QString::number(dayIndex + 1);
    // Each time is read once; the sort then compares what was read, exactly as _compareTime would.
    QList<std::pair<ParsedTime, QVariantMap>> ofDay;
    for (const QVariantMap &event : events)
        if (text(event, Key::day) == day)
            ofDay.append({parsedTime(text(event, Key::time)), event});
    stableMergeSort(ofDay, [](const auto &a, const auto &b) { return compareParsed(a.first, b.first); });
    QList<QVariantMap> sorted;
    sorted.reserve(ofDay.size());
    for (const auto &entry : ofDay)
        sorted.append(entry.second);
    return sorted;
}

QString SchedulePageState::_getIconForType(const QVariant &type) {
    const QString kind = type.isNull() ? QStringLiteral("general") : type.toString();
    if (kind == QLatin1String("food"))
        return QStringLiteral("restaurant");
    if (kind == QLatin1String("transport"))
        return QStringLiteral("directions_bus");
    if (kind == QLatin1String("workshop"))
        return QStringLiteral("workspaces");
    if (kind == QLatin1String("ceremony"))
        return QStringLiteral("celebration");
    return QStringLiteral("event");
}

int SchedulePageState::countUnread(const QList<QVariantMap> &entries, qint64 lastSeen, qint64 lastSeenAtMs) {
    int count = 0;
    for (const QVariantMap &entry : entries) {
        if (entry.value(Key::id).toLongLong() > lastSeen) {
            ++count;
            continue;
        }
        const NotificationsProvider::SendAt at =
            NotificationsProvider::sendAt(entry.value(QStringLiteral("send_at")).toString());
        if (lastSeenAtMs >= 0 && at.kind == NotificationsProvider::SendAt::Kind::At && at.ms > lastSeenAtMs)
            ++count;
    }
    return count;
}

qint64 SchedulePageState::highestIdentifier(const QList<QVariantMap> &entries) {
    qint64 highest = 0;
    for (const QVariantMap &entry : entries)
        highest = std::max(highest, entry.value(Key::id).toLongLong());
    return highest;
}

// ---- days -----------------------------------------------------------------------------------

void SchedulePageState::_selectDay(int index) {
    if (index < 0 || index >= congressDayCount || index == m_selectedDay)
        return;
    m_selectedDay = index;
    emit selectedDayChanged();
    showDay(true);
}

void SchedulePageState::setEvents(const QList<QVariantMap> &events) {
    m_events = events;
    {
        // Stars, reminders and programme changes follow every load; the list is drawn once, below.
        const QSignalBlocker once(&m_myProgramme);
        ProgrammeModel::instance().setEvents(events);
    }
    emit eventsChanged();
    // The first list shown makes its entrance; a later reload keeps the cards that stayed.
    showDay(!m_listShown);
    m_listShown = true;
}

void SchedulePageState::showDay(bool newList) {
    QList<QVariantMap> chips;
    for (int i = 0; i < congressDayCount; ++i)
        //: A congress day's chip: "Day 1" above its date.
        chips.append({{QStringLiteral("label"), tr("Day %1").arg(i + 1)},
                      {QStringLiteral("date"), CongressTime::dayDateText(i, QLocale())},
                      {QStringLiteral("selected"), i == m_selectedDay}});
    m_days.setRecords(chips);

    const QSet<QString> waiting = Outbox::instance().waitingTargets(m_waitingKinds);
    QList<QVariantMap> rows;
    for (const QVariantMap &event : eventsOfDay(m_events, m_selectedDay)) {
        if (!m_myProgramme.shows(event))
            continue;
        QVariantMap row;
        for (const QString &key :
             {Key::id, Key::name, Key::description,
              Key::type, Key::time, Key::day})
            // The card is where an event's description is read: it is cut only past what a cell holds.
            row.insert(key, key == Key::id            ? text(event, key)
                            : key == Key::description ? DisplayText::whole(text(event, key))
                                                      : DisplayText::brief(text(event, key)));
        row.insert(QStringLiteral("icon"), _getIconForType(event.value(Key::type)));
        row.insert(QStringLiteral("deleting"), m_deleting.contains(text(event, Key::id)));
        row.insert(QStringLiteral("waiting"), waiting.contains(text(event, Key::id)));
        rows.append(m_myProgramme.decorate(row));
    }
    if (newList) {
        // Another day: the old cards go at once and the new ones make their entrance.
        m_dayEvents.setRecords({});
        ++m_listGeneration;
        emit listGenerationChanged();
    }
    m_dayEvents.setRecords(rows);
}

void SchedulePageState::readRole() {
    const bool admin = m_users && m_users->isAdmin();
    if (admin == m_isAdmin)
        return;
    m_isAdmin = admin;
    emit isAdminChanged();
}

// ---- loading --------------------------------------------------------------------------------

QCoro::Task<> SchedulePageState::loadEvents(bool quiet) {
    if (!shown())
        co_return;
    const int load = ++m_load;
    // A read in the background keeps what is shown until it has an answer.
    if (!quiet || loadStatus() != LoadStatus::Ready)
        setLoading();
    QPointer<SchedulePageState> self(this);
    // An answer slower than a moment: the programme read last is shown meanwhile.
    m_copy.loadStarted([this, load] {
        if (m_load != load || !loading())
            return;
        if (const std::optional<QList<QVariantMap>> cached = readCache()) {
            setEvents(*cached);
            setReady();
        }
    });
    GoogleSheetApi::Records events = GoogleSheetApi::Records::failure(QString());
    // A participant's programme comes from the schedule's published copy where one is configured:
    // nothing needs opening for it, and a whole congress opening the app at 09:00 costs the shared
    // read quota nothing (getEvents still opens the spreadsheet itself if the copy fails).
    Result<bool> opened(true);
    if (!PublishedCopy::preferred(QStringLiteral("schedule")))
        opened = co_await GoogleSheetApi::init();
    if (!stillShown(self))
        co_return;
    if (opened)
        events = co_await GoogleSheetApi::getEvents();
    else
        events = GoogleSheetApi::Records::failure(opened.error());
    if (!stillShown(self) || self->m_load != load)
        co_return;

    if (events) {
        m_copy.loadSucceeded();
        setEvents(*events);
        setReady();
        // Written after the list is shown: the store is never in the way of the programme. An
        // unchanged programme is not written again (each write rewrites the whole store).
        m_copy.storeEncoded(ScheduleCache::encode(*events));
        co_return;
    }
    qCDebug(lcUi).noquote() << QStringLiteral("Error loading events: ") + events.error();
    m_copy.loadFailed(events.error());
    const std::optional<QList<QVariantMap>> cached = readCache();
    if (cached) {
        setEvents(*cached);
        setReady();
        co_return;
    }
    setFailed(tr("We couldn't load the schedule right now."));
    if (!quiet)
        co_await _showErrorDialog();
}

std::optional<QList<QVariantMap>> SchedulePageState::readCache() const {
    // A cache this page did not write (not a JSON array of objects) is no cache at all.
    const std::optional<QString> cachedText = Platform::instance().preferences().getString(ScheduleCache::key);
    return cachedText ? ScheduleCache::decode(*cachedText) : std::optional<QList<QVariantMap>>();
}

QCoro::Task<> SchedulePageState::_showErrorDialog() {
    if (!shown())
        co_return;
    QPointer<SchedulePageState> self(this);
    const QString title = tr("Something Went Wrong");
    const QString text = tr(
        "We couldn't load the schedule right now.\nPlease check your connection and try again.");
    const QVariantMap options{{QStringLiteral("iconName"), QStringLiteral("sentiment_dissatisfied")},
                              {QStringLiteral("iconTone"), int(Overlay::Tone::Error)},
                              {QStringLiteral("rejectText"), tr("Close", "button")},
                              {QStringLiteral("acceptText"), tr("Try Again")},
                              {QStringLiteral("acceptIcon"), QStringLiteral("refresh")},
                              {QStringLiteral("acceptTone"), int(Overlay::Tone::Accent)},
                              {QStringLiteral("dismissable"), false}};
    const bool again = co_await Overlay::confirm(title, text, options);
    if (again && stillShown(self))
        self->loadEvents();
}

// ---- editing --------------------------------------------------------------------------------

void SchedulePageState::_showAddEventDialog() {
    if (m_isAdmin)
        m_addEventForm._open();
}

void SchedulePageState::_showEditEventDialog(const QString &id) {
    if (!m_isAdmin || id.isEmpty())
        return;
    for (const QVariantMap &event : std::as_const(m_events))
        if (text(event, QStringLiteral("id")) == id) {
            m_addEventForm.openFor(event);
            return;
        }
}

void SchedulePageState::_openEventPage(const QString &id) {
    if (id.isEmpty() || !ProgrammeModel::instance().programme().contains(id))
        return;
    m_myProgramme._openEvent(id);
    Navigation::instance()->push(ScreenId::EventPage, {{QStringLiteral("eventId"), id}});
}

QCoro::Task<> SchedulePageState::deleteEvent(QString id) {
    if (!m_isAdmin || m_deleting.contains(id))
        co_return;
    // Its deletion waits already: a second one would only say the same later.
    if (Outbox::instance().waitingTargets({Outbox::eventDelete}).contains(id)) {
        Overlay::instance()->showMessage(Outbox::keptText(), Overlay::Tone::Plain);
        co_return;
    }
    m_deleting.insert(id);
    showDay(false);
    QPointer<SchedulePageState> self(this);
    // What the card shows is what may be deleted: a row another organiser changed meanwhile is kept.
    QJsonObject snapshot{{QStringLiteral("id"), id}};
    QString name;
    for (const QVariantMap &event : m_events)
        if (text(event, QStringLiteral("id")) == id) {
            for (const QString &key : {QStringLiteral("name"), QStringLiteral("description"), QStringLiteral("type"),
                                       QStringLiteral("time"), QStringLiteral("day")})
                if (event.contains(key))
                    snapshot.insert(key, text(event, key));
            name = text(event, QStringLiteral("name"));
            break;
        }
    const Outbox::Delivery delivery = co_await Outbox::instance().submit(
        Outbox::eventDelete, tr("Delete event: %1").arg(name.left(60)), snapshot);
    if (!self)
        co_return;
    m_deleting.remove(id);
    if (!stillShown(self))
        co_return;
    if (delivery.outcome == Outbox::Outcome::Kept) {
        self->showDay(false);
        Overlay::instance()->showMessage(Outbox::keptText(), Overlay::Tone::Plain);
        co_return;
    }
    if (delivery.outcome == Outbox::Outcome::Changed) {
        co_await loadEvents();
        if (stillShown(self))
            Overlay::instance()->showMessage(
                tr("Not deleted: the event was changed by someone else meanwhile."),
                Overlay::Tone::Warning);
        co_return;
    }
    const bool deleted = delivery.outcome == Outbox::Outcome::Sent;
    // Whatever the result: the list then shows what the worksheet holds now.
    co_await loadEvents();
    if (!stillShown(self))
        co_return;
    self->showDay(false);
    if (!deleted)
        Overlay::instance()->showMessage(
            tr("Failed to delete event: "
               "it is no longer in the schedule, or the schedule could not be reached."),
            Overlay::Tone::Error);
}

// ---- header ---------------------------------------------------------------------------------

void SchedulePageState::setUnreadCount(int count) {
    if (count == m_unreadCount)
        return;
    m_unreadCount = count;
    emit unreadCountChanged();
}

void SchedulePageState::setBellBusy(bool busy) {
    if (busy == m_bellBusy)
        return;
    m_bellBusy = busy;
    emit bellBusyChanged();
}

QCoro::Task<> SchedulePageState::loadUnreadNotificationCount() {
    const qint64 lastSeen = Platform::instance().preferences().getInt(lastSeenKey).value_or(0);
    const qint64 lastSeenAt = lastSeenAtMs();
    QPointer<SchedulePageState> self(this);
    // Never fails: an unreachable worksheet reads as no notifications, and the badge as 0.
    const QList<QVariantMap> entries = co_await NotificationsProvider::fetchNotificationsWithIndex();
    if (stillShown(self))
        self->setUnreadCount(countUnread(entries, lastSeen, lastSeenAt));
}

qint64 SchedulePageState::lastSeenAtMs() {
    const std::optional<QString> stored = Platform::instance().preferences().getString(lastSeenAtKey);
    bool ok = false;
    const qint64 ms = stored ? stored->toLongLong(&ok) : -1;
    return ok ? ms : -1;
}

bool SchedulePageState::_markNotificationsAsSeen(qint64 identifier) {
    if (!Platform::instance().preferences().setInt(lastSeenKey, identifier))
        return false;
    Platform::instance().preferences().setString(lastSeenAtKey, QString::number(Clock::nowMSecsSinceEpoch()));
    if (shown())
        setUnreadCount(0);
    return true;
}

QCoro::Task<> SchedulePageState::bellTapped() {
    // One tap at a time: a second would open the notifications screen twice.
    if (m_bellBusy)
        co_return;
    setBellBusy(true);
    const QString role = m_users ? m_users->role() : QString();
    const bool hasRole = m_users && m_users->currentUser().contains(QStringLiteral("role"));
    QPointer<SchedulePageState> self(this);
    const QList<QVariantMap> entries = co_await NotificationsProvider::fetchNotificationsWithIndex();
    if (!self)
        co_return;
    setBellBusy(false);
    // The list read for the mark also gives the count: nothing is above the new mark.
    const qint64 mark = highestIdentifier(entries);
    if (!_markNotificationsAsSeen(mark)) {
        qCDebug(lcUi).noquote() << QStringLiteral("Error loading notifications: ") +
                                       QStringLiteral("the seen mark could not be stored");
        if (shown())
            Overlay::instance()->showMessage(
                tr("Unable to load notifications. Please try again later."),
                Overlay::Tone::Warning);
        co_return;
    }
    if (!shown())
        co_return;
    setUnreadCount(countUnread(entries, mark, lastSeenAtMs()));
    QVariantMap arguments;
    if (hasRole)
        arguments.insert(QStringLiteral("role"), role);
    Navigation::instance()->push(ScreenId::NotificationsWidget, arguments);
}

void SchedulePageState::_openGames() {
    Navigation::instance()->push(ScreenId::MainMenuScreen);
}

void SchedulePageState::_openGuide() {
    Navigation::instance()->push(ScreenId::TunisiaGuidePage);
}
