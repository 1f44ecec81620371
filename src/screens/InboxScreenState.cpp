#include "InboxScreenState.h"

#include "AppServices.h"
#include "Clock.h"
#include "CongressTime.h"
#include "CsvWriter.h"
#include "DisplayText.h"
#include "GoogleSheetApi.h"
#include "Language.h"
#include "Outbox.h"
#include "UserProvider.h"

#include <QDir>
#include "Overlay.h"
#include "Plural.h"
#include "Record.h"

#include <QCoreApplication>
#include <QDate>
#include <QHash>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <QRegularExpression>
#include <QTime>

using Record::text;
namespace Key = Record::Key;

namespace {

QString orElse(const QString &value, const QString &fallback) {
    return value.isEmpty() ? fallback : value;
}

QString line(const QString &label, const QString &value) {
    if (value.isEmpty())
        return {};
    // In a right-to-left line a date or an id keeps its own left-to-right order ("2025-08-27 08:41"
    // is not turned round): the value is isolated for drawing only; the records are untouched.
    if (Language::instance().rightToLeft())
        return label + QChar(0x2066) + value + QChar(0x2069);
    return label + value;
}

// What tells two cards apart while an operation on one runs.
QString keyOf(const QVariantMap &record, int position) {
    return QStringList{QString::number(position), text(record, Key::id),
                       text(record, Key::timestamp)}
        .join(QChar(0x1f));
}

// Why a deletion the store reports as not done did nothing.
QString notFound() {
    return QCoreApplication::translate("InboxScreenState",
                                       "it is no longer in the inbox, or the spreadsheet could not be reached.");
}

} // namespace

InboxScreenState::InboxScreenState(QObject *parent)
    : ScreenState(parent)
    , m_feedback({QStringLiteral("key"), Key::message, QStringLiteral("dateLine"),
                  QStringLiteral("idLine"), Key::id, QStringLiteral("busy"), QStringLiteral("waiting")},
                 QStringLiteral("key"))
    , m_complaints({QStringLiteral("key"), Key::title, Key::message,
                    QStringLiteral("typeText"), Key::status, QStringLiteral("finished"),
                    QStringLiteral("dateLine"), QStringLiteral("idLine"), Key::id,
                    QStringLiteral("busy"), QStringLiteral("statusAction"), QStringLiteral("waiting")},
                   QStringLiteral("key"))
    , m_ratings({QStringLiteral("key"), QStringLiteral("name"), QStringLiteral("average"), QStringLiteral("count"),
                 QStringLiteral("countText"), QStringLiteral("distribution"), QStringLiteral("shares"),
                 QStringLiteral("comments"), QStringLiteral("moreComments"), QStringLiteral("expanded")},
                QStringLiteral("key")) {
    m_copy.setReadAgain([this] { loadData(true); });
    // A status change or deletion waiting in the outbox marks its card, which stays until it has
    // gone; then the Inbox is read again.
    connect(&Outbox::instance(), &Outbox::changed, this, &InboxScreenState::showLists);
    // Once, shortly after: items that leave together bring one read, and a screen gone by then reads nothing.
    m_readAfterOutbox.setSingleShot(true);
    m_readAfterOutbox.setInterval(250);
    connect(&m_readAfterOutbox, &QTimer::timeout, this, [this] {
        if (loadStatus() == LoadStatus::Ready && organiser())
            loadData(true);
    });
    connect(&Outbox::instance(), &Outbox::settled, this, [this](const QString &kind) {
        if (m_waitingKinds.contains(kind))
            m_readAfterOutbox.start();
    });
    // English counts ("1 rating", "Show 2 more comments") read right in the cards too.
    SourcePlurals::install();
    // The cards' own words (date and id labels, fallbacks, actions) follow the language at once.
    connect(&Language::instance(), &Language::changed, this, [this] {
        summarise();
        showRatings();
        showLists();
        if (loadStatus() == LoadStatus::Failed)
            setFailed(tr("We couldn't load the inbox right now."));
    });
    setLoading();
}

bool InboxScreenState::organiser() const {
    return AppServices::userProvider().isAdmin();
}

