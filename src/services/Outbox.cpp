#include "Outbox.h"

#include "AppServices.h"
#include "Clock.h"
#include "Connectivity.h"
#include "Device.h"
#include "GoogleSheetApi.h"
#include "Logging.h"
#include "NotificationsProvider.h"
#include "Overlay.h"
#include "Platform.h"
#include "PersonalState.h"
#include "ProcessState.h"
#include "ScoreService.h"
#include "SheetValues.h"
#include "SheetsConnection.h"
#include "Timings.h"

#include <QCoroTimer>
#include <QJsonDocument>
#include <QPointer>
#include <QRandomGenerator>
#include <QTimeZone>

#include <memory>

namespace {
PerDevice<std::unique_ptr<Outbox>> slot;

const bool registered = ProcessState::add("outbox", [] { slot.reset(); });

const QStringList &kinds() {
    static const QStringList all{Outbox::feedback,     Outbox::complaint, Outbox::eventAdd, Outbox::eventDelete,
                                 Outbox::notification, Outbox::guideItem, Outbox::eventEdit, Outbox::rating,
                                 Outbox::score,        Outbox::notificationDelete, Outbox::guideEdit,
                                 Outbox::guideDelete,  Outbox::complaintStatus,    Outbox::complaintDelete,
                                 Outbox::feedbackDelete};
    return all;
}

QString text(const QJsonObject &record, const char *key) {
    const QJsonValue value = record.value(QLatin1String(key));
    return value.isDouble() ? QString::number(value.toDouble(), 'f', 0) : value.toString();
}

QJsonObject stored(const Outbox::Item &item) {
    return {{QStringLiteral("id"), item.id},           {QStringLiteral("kind"), item.kind},
            {QStringLiteral("author"), item.author},   {QStringLiteral("summary"), item.summary},
            {QStringLiteral("record"), item.record},   {QStringLiteral("created"), double(item.created)}};
}

std::optional<Outbox::Item> itemFrom(const QJsonValue &value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject object = value.toObject();
    Outbox::Item item;
    item.id = object.value(QStringLiteral("id")).toString();
    item.kind = object.value(QStringLiteral("kind")).toString();
    item.author = object.value(QStringLiteral("author")).toString();
    item.summary = object.value(QStringLiteral("summary")).toString().left(200);
    const QJsonValue record = object.value(QStringLiteral("record"));
    const double created = object.value(QStringLiteral("created")).toDouble();
    if (item.id.isEmpty() || !kinds().contains(item.kind) || !record.isObject() ||
        !object.value(QStringLiteral("author")).isString())
        return std::nullopt;
    item.record = record.toObject();
    item.created = created > 0 && created < 32503680000000.0 ? qint64(created) : 0;
    return item;
}

QCoro::Task<> wait(std::chrono::milliseconds duration) {
    const Device::Resumption resumption;
    co_await QCoro::sleepFor(duration);
    resumption.resume();
}
} // namespace

Outbox &Outbox::instance() {
    if (!slot) {
        slot = std::make_unique<Outbox>();
        // Items left by an earlier run go once the device is settled.
        if (!(**&slot).sendable().isEmpty())
            (**&slot).scheduleDrain(std::chrono::milliseconds(
            QRandomGenerator::global()->bounded(qint64(Timings::current().outboxJitter.count()) + 1)));
    }
    return **&slot;
}

Outbox::Outbox(QObject *parent)
    : QObject(parent)
    , m_device(Device::currentShared()) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        const Device::Scope scope(m_device.lock());
        drain();
    });
    load();
    connect(&Connectivity::instance(), &Connectivity::cameBack, this, [this] {
        if (sendable().isEmpty())
            return;
        // A hall of devices comes back at once: each starts at its own moment.
        m_failures = 0;
        scheduleDrain(std::chrono::milliseconds(
            QRandomGenerator::global()->bounded(qint64(Timings::current().outboxJitter.count()) + 1)));
    });
    connect(&AppServices::userProvider(), &UserProvider::changed, this, [this] {
        emit changed();
        if (!sendable().isEmpty())
            scheduleDrain(Timings::current().outboxGap);
    });
}

QString Outbox::currentAuthor() {
    return AppServices::userProvider().currentUser().value(QStringLiteral("username")).toString();
}

QString Outbox::keptText() {
    return tr("Saved on this device · it will be sent when you are back online");
}

