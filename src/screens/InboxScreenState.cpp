#include "InboxScreenState.h"

#include "GoogleSheetApi.h"
#include "Overlay.h"
#include "Record.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

using Record::text;
namespace Key = Record::Key;

namespace {

QString orElse(const QString &value, const QString &fallback) {
    return value.isEmpty() ? fallback : value;
}

QString line(const QString &label, const QString &value) {
    return value.isEmpty() ? QString() : label + value;
}

// What tells two cards apart while an operation on one runs.
QString keyOf(const QVariantMap &record, int position) {
    return QStringList{QString::number(position), text(record, Key::id),
                       text(record, Key::timestamp)}
        .join(QChar(0x1f));
}

// Why a deletion the store reports as not done did nothing.
const QString notFound =
    QStringLiteral("it is no longer in the inbox, or the spreadsheet could not be reached.");

} // namespace

InboxScreenState::InboxScreenState(QObject *parent)
    : ScreenState(parent)
    , m_feedback({QStringLiteral("key"), Key::message, QStringLiteral("dateLine"),
                  QStringLiteral("idLine"), Key::id, QStringLiteral("busy")},
                 QStringLiteral("key"))
    , m_complaints({QStringLiteral("key"), Key::title, Key::message,
                    QStringLiteral("typeText"), Key::status, QStringLiteral("finished"),
                    QStringLiteral("dateLine"), QStringLiteral("idLine"), Key::id,
                    QStringLiteral("busy"), QStringLiteral("statusAction")},
                   QStringLiteral("key")) {
    setLoading();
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
// What both kinds of card show alike: the message, when and (when known) from whom or which.
QVariantMap commonCard(const QVariantMap &record, int position) {
    const QString stamp = text(record, Key::timestamp);
    return {
        {QStringLiteral("key"), keyOf(record, position)},
        {Key::message,
         orElse(text(record, Key::message), QStringLiteral("No message"))},
        {QStringLiteral("dateLine"),
         line(QStringLiteral("Date: "), stamp.isEmpty() ? stamp : InboxScreenState::formatTimestamp(stamp))},
        {QStringLiteral("idLine"), line(QStringLiteral("ID: "), text(record, Key::id))},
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
                orElse(text(record, Key::title), QStringLiteral("No title")));
    card.insert(QStringLiteral("typeText"),
                orElse(text(record, Key::type), QStringLiteral("Unknown")));
    card.insert(Key::status, status);
    card.insert(QStringLiteral("finished"), finished);
    card.insert(QStringLiteral("statusAction"),
                finished ? QStringLiteral("Mark as Ongoing") : QStringLiteral("Mark as Finished"));
    return card;
}

// ---- lists ----------------------------------------------------------------------------------

void InboxScreenState::_select(List list) {
    if (list == m_selected)
        return;
    m_selected = list;
    emit selectedListChanged();
}

void InboxScreenState::showLists() {
    QList<QVariantMap> feedback;
    for (int i = 0; i < m_feedbackRecords.size(); ++i) {
        QVariantMap card = feedbackCard(m_feedbackRecords.at(i), i);
        card.insert(QStringLiteral("busy"), m_busy.contains(card.value(QStringLiteral("key")).toString()));
        feedback.append(card);
    }
    QList<QVariantMap> complaints;
    for (int i = 0; i < m_complaintRecords.size(); ++i) {
        QVariantMap card = complaintCard(m_complaintRecords.at(i), i);
        card.insert(QStringLiteral("busy"), m_busy.contains(card.value(QStringLiteral("key")).toString()));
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

QCoro::Task<> InboxScreenState::loadData() {
    const int load = ++m_load;
    setLoading();
    QPointer<InboxScreenState> self(this);
    // Both worksheets in one request.
    const Result<GoogleSheetApi::InboxRecords> inbox = co_await GoogleSheetApi::getFeedbackAndComplaints();
    if (!stillShown(self) || self->m_load != load)
        co_return;
    if (!inbox) {
        // The lists stay as they were.
        setFailed(QStringLiteral("We couldn't load the inbox right now."));
        Overlay::instance()->showMessage(QStringLiteral("Failed to load data: ") + inbox.error(),
                                         Overlay::Tone::Error);
        co_return;
    }
    m_feedbackRecords = inbox->feedback;
    m_complaintRecords = inbox->complaints;
    showLists();
    setReady();
}

// ---- status ---------------------------------------------------------------------------------

QCoro::Task<> InboxScreenState::changeComplaintStatus(QString id, QVariant status) {
    const QString key = Key::status + QChar(0x1f) + id;
    if (id.isEmpty() || m_busy.contains(key))
        co_return;
    const QString next = nextStatus(status);
    m_busy.insert(key);
    QPointer<InboxScreenState> self(this);
    const bool changed = co_await GoogleSheetApi::updateComplaintStatus(id, next);
    if (!self)
        co_return;
    m_busy.remove(key);
    if (!changed) {
        if (shown())
            Overlay::instance()->showMessage(QStringLiteral("Failed to update status"), Overlay::Tone::Error);
        co_return;
    }
    co_await loadData();
    if (stillShown(self))
        Overlay::instance()->showMessage(QStringLiteral("Status changed to ") + next,
                                         next == QLatin1String("finished") ? Overlay::Tone::Success
                                                                           : Overlay::Tone::Warning);
}

void InboxScreenState::_toggleComplaint(int position) {
    const QVariantMap record = m_complaints.get(position).value(QStringLiteral("source")).toMap();
    changeComplaintStatus(text(record, Key::id), record.value(Key::status));
}

// ---- deletion -------------------------------------------------------------------------------

QCoro::Task<> InboxScreenState::deleteFeedback(int position) {
    const QVariantMap card = m_feedback.get(position);
    const QVariantMap record = card.value(QStringLiteral("source")).toMap();
    const QString id = text(record, Key::id);
    const QString message = text(record, Key::message);
    const QString stamp = text(record, Key::timestamp);
    // Feedback ids are the sender's and repeat: the tapped row is the one that also holds this
    // message and stamp, and no other.
    const Deletion deletion{
        QStringLiteral("Delete Feedback"), QStringLiteral("Are you sure you want to delete this feedback?"),
        QStringLiteral("Feedback deleted successfully"), QStringLiteral("Failed to delete feedback: "),
        [id, message, stamp] { return GoogleSheetApi::deleteFeedback(id, message, stamp); }};
    return deleteAfterConfirming(id, card.value(QStringLiteral("key")).toString(), deletion);
}

QCoro::Task<> InboxScreenState::deleteComplaint(int position) {
    const QVariantMap card = m_complaints.get(position);
    const QString id = card.value(Key::id).toString();
    const Deletion deletion{
        QStringLiteral("Delete Complaint"), QStringLiteral("Are you sure you want to delete this complaint?"),
        QStringLiteral("Complaint deleted successfully"), QStringLiteral("Failed to delete complaint: "),
        [id] { return GoogleSheetApi::deleteComplaint(id); }};
    return deleteAfterConfirming(id, card.value(QStringLiteral("key")).toString(), deletion);
}

QCoro::Task<> InboxScreenState::deleteAfterConfirming(QString id, QString key, Deletion deletion) {
    // Without an id there is nothing to find the row by: the button does nothing.
    if (id.isEmpty() || m_busy.contains(key) || m_asking)
        co_return;
    m_asking = true;
    QPointer<InboxScreenState> self(this);
    const QVariantMap options{{QStringLiteral("acceptText"), QStringLiteral("Delete")},
                              {QStringLiteral("acceptTone"), int(Overlay::Tone::Error)},
                              {QStringLiteral("rejectText"), QStringLiteral("Cancel")}};
    const bool confirmed = co_await Overlay::confirm(deletion.title, deletion.question, options);
    if (self)
        self->m_asking = false;
    if (!confirmed || !stillShown(self))
        co_return;
    self->setBusy(key, true);
    const std::function<QCoro::Task<bool>()> remove = deletion.remove;
    const bool deleted = co_await remove();
    if (!self)
        co_return;
    m_busy.remove(key);
    if (!shown())
        co_return;
    // Whatever the result: the lists then show what the worksheets hold now.
    co_await loadData();
    if (!stillShown(self))
        co_return;
    if (deleted)
        Overlay::instance()->showMessage(deletion.done);
    else
        Overlay::instance()->showMessage(deletion.failed + notFound, Overlay::Tone::Error);
}