std::optional<InboxScreenState::Copy> InboxScreenState::listsFromCopy(const std::optional<QJsonArray> &copy) {
    if (!copy || (copy->size() != 2 && copy->size() != 4))
        return std::nullopt;
    Copy lists;
    for (int i = 0; i < copy->size(); ++i) {
        const auto records = LastGoodCopy::recordsFrom(copy->at(i));
        if (!records)
            return std::nullopt;
        (i == 0 ? lists.feedback : i == 1 ? lists.complaints : i == 2 ? lists.ratings : lists.events) = *records;
    }
    return lists;
}

QJsonArray InboxScreenState::copyOf(const Copy &lists) {
    // The ratings name their events: the schedule's ids and names are enough.
    QList<QVariantMap> names;
    for (const QVariantMap &event : lists.events)
        names.append({{QStringLiteral("id"), text(event, QStringLiteral("id"))},
                      {QStringLiteral("name"), text(event, QStringLiteral("name"))}});
    return {LastGoodCopy::arrayOf(lists.feedback), LastGoodCopy::arrayOf(lists.complaints),
            LastGoodCopy::arrayOf(lists.ratings), LastGoodCopy::arrayOf(names)};
}

// ---- rules ----------------------------------------------------------------------------------

QString InboxScreenState::formatTimestamp(const QString &stamp) {
    // Date, optionally a time to the minute or second with a fraction, optionally a zone; the time
    // is printed as written (no zone conversion).
    static const QRegularExpression iso(QStringLiteral(
        "^([+-]?\\d{4,6})-(\\d{2})-(\\d{2})(?:[T ](\\d{2}):(\\d{2})(?::(\\d{2})(?:[.,]\\d+)?)?)?"
        "(?:Z|[+-]\\d{2}(?::?\\d{2})?)?$"));
    const QRegularExpressionMatch match = iso.match(stamp.trimmed());
    if (!match.hasMatch())
        return stamp;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    const QTime time(match.captured(4).toInt(), match.captured(5).toInt(), match.captured(6).toInt());
    if (!date.isValid() || !time.isValid() || date.year() < 0 || date.year() > 9999)
        return stamp;
    return date.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ') +
           time.toString(QStringLiteral("HH:mm:ss"));
}

QString InboxScreenState::nextStatus(const QVariant &status) {
    // An absent (or empty) status counts as "ongoing"; anything else but exactly "ongoing" goes
    // back to it.
    const bool ongoing = status.toString().isEmpty() || status.toString() == QLatin1String("ongoing");
    return ongoing ? QStringLiteral("finished") : QStringLiteral("ongoing");
}

namespace {
// The sender as the Inbox names it: the app stores "anonymous" for a message written by no signed-in
// person, which reads in the language in force; any other id as stored.
QString senderShown(const QString &id) {
    return id == QLatin1String("anonymous")
               ? QCoreApplication::translate("InboxScreenState", "anonymous", "the sender of a message written signed out")
               : id;
}

// What both kinds of card show alike: the message, when and (when known) from whom or which.
QVariantMap commonCard(const QVariantMap &record, int position) {
    const QString stamp = text(record, Key::timestamp);
    return {
        {QStringLiteral("key"), keyOf(record, position)},
        {Key::message,
         DisplayText::whole(orElse(text(record, Key::message), QCoreApplication::translate("InboxScreenState", "No message")))},
        {QStringLiteral("dateLine"),
         line(QCoreApplication::translate("InboxScreenState", "Date: "), stamp.isEmpty() ? stamp : InboxScreenState::formatTimestamp(stamp))},
        {QStringLiteral("idLine"), line(QCoreApplication::translate("InboxScreenState", "ID: ", "identifier"), senderShown(text(record, Key::id)))},
        {Key::id, text(record, Key::id)},
        {QStringLiteral("busy"), false},
        {QStringLiteral("source"), record}};
}
} // namespace

QVariantMap InboxScreenState::feedbackCard(const QVariantMap &record, int position) {
    return commonCard(record, position);
}

QVariantMap InboxScreenState::complaintCard(const QVariantMap &record, int position) {
    QVariantMap card = commonCard(record, position);
    const QString status = orElse(text(record, Key::status), QStringLiteral("ongoing"));
    const bool finished = status == QLatin1String("finished");
    card.insert(Key::title,
                DisplayText::brief(orElse(text(record, Key::title), tr("No title"))));
    card.insert(QStringLiteral("typeText"),
                orElse(text(record, Key::type), tr("Unknown", "a complaint without a type")));
    card.insert(Key::status, status);
    card.insert(QStringLiteral("finished"), finished);
    card.insert(QStringLiteral("statusAction"),
                finished ? tr("Mark as Ongoing") : tr("Mark as Finished"));
    return card;
}