GoogleSheetApi::Edit Outbox::editOf(Outcome outcome) {
    switch (outcome) {
    case Outcome::Sent:
        return GoogleSheetApi::Edit::Saved;
    case Outcome::Changed:
        return GoogleSheetApi::Edit::Changed;
    case Outcome::Gone:
        return GoogleSheetApi::Edit::Gone;
    default:
        return GoogleSheetApi::Edit::Failed;
    }
}

QList<Outbox::Item> Outbox::waiting(const QStringList &kinds) const {
    QList<Item> items = mine();
    items.removeIf([&kinds](const Item &item) { return !kinds.contains(item.kind); });
    return items;
}

QSet<QString> Outbox::waitingTargets(const QStringList &kinds) const {
    QSet<QString> targets;
    for (const Item &item : waiting(kinds)) {
        const QJsonValue seen = item.record.value(QStringLiteral("seen"));
        targets.insert(seen.isObject() ? text(seen.toObject(), "id") : text(item.record, "id"));
    }
    return targets;
}

QString Outbox::stillOfflineText() {
    return tr("Still offline · it will be sent when you are back online");
}

QCoro::Task<> Outbox::sendNow() {
    QPointer<Outbox> self(this);
    if (m_sending)
        co_return; // on its way already
    co_await drain();
    if (!self)
        co_return;
    if (!mine().isEmpty() && !Connectivity::instance().reachable())
        Overlay::instance()->showMessage(stillOfflineText(), Overlay::Tone::Plain);
}

QList<Outbox::Item> Outbox::mine() const {
    // Nobody signed in (a device's own writes, tests): the items written so.
    const QString author = currentAuthor();
    QList<Item> items;
    for (const Item &item : m_items)
        if (item.author == author)
            items.append(item);
    return items;
}

QList<Outbox::Item> Outbox::sendable() const {
    const QString author = currentAuthor();
    QList<Item> items;
    for (const Item &item : m_items)
        if (item.author == author || item.kind == score)
            items.append(item);
    return items;
}

int Outbox::countOf(const QStringList &kinds) const {
    int count = 0;
    for (const Item &item : mine())
        if (kinds.contains(item.kind))
            ++count;
    return count;
}

QVariantList Outbox::items() const {
    static const QTimeZone zone = [] {
        const QTimeZone tunis(QByteArrayLiteral("Africa/Tunis"));
        return tunis.isValid() ? tunis : QTimeZone(3600);
    }();
    QVariantList list;
    for (const Item &item : mine())
        list.append(QVariantMap{
            {QStringLiteral("id"), item.id},
            {QStringLiteral("kind"), item.kind},
            {QStringLiteral("summary"), item.summary},
            {QStringLiteral("created"),
             item.created > 0 ? QLocale().toString(QDateTime::fromMSecsSinceEpoch(item.created, zone), QStringLiteral("d MMM HH:mm"))
                              : QString()}});
    return list;
}

void Outbox::load() {
    m_items.clear();
    m_unreadable = {};
    PreferencesStore &preferences = Platform::instance().preferences();
    const std::optional<QString> text = preferences.getString(key);
    const QJsonValue raw = preferences.value(key);
    if (!text) {
        if (!raw.isUndefined())
            m_unreadable.append(raw); // another shape than this code writes: kept as it is
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray()) {
        m_unreadable.append(*text);
        return;
    }
    for (const QJsonValue &value : document.array()) {
        if (const std::optional<Item> item = itemFrom(value))
            m_items.append(*item);
        else
            m_unreadable.append(value);
    }
}