// ---- lists ----------------------------------------------------------------------------------

void InboxScreenState::_select(List list) {
    if (list == m_selected)
        return;
    m_selected = list;
    emit selectedListChanged();
}

void InboxScreenState::_openFeedback(int position) {
    if (position < 0 || position >= m_feedback.count())
        return;
    const QVariantMap card = m_feedback.get(position);
    m_openedFeedback = {{QStringLiteral("message"), card.value(QStringLiteral("message"))},
                        {QStringLiteral("dateLine"), card.value(QStringLiteral("dateLine"))},
                        {QStringLiteral("idLine"), card.value(QStringLiteral("idLine"))}};
    emit openedFeedbackChanged();
}

void InboxScreenState::_closeFeedback() {
    if (m_openedFeedback.isEmpty())
        return;
    m_openedFeedback.clear();
    emit openedFeedbackChanged();
}

void InboxScreenState::showLists() {
    const QList<Outbox::Item> waiting = Outbox::instance().waiting(m_waitingKinds);
    const auto same = [](const QJsonObject &snapshot, const QVariantMap &record, const QStringList &keys) {
        return std::all_of(keys.cbegin(), keys.cend(), [&](const QString &key) {
            return snapshot.value(key).toString() == text(record, key);
        });
    };
    QList<QVariantMap> feedback;
    for (int i = 0; i < m_feedbackRecords.size(); ++i) {
        const QVariantMap &record = m_feedbackRecords.at(i);
        QVariantMap card = feedbackCard(record, i);
        card.insert(QStringLiteral("busy"), m_busy.contains(card.value(QStringLiteral("key")).toString()));
        const bool marked = std::any_of(waiting.cbegin(), waiting.cend(), [&](const Outbox::Item &item) {
            return item.kind == Outbox::feedbackDelete && same(item.record, record, {Key::id, Key::message, Key::timestamp});
        });
        card.insert(QStringLiteral("waiting"), marked);
        feedback.append(card);
    }
    QList<QVariantMap> complaints;
    for (int i = 0; i < m_complaintRecords.size(); ++i) {
        QVariantMap record = m_complaintRecords.at(i);
        bool marked = false;
        for (const Outbox::Item &item : waiting) {
            if (item.kind == Outbox::feedbackDelete || item.record.value(Key::id).toString() != text(record, Key::id))
                continue;
            marked = true;
            // The status as it will be once the change waiting here has gone (the latest one).
            if (item.kind == Outbox::complaintStatus)
                record.insert(Key::status, item.record.value(Key::status).toString());
        }
        QVariantMap card = complaintCard(record, i);
        card.insert(QStringLiteral("busy"), m_busy.contains(card.value(QStringLiteral("key")).toString()));
        card.insert(QStringLiteral("waiting"), marked);
        complaints.append(card);
    }
    m_feedback.setRecords(feedback);
    m_complaints.setRecords(complaints);
}

void InboxScreenState::setBusy(const QString &key, bool busy) {
    if (busy)
        m_busy.insert(key);
    else
        m_busy.remove(key);
    showLists();
}

QCoro::Task<> InboxScreenState::loadData(bool quiet) {
    const int load = ++m_load;
    if (!organiser()) {
        m_feedbackRecords.clear();
        m_complaintRecords.clear();
        showLists();
        setFailed(tr("Only organisers can open the Inbox."));
        co_return;
    }
    if (!quiet || loadStatus() != LoadStatus::Ready)
        setLoading();
    QPointer<InboxScreenState> self(this);
    const auto showCopy = [this] {
        const auto cached = listsFromCopy(m_copy.read());
        if (!cached)
            return false;
        m_feedbackRecords = cached->feedback;
        m_complaintRecords = cached->complaints;
        m_ratingRecords = cached->ratings;
        m_eventRecords = cached->events;
        summarise();
        showLists();
        showRatings();
        setReady();
        return true;
    };
    m_copy.loadStarted([this, load, showCopy] {
        if (m_load == load && loading())
            showCopy();
    });
    // Both worksheets in one request.
    const Result<GoogleSheetApi::InboxRecords> inbox = co_await GoogleSheetApi::getFeedbackAndComplaints();
    if (!stillShown(self) || self->m_load != load)
        co_return;
    if (!inbox) {
        // Without a connection, the lists read last with the offline line instead of a message.
        if (m_copy.loadFailed(inbox.error()) && (loadStatus() == LoadStatus::Ready || showCopy()))
            co_return;
        // The lists stay as they were.
        setFailed(tr("We couldn't load the inbox right now."));
        if (!quiet)
            Overlay::instance()->showMessage(tr("Failed to load data: %1").arg(inbox.error()),
                                             Overlay::Tone::Error);
        co_return;
    }
    m_copy.loadSucceeded();
    m_feedbackRecords = inbox->feedback;
    m_complaintRecords = inbox->complaints;
    m_ratingRecords = inbox->ratings;
    m_eventRecords = inbox->events;
    m_loaded = true;
    summarise();
    showLists();
    showRatings();
    setReady();
    m_copy.store(copyOf({inbox->feedback, inbox->complaints, inbox->ratings, inbox->events}));
}