bool Outbox::save() {
    QJsonArray array;
    for (const Item &item : m_items)
        array.append(stored(item));
    for (const QJsonValue &value : m_unreadable)
        array.append(value);
    const bool kept = Platform::instance().preferences().setString(
        key, QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
    emit changed();
    return kept;
}

QString Outbox::newId() const {
    // Never the same twice in a run, even when the clock stands still or goes back.
    qint64 id = std::max(Clock::nowMSecsSinceEpoch(), m_lastId + 1);
    m_lastId = id;
    for (;;) {
        const QString text = QString::number(id);
        const bool taken = std::any_of(m_items.cbegin(), m_items.cend(), [&text](const Item &item) {
            return item.id == text || item.record.value(QStringLiteral("id")).toString() == text;
        });
        if (!taken)
            return text;
        m_lastId = ++id;
    }
}

void Outbox::remove(const QString &id) {
    m_items.removeIf([&id](const Item &item) { return item.id == id; });
    m_uncertain.remove(id);
}

bool Outbox::_discard(const QString &id) {
    const qsizetype before = m_items.size();
    const QString author = currentAuthor();
    QString kind;
    for (const Item &item : std::as_const(m_items))
        if (item.id == id && item.author == author)
            kind = item.kind;
    m_items.removeIf([&id, &author](const Item &item) { return item.id == id && item.author == author; });
    if (m_items.size() == before)
        return false;
    save();
    emit settled(kind);
    return true;
}

void Outbox::scheduleDrain(std::chrono::milliseconds wait) {
    if (m_timer.isActive() && std::chrono::milliseconds(m_timer.remainingTime()) <= wait)
        return;
    m_timer.start(wait);
}

QCoro::Task<Outbox::Delivery> Outbox::submit(QString kind, QString summary, QJsonObject record) {
    Item item{newId(), kind, currentAuthor(), summary.left(200), record, Clock::nowMSecsSinceEpoch()};
    m_items.append(item);
    const bool kept = save();
    const bool firstInLine = !mine().isEmpty() && mine().first().id == item.id;
    if (kept && (m_sending || !firstInLine)) {
        scheduleDrain(Timings::current().outboxGap);
        co_return Delivery{Outcome::Kept, {}};
    }
    if (m_sending) {
        // Cannot be kept and cannot go now.
        remove(item.id);
        co_return Delivery{Outcome::Unstored, QStringLiteral("the device's storage refused it")};
    }
    m_sending = true;
    emit changed();
    const quint64 pushbacks = pushbacksSoFar();
    const Result<Outcome> sent = co_await send(item);
    m_sending = false;
    if (!sent) {
        if (!kept) {
            remove(item.id);
            emit changed();
            co_return Delivery{Outcome::Unstored, sent.error()};
        }
        stepBack(item, sent, pushbacks);
        emit changed();
        co_return Delivery{Outcome::Kept, sent.error()};
    }
    m_failures = 0;
    remove(item.id);
    save();
    if (!mine().isEmpty())
        scheduleDrain(Timings::current().outboxGap);
    co_return Delivery{*sent, {}};
}

QCoro::Task<Outbox::Delivery> Outbox::submitScore(QString owner, QString userId, QString name, int total) {
    QPointer<Outbox> self(this);
    // One write at a time: the row is never read and written by two sends at once. Looked at again
    // every few milliseconds rather than on `changed`: that signal can fire twice before a waiter
    // runs, and a queued signal awaiter then resumes into a frame that has moved on.
    while (self && m_sending)
        co_await wait(std::chrono::milliseconds(20));
    if (!self)
        co_return Delivery{Outcome::Kept, {}};
    const QJsonObject record{{QStringLiteral("user_id"), userId},
                             {QStringLiteral("username"), name},
                             {QStringLiteral("total"), total}};
    const QString summary = tr("Game score: %1 points").arg(total);
    QString id;
    for (Item &item : m_items) {
        if (item.kind == score && item.author == owner && text(item.record, "user_id") == userId) {
            item.record = record;
            item.summary = summary;
            item.created = Clock::nowMSecsSinceEpoch();
            id = item.id;
            break;
        }
    }
    if (id.isEmpty()) {
        id = newId();
        m_items.append(Item{id, score, owner, summary, record, Clock::nowMSecsSinceEpoch()});
    }
    const bool kept = save();
    const auto found = std::find_if(m_items.cbegin(), m_items.cend(), [&id](const Item &item) { return item.id == id; });
    const Item item = *found;
    m_sending = true;
    emit changed();
    const quint64 pushbacks = pushbacksSoFar();
    const Result<Outcome> sent = co_await send(item);
    if (!self)
        co_return Delivery{Outcome::Kept, {}};
    m_sending = false;
    if (!sent) {
        if (!kept)
            remove(id);
        else if (SheetsConnection::pushedBack(sent) || pushbacksSoFar() > pushbacks)
            stepBack(item, sent, pushbacks); // the quota, not the network: tried again past its window
        emit changed();
        co_return Delivery{kept ? Outcome::Kept : Outcome::Unstored, sent.error()};
    }
    m_failures = 0;
    remove(id);
    save();
    if (!sendable().isEmpty())
        scheduleDrain(Timings::current().outboxGap);
    co_return Delivery{*sent, {}};
}

QCoro::Task<> Outbox::drain() {
    if (m_sending)
        co_return;
    m_timer.stop();
    m_sending = true;
    emit changed();
    for (;;) {
        const QList<Item> waiting = sendable();
        if (waiting.isEmpty())
            break;
        const Item item = waiting.first();
        const quint64 pushbacks = pushbacksSoFar();
        const Result<Outcome> sent = co_await send(item);
        if (!sent) {
            qCDebug(lcSheets).noquote() << QStringLiteral("The outbox waits: ") + sent.error();
            stepBack(item, sent, pushbacks);
            break;
        }
        m_failures = 0;
        m_spread /= 2;
        // A deletion sent before whose answer was lost finds its row gone: that was this deletion.
        const Outcome outcome = *sent == Outcome::Gone && m_uncertain.contains(item.id) ? Outcome::Sent : *sent;
        remove(item.id);
        save();
        if (item.kind == score) {
            // Not something the player typed: no message. The latest stored total is on the row now.
            if (outcome == Outcome::Sent)
                settleScore(item);
        } else switch (outcome) {
        case Outcome::Sent:
            emit delivered(item.summary);
            Overlay::instance()->showMessage(tr("Sent: %1").arg(item.summary), Overlay::Tone::Success);
            break;
        case Outcome::Gone:
            Overlay::instance()->showMessage(tr("Already deleted: %1").arg(item.summary),
                                             Overlay::Tone::Plain);
            break;
        case Outcome::Changed:
            Overlay::instance()->showMessage(
                tr("Not sent: %1 was changed by someone else meanwhile").arg(item.summary),
                Overlay::Tone::Warning);
            break;
        default:
            Overlay::instance()->showMessage(tr("Could not be sent: %1").arg(item.summary),
                                             Overlay::Tone::Error);
            break;
        }
        if (item.kind != score)
            emit settled(item.kind);
        // Paced by the quota: each push-back of the service spaces the next items further.
        if (pushbacksSoFar() > pushbacks)
            m_gap = std::min(std::max(m_gap * 2, std::chrono::milliseconds(1000)), std::chrono::milliseconds(30000));
        else
            m_gap = std::max(Timings::current().outboxGap, m_gap / 2);
        if (!sendable().isEmpty())
            co_await wait(m_gap);
    }
    m_sending = false;
    emit changed();
}

quint64 Outbox::pushbacksSoFar() {
    // The records' connections and the notifications' one (a shared connection counted once).
    QSet<const SheetsConnection *> counted;
    quint64 total = 0;
    for (const std::shared_ptr<SheetsConnection> &connection :
         {GoogleSheetApi::connection(), GoogleSheetApi::participantConnection(), NotificationsProvider::connection()})
        if (connection && !counted.contains(connection.get())) {
            counted.insert(connection.get());
            total += connection->pushbacks();
        }
    return total;
}

void Outbox::stepBack(const Item &item, const Result<Outcome> &sent, quint64 pushbacksBefore) {
    ++m_failures;
    // A push-back applied nothing; another failure may have come after the service applied the write.
    if (!SheetsConnection::meansNoConnection(sent.error()) && !SheetsConnection::pushedBack(sent))
        m_uncertain.insert(item.id);
    const Timings &timings = Timings::current();
    if (SheetsConnection::pushedBack(sent) || pushbacksSoFar() > pushbacksBefore) {
        // The quota is shared by the hall: a device pushed back draws its next try at random in the
        // second half of a window of two quota windows at first, then of four, so the reads of
        // hundreds of devices back at once spread over minutes instead of returning together, and
        // none comes back within the minute that refused it. A device back alone is never pushed
        // back and sends at once.
        m_spread = std::clamp(m_spread * 2, timings.quotaWindow * 2, timings.quotaWindow * 4);
        const qint64 half = m_spread.count() / 2;
        scheduleDrain(std::chrono::milliseconds(half + QRandomGenerator::global()->bounded(half + 1)));
        return;
    }
    scheduleDrain(std::min(SheetsConnection::backoffWait(timings, m_failures - 1), timings.offlineRetryMax));
}

void Outbox::settleScore(const Item &item) {
    // The retry flag of the games is cleared once the row holds the owner's stored total.
    PreferencesStore &preferences = Platform::instance().preferences();
    QJsonValue stored;
    if (PersonalState::owner(preferences).username == item.author) {
        stored = preferences.value(ScoreService::userScoreKey);
    } else {
        for (const PersonalState::Away &person : PersonalState::putAside(preferences))
            if (person.person.username == item.author)
                stored = person.values.value(ScoreService::userScoreKey);
    }
    if (ScoreService::scoreFrom(stored) == item.record.value(QStringLiteral("total")).toInt())
        PersonalState::setFor(preferences, item.author, ScoreService::needsSyncKey, false);
}

QCoro::Task<Result<Outbox::Outcome>> Outbox::send(Item item) {
    using R = Result<Outcome>;
    using D = GoogleSheetApi::Delivered;
    const QJsonObject &r = item.record;
    const auto outcomeOf = [](const Result<D> &delivered) -> R {
        // Refused for good by the service: kept, it would never go and would hold up the others.
        // (A spreadsheet not shared or not found yet may be mended by the organisers: that waits.)
        if (!delivered && (delivered.status() == 400 || delivered.status() == 413) &&
            !SheetsConnection::namesMissingWorksheet(delivered.error()))
            return Outcome::Refused;
        if (!delivered)
            return R::failure(delivered.error(), delivered.status()); // a push-back keeps its 429
        switch (*delivered) {
        case D::Written:
        case D::AlreadyThere:
            return Outcome::Sent;
        case D::Gone:
            return Outcome::Gone;
        case D::Changed:
            return Outcome::Changed;
        case D::Refused:
            break;
        }
        return Outcome::Refused;
    };
    if (item.kind == feedback) {
        const QVariantMap record{{QStringLiteral("id"), text(r, "id")},
                                 {QStringLiteral("message"), text(r, "message")},
                                 {QStringLiteral("timestamp"), text(r, "timestamp")}};
        const QStringList positional;
        co_return outcomeOf(co_await GoogleSheetApi::writeOnce(QStringLiteral("feedback"), positional, record, record));
    }
    if (item.kind == complaint) {
        const QStringList row{text(r, "id"),   text(r, "message"),   text(r, "title"),
                              text(r, "type"), text(r, "timestamp"), QStringLiteral("ongoing")};
        const QVariantMap byHeader;
        const QVariantMap match{{QStringLiteral("id"), text(r, "id")},
                                {QStringLiteral("message"), text(r, "message")},
                                {QStringLiteral("title"), text(r, "title")}};
        co_return outcomeOf(co_await GoogleSheetApi::writeOnce(QStringLiteral("complaints"), row, byHeader, match));
    }
    if (item.kind == eventAdd) {
        const QStringList row{text(r, "id"), text(r, "name"), text(r, "description"),
                              text(r, "type"), text(r, "time"), text(r, "day")};
        const QVariantMap byHeader;
        const QVariantMap match{{QStringLiteral("id"), text(r, "id")},
                                {QStringLiteral("name"), text(r, "name")},
                                {QStringLiteral("time"), text(r, "time")}};
        co_return outcomeOf(co_await GoogleSheetApi::writeOnce(QStringLiteral("schedule"), row, byHeader, match));
    }
    if (item.kind == guideItem) {
        const QStringList row{text(r, "id"), text(r, "category"), text(r, "title"), text(r, "description")};
        const QVariantMap byHeader;
        const QVariantMap match{{QStringLiteral("id"), text(r, "id")},
                                {QStringLiteral("title"), text(r, "title")},
                                {QStringLiteral("description"), text(r, "description")}};
        co_return outcomeOf(co_await GoogleSheetApi::writeOnce(QStringLiteral("guide"), row, byHeader, match));
    }
    if (item.kind == eventDelete) {
        QVariantMap snapshot;
        for (auto it = r.constBegin(); it != r.constEnd(); ++it)
            snapshot.insert(it.key(), it->isDouble() ? QString::number(it->toDouble(), 'f', 0) : it->toString());
        co_return outcomeOf(co_await GoogleSheetApi::deleteOnce(QStringLiteral("schedule"), snapshot));
    }
    if (item.kind == eventEdit || item.kind == guideEdit) {
        // Written only while the row holds what the organiser saw; a row that holds this very edit
        // already (sent before, its answer lost) is done.
        const QString title = item.kind == eventEdit ? QStringLiteral("schedule") : QStringLiteral("guide");
        const QVariantMap seen = r.value(QStringLiteral("seen")).toObject().toVariantMap();
        const QVariantMap values = r.value(QStringLiteral("values")).toObject().toVariantMap();
        co_return outcomeOf(co_await GoogleSheetApi::editOnce(title, seen, values));
    }
    if (item.kind == guideDelete || item.kind == complaintDelete || item.kind == feedbackDelete) {
        // Checked when it goes: only the row that still holds what the card showed is deleted.
        QVariantMap snapshot;
        for (auto it = r.constBegin(); it != r.constEnd(); ++it)
            snapshot.insert(it.key(), it->isDouble() ? QString::number(it->toDouble(), 'f', 0) : it->toString());
        const QString title = item.kind == guideDelete       ? QStringLiteral("guide")
                              : item.kind == complaintDelete ? QStringLiteral("complaints")
                                                             : QStringLiteral("feedback");
        // A feedback's id is its sender's and repeats; its texts never change: the row is its whole
        // snapshot, and none holding it means it is gone.
        const bool idRepeats = item.kind == feedbackDelete;
        co_return outcomeOf(co_await GoogleSheetApi::deleteOnce(title, snapshot, idRepeats));
    }
    if (item.kind == complaintStatus) {
        co_return outcomeOf(co_await GoogleSheetApi::setStatusOnce(text(r, "id"), text(r, "seen"), text(r, "status")));
    }
    if (item.kind == rating) {
        // One row per user and event, replaced by a new rating: sending it again changes nothing.
        co_return outcomeOf(co_await GoogleSheetApi::rateOnce(text(r, "event_id"), text(r, "user_id"),
                                                              r.value(QStringLiteral("stars")).toInt(),
                                                              text(r, "comment")));
    }
    if (item.kind == score) {
        // An upsert of the player's row (found by id): sending it again writes no second row.
        const R sent = outcomeOf(co_await GoogleSheetApi::scoreOnce(r.value(QStringLiteral("total")).toInt(),
                                                                    text(r, "user_id"), text(r, "username")));
        if (sent && *sent == Outcome::Sent)
            PersonalState::setFor(Platform::instance().preferences(), item.author, ScoreService::lastScoreSyncKey,
                                  SheetValues::timestamp(Clock::now()));
        co_return sent;
    }
    if (item.kind == notificationDelete) {
        // Checked when it goes, against what the row holds then: a notification changed meanwhile stays.
        QVariantMap expected;
        for (const char *name : {"title", "message", "type"})
            expected.insert(QLatin1String(name), text(r, name));
        if (r.value(QStringLiteral("cells")).isArray()) {
            QStringList cells;
            for (const QJsonValue &cell : r.value(QStringLiteral("cells")).toArray())
                cells.append(cell.toString());
            expected.insert(QStringLiteral("cells"), cells);
            expected.insert(QStringLiteral("twins"), r.value(QStringLiteral("twins")).toInt());
        }
        const Result<NotificationsProvider::Queued> deleted =
            co_await NotificationsProvider::deleteQueued(r.value(QStringLiteral("row")).toInt(), expected);
        if (!deleted)
            co_return R::failure(deleted.error(), deleted.status());
        switch (*deleted) {
        case NotificationsProvider::Queued::Deleted:
            co_return Outcome::Sent;
        case NotificationsProvider::Queued::Gone:
            co_return Outcome::Gone;
        case NotificationsProvider::Queued::Changed:
            break;
        }
        co_return Outcome::Changed;
    }
    if (item.kind == notification) {
        QVariantMap record;
        static const char *const names[] = {"id", "title", "message", "type", "send_at"};
        for (const char *name : names)
            if (r.contains(QLatin1String(name)))
                record.insert(QLatin1String(name), text(r, name));
        const Result<bool> inserted = co_await NotificationsProvider::insertOnce(record);
        if (!inserted && (inserted.status() == 400 || inserted.status() == 413))
            co_return Outcome::Refused;
        if (!inserted)
            co_return R::failure(inserted.error(), inserted.status());
        co_return *inserted ? Outcome::Sent : Outcome::Refused;
    }
    co_return Outcome::Refused;
}