void InboxScreenState::summarise() {
    SourcePlurals::install();
    int skipped = 0;
    m_ratingSummary = summariseRatings(m_ratingRecords, m_eventRecords, &skipped);
    const QString note =
        skipped == 0 ? QString()
                     : tr("%n row(s) of the ratings worksheet could not be read and are left out.", "", skipped);
    if (note != m_ratingsNote) {
        m_ratingsNote = note;
        emit ratingsNoteChanged();
    }
}

// ---- ratings --------------------------------------------------------------------------------

int InboxScreenState::readStars(const QString &cell) {
    bool ok = false;
    const double value = cell.trimmed().toDouble(&ok);
    if (!ok || value != std::floor(value) || value < 1 || value > 5)
        return 0;
    return int(value);
}

QList<InboxScreenState::EventRatings> InboxScreenState::summariseRatings(const QList<QVariantMap> &ratings,
                                                                        const QList<QVariantMap> &events,
                                                                        int *skipped) {
    int bad = 0;
    // The latest row of each user for each event, in worksheet order (a rating replaces its row, but
    // a row copied by hand must not count twice). Rows without a user each count once.
    QHash<QString, qsizetype> latest;
    QList<const QVariantMap *> kept;
    for (const QVariantMap &row : ratings) {
        const QString eventId = text(row, QStringLiteral("event_id")).trimmed();
        if (eventId.isEmpty() || readStars(text(row, QStringLiteral("stars"))) == 0) {
            ++bad;
            continue;
        }
        const QString user = text(row, QStringLiteral("user_id")).trimmed();
        if (!user.isEmpty()) {
            const QString key = eventId + QChar(0x1f) + user;
            const auto found = latest.constFind(key);
            if (found != latest.constEnd()) {
                kept[*found] = &row;
                continue;
            }
            latest.insert(key, kept.size());
        }
        kept.append(&row);
    }
    QHash<QString, QString> names;
    for (const QVariantMap &event : events) {
        const QString id = text(event, QStringLiteral("id")).trimmed();
        if (!id.isEmpty() && !names.contains(id))
            names.insert(id, text(event, QStringLiteral("name")));
    }
    QHash<QString, qsizetype> byEvent;
    QList<EventRatings> out;
    QList<double> sums;
    for (const QVariantMap *row : std::as_const(kept)) {
        const QString eventId = text(*row, QStringLiteral("event_id")).trimmed();
        auto found = byEvent.constFind(eventId);
        if (found == byEvent.constEnd()) {
            EventRatings summary;
            summary.eventId = eventId;
            summary.name = names.contains(eventId)
                               ? (names.value(eventId).isEmpty() ? tr("Untitled event") : names.value(eventId))
                               : tr("Event %1 (no longer in the schedule)", "%1 is the event's id").arg(eventId);
            found = byEvent.insert(eventId, out.size());
            out.append(summary);
            sums.append(0);
        }
        EventRatings &summary = out[*found];
        const int stars = readStars(text(*row, QStringLiteral("stars")));
        ++summary.count;
        ++summary.distribution[stars - 1];
        sums[*found] += stars;
        const QString comment = text(*row, QStringLiteral("comment")).trimmed();
        if (!comment.isEmpty())
            summary.comments.prepend({{QStringLiteral("stars"), stars},
                                      {QStringLiteral("text"), comment},
                                      {QStringLiteral("timestamp"), text(*row, QStringLiteral("timestamp"))}});
    }
    for (qsizetype i = 0; i < out.size(); ++i)
        out[i].average = sums.at(i) / out.at(i).count;
    std::stable_sort(out.begin(), out.end(), [](const EventRatings &a, const EventRatings &b) {
        if (a.count != b.count)
            return a.count > b.count;
        return a.average > b.average;
    });
    if (skipped)
        *skipped = bad;
    return out;
}

void InboxScreenState::showRatings() {
    QList<QVariantMap> rows;
    rows.reserve(m_ratingSummary.size());
    for (const EventRatings &summary : std::as_const(m_ratingSummary)) {
        const int largest = *std::max_element(std::begin(summary.distribution), std::end(summary.distribution));
        QVariantList distribution;
        QVariantList shares;
        for (const int n : summary.distribution) {
            distribution.append(n);
            shares.append(largest > 0 ? double(n) / largest : 0.0);
        }
        const bool expanded = m_expanded.contains(summary.eventId);
        QVariantList comments;
        for (const QVariantMap &comment : summary.comments) {
            if (!expanded && comments.size() >= commentsShown)
                break;
            QVariantMap shown = comment;
            const QString stamp = text(comment, QStringLiteral("timestamp"));
            shown.insert(QStringLiteral("dateLine"), stamp.isEmpty() ? QString() : formatTimestamp(stamp));
            comments.append(shown);
        }
        rows.append({{QStringLiteral("key"), summary.eventId},
                     {QStringLiteral("name"), summary.name},
                     {QStringLiteral("average"), QString::number(summary.average, 'f', 1)},
                     {QStringLiteral("count"), summary.count},
                     {QStringLiteral("countText"), tr("%n rating(s)", "", summary.count)},
                     {QStringLiteral("distribution"), distribution},
                     {QStringLiteral("shares"), shares},
                     {QStringLiteral("comments"), comments},
                     {QStringLiteral("moreComments"), int(summary.comments.size() - comments.size())},
                     {QStringLiteral("expanded"), expanded}});
    }
    m_ratings.setRecords(rows);
}

void InboxScreenState::_toggleComments(const QString &eventId) {
    if (m_expanded.contains(eventId))
        m_expanded.remove(eventId);
    else
        m_expanded.insert(eventId);
    showRatings();
}

// ---- export ---------------------------------------------------------------------------------

QList<std::pair<QString, QByteArray>> InboxScreenState::exportFiles() const {
    const QString date = CongressTime::toCongressTime(Clock::nowMSecsSinceEpoch()).toString(QStringLiteral("yyyy-MM-dd"));
    const auto name = [&date](const char *kind) {
        return QStringLiteral("TALVOR-2025-%1-%2.csv").arg(QLatin1String(kind), date);
    };
    const auto columns = [](const QList<QVariantMap> &records, const QStringList &keys) {
        QList<QStringList> rows;
        rows.reserve(records.size());
        for (const QVariantMap &record : records) {
            QStringList row;
            for (const QString &key : keys)
                row.append(text(record, key));
            rows.append(row);
        }
        return rows;
    };
    const QStringList feedbackKeys{QStringLiteral("id"), QStringLiteral("message"), QStringLiteral("timestamp")};
    const QStringList complaintKeys{QStringLiteral("id"),     QStringLiteral("title"),  QStringLiteral("message"),
                                    QStringLiteral("type"),   QStringLiteral("status"), QStringLiteral("timestamp")};
    QHash<QString, QString> names;
    for (const QVariantMap &event : m_eventRecords)
        names.insert(text(event, QStringLiteral("id")).trimmed(), text(event, QStringLiteral("name")));
    QList<QStringList> ratingRows;
    for (const QVariantMap &rating : m_ratingRecords) {
        const QString eventId = text(rating, QStringLiteral("event_id")).trimmed();
        ratingRows.append({eventId, names.value(eventId), text(rating, QStringLiteral("user_id")),
                           text(rating, QStringLiteral("stars")), text(rating, QStringLiteral("comment")),
                           text(rating, QStringLiteral("timestamp"))});
    }
    return {{name("feedback"), CsvWriter::write(feedbackKeys, columns(m_feedbackRecords, feedbackKeys))},
            {name("complaints"), CsvWriter::write(complaintKeys, columns(m_complaintRecords, complaintKeys))},
            {name("ratings"),
             CsvWriter::write({QStringLiteral("event_id"), QStringLiteral("event"), QStringLiteral("user_id"),
                               QStringLiteral("stars"), QStringLiteral("comment"), QStringLiteral("timestamp")},
                              ratingRows)}};
}

void InboxScreenState::_export() {
    exportTo(ExportFile());
}

Result<QStringList> InboxScreenState::exportTo(const QString &folder) {
    return exportTo(ExportFile({{QDir::toNativeSeparators(folder), folder}}));
}

Result<QStringList> InboxScreenState::exportTo(const ExportFile &exportFile) {
    const auto fail = [](const QString &why) {
        Overlay::instance()->showMessage(why, Overlay::Tone::Error);
        return Result<QStringList>::failure(why);
    };
    if (!AppServices::userProvider().isAdmin())
        return fail(tr("Only organisers can export the Inbox."));
    if (!m_loaded)
        return fail(tr("The Inbox has not been loaded yet; nothing was exported."));
    QStringList paths;
    QString shownFolder;
    for (const auto &[name, data] : exportFiles()) {
        // Each file is written whole or not at all, into the first folder that takes it.
        const Result<ExportFile::Saved> saved = exportFile.save(data, name);
        if (!saved)
            return fail(saved.error());
        paths.append(saved->path);
        shownFolder = saved->shownPath.section(QLatin1Char('/'), 0, -2);
    }
    const QString folderPath = QFileInfo(paths.constLast()).absolutePath();
    Overlay::instance()->showMessage(tr("Saved feedback, complaints and ratings to %1", "%1 is a folder").arg(shownFolder),
                                     Overlay::Tone::Success, tr("Open", "button: opens the folder"), [folderPath] {
                                         if (!ExportFile::open(folderPath))
                                             Overlay::instance()->showMessage(
                                                 tr("No app on this device could open %1", "%1 is a folder")
                                                     .arg(QDir::toNativeSeparators(folderPath)),
                                                 Overlay::Tone::Error);
                                     });
    return paths;
}

// ---- status ---------------------------------------------------------------------------------

QCoro::Task<> InboxScreenState::changeComplaintStatus(QString id, QVariant status) {
    const QString key = Key::status + QChar(0x1f) + id;
    if (!organiser() || id.isEmpty() || m_busy.contains(key))
        co_return;
    const QString next = nextStatus(status);
    m_busy.insert(key);
    QPointer<InboxScreenState> self(this);
    // Through the outbox: checked when it goes against the status the card showed, so another
    // organiser's change meanwhile is not overturned unseen.
    QString title;
    for (const QVariantMap &record : std::as_const(m_complaintRecords))
        if (text(record, Key::id) == id)
            title = text(record, Key::title);
    const QJsonObject record{{Key::id, id}, {QStringLiteral("seen"), status.toString()}, {Key::status, next}};
    const QString summary = next == QLatin1String("finished")
                                ? tr("Complaint finished: %1").arg(title.left(60))
                                : tr("Complaint ongoing again: %1").arg(title.left(60));
    const Outbox::Delivery delivery = co_await Outbox::instance().submit(Outbox::complaintStatus, summary, record);
    if (!self)
        co_return;
    m_busy.remove(key);
    if (!shown())
        co_return;
    if (delivery.outcome == Outbox::Outcome::Kept) {
        Overlay::instance()->showMessage(Outbox::keptText(), Overlay::Tone::Plain);
        co_return;
    }
    if (delivery.outcome == Outbox::Outcome::Changed) {
        co_await loadData();
        if (stillShown(self))
            Overlay::instance()->showMessage(tr("Not changed: the complaint was changed by someone else meanwhile."),
                                             Overlay::Tone::Warning);
        co_return;
    }
    if (delivery.outcome != Outbox::Outcome::Sent) {
        Overlay::instance()->showMessage(tr("Failed to update status"), Overlay::Tone::Error);
        co_return;
    }
    co_await loadData();
    if (stillShown(self))
        Overlay::instance()->showMessage(next == QLatin1String("finished") ? tr("Status changed to finished") : tr("Status changed to ongoing"),
                                         next == QLatin1String("finished") ? Overlay::Tone::Success
                                                                           : Overlay::Tone::Warning);
}

void InboxScreenState::_toggleComplaint(int position) {
    // The status as the card shows it (a change waiting in the outbox included).
    const QVariantMap record = m_complaints.get(position).value(QStringLiteral("source")).toMap();
    changeComplaintStatus(text(record, Key::id), record.value(Key::status));
}

// ---- deletion -------------------------------------------------------------------------------

QCoro::Task<> InboxScreenState::deleteFeedback(int position) {
    const QVariantMap card = m_feedback.get(position);
    const QVariantMap record = card.value(QStringLiteral("source")).toMap();
    const QString id = text(record, Key::id);
    // Feedback ids are the sender's and repeat: the tapped row is the one that also holds this
    // message and stamp, and no other.
    const QJsonObject snapshot{{Key::id, id}, {Key::message, text(record, Key::message)},
                               {Key::timestamp, text(record, Key::timestamp)}};
    const Deletion deletion{tr("Delete Feedback"), tr("Are you sure you want to delete this feedback?"),
                            tr("Feedback deleted successfully"), tr("Failed to delete feedback: "),
                            Outbox::feedbackDelete,
                            tr("Delete feedback: %1").arg(text(record, Key::message).left(60)), snapshot};
    return deleteAfterConfirming(id, card.value(QStringLiteral("key")).toString(), deletion);
}

QCoro::Task<> InboxScreenState::deleteComplaint(int position) {
    const QVariantMap card = m_complaints.get(position);
    const QVariantMap record = card.value(QStringLiteral("source")).toMap();
    const QString id = card.value(Key::id).toString();
    // The complaint as the card shows it, its status as it will be after a change waiting before it
    // (the outbox sends in order): another organiser's change meanwhile keeps it.
    QJsonObject snapshot{{Key::id, id}};
    for (const QString &key : {Key::title, Key::message, Key::type, Key::timestamp, Key::status})
        if (record.contains(key))
            snapshot.insert(key, text(record, key));
    const Deletion deletion{tr("Delete Complaint"), tr("Are you sure you want to delete this complaint?"),
                            tr("Complaint deleted successfully"), tr("Failed to delete complaint: "),
                            Outbox::complaintDelete,
                            tr("Delete complaint: %1").arg(text(record, Key::title).left(60)), snapshot};
    return deleteAfterConfirming(id, card.value(QStringLiteral("key")).toString(), deletion);
}

QCoro::Task<> InboxScreenState::deleteAfterConfirming(QString id, QString key, Deletion deletion) {
    // Without an id there is nothing to find the row by: the button does nothing.
    if (!organiser() || id.isEmpty() || m_busy.contains(key) || m_asking)
        co_return;
    // Its deletion waits already: nothing more is asked.
    for (const Outbox::Item &item : Outbox::instance().waiting({deletion.kind}))
        if (item.record == deletion.snapshot) {
            Overlay::instance()->showMessage(Outbox::keptText(), Overlay::Tone::Plain);
            co_return;
        }
    m_asking = true;
    QPointer<InboxScreenState> self(this);
    const QVariantMap options{{QStringLiteral("acceptText"), tr("Delete", "button")},
                              {QStringLiteral("acceptTone"), int(Overlay::Tone::Error)},
                              {QStringLiteral("rejectText"), tr("Cancel", "button")}};
    const bool confirmed = co_await Overlay::confirm(deletion.title, deletion.question, options);
    if (self)
        self->m_asking = false;
    if (!confirmed || !stillShown(self) || !self->organiser())
        co_return;
    self->setBusy(key, true);
    const Outbox::Delivery delivery =
        co_await Outbox::instance().submit(deletion.kind, deletion.summary, deletion.snapshot);
    if (!self)
        co_return;
    m_busy.remove(key);
    if (!shown())
        co_return;
    if (delivery.outcome == Outbox::Outcome::Kept) {
        // The card stays, marked, until the deletion has gone.
        showLists();
        Overlay::instance()->showMessage(Outbox::keptText(), Overlay::Tone::Plain);
        co_return;
    }
    // Whatever the result: the lists then show what the worksheets hold now.
    co_await loadData();
    if (!stillShown(self))
        co_return;
    if (delivery.outcome == Outbox::Outcome::Sent)
        Overlay::instance()->showMessage(deletion.done);
    else if (delivery.outcome == Outbox::Outcome::Changed)
        Overlay::instance()->showMessage(tr("Not deleted: it was changed by someone else meanwhile."),
                                         Overlay::Tone::Warning);
    else
        Overlay::instance()->showMessage(deletion.failed + notFound(), Overlay::Tone::Error);
}
