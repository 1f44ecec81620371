#include "EventPageState.h"

#include "AddEventForm.h"
#include "AppServices.h"
#include "Bidi.h"
#include "Clock.h"
#include "CongressTime.h"
#include "GoogleSheetApi.h"
#include "Language.h"
#include "Navigation.h"
#include "Outbox.h"
#include "Overlay.h"
#include "Platform.h"
#include "Plural.h"
#include "ProgrammeModel.h"
#include "SchedulePageState.h"
#include "Timings.h"
#include "UserProvider.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {
QString text(const QVariantMap &record, const QString &key) {
    return record.value(key).toString();
}

QString clock(qint64 ms) {
    return CongressTime::toCongressTime(ms).toString(QStringLiteral("HH:mm"));
}

QJsonObject storedRatings() {
    const std::optional<QString> stored = Platform::instance().preferences().getString(EventPageState::ratingsKey);
    if (!stored)
        return {};
    // A value this page did not write is no rating at all.
    const QJsonDocument document = QJsonDocument::fromJson(stored->toUtf8());
    return document.isObject() ? document.object() : QJsonObject();
}
} // namespace

EventPageState::EventPageState(QObject *parent)
    : EventPageState(&AppServices::userProvider(), parent) {}

EventPageState::EventPageState(UserProvider *users, QObject *parent)
    : ScreenState(parent)
    , m_users(users)
    , m_overlaps({QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("time"), QStringLiteral("dayLine")},
                 QStringLiteral("id")) {
    ProgrammeModel &model = ProgrammeModel::instance();
    connect(&model, &ProgrammeModel::programmeChanged, this, &EventPageState::refresh);
    connect(&model, &ProgrammeModel::favouritesChanged, this, &EventPageState::eventChanged);
    connect(&model, &ProgrammeModel::changedMarksChanged, this, &EventPageState::eventChanged);
    if (m_users)
        connect(m_users, &UserProvider::changed, this, &EventPageState::ratingChanged);
    m_clock.setInterval(Timings::current().clockRecheck);
    connect(&m_clock, &QTimer::timeout, this, &EventPageState::ratingChanged);
    m_clock.start();
    // The day line, the type and the rating's hint are written in the language of the moment.
    connect(&Language::instance(), &Language::changed, this, &EventPageState::refresh);
}

void EventPageState::setEventId(const QString &id) {
    if (id == m_eventId)
        return;
    m_eventId = id;
    refresh();
    readSavedRating();
}

std::optional<qsizetype> EventPageState::position() const {
    const QList<qsizetype> positions = ProgrammeModel::instance().programme().withId(m_eventId);
    if (m_eventId.isEmpty() || positions.isEmpty())
        return std::nullopt;
    return positions.first();
}

void EventPageState::refresh() {
    const std::optional<qsizetype> at = position();
    if (!at) {
        m_event.clear();
        m_overlaps.setRecords({});
        setFailed(tr("This event is no longer in the programme."));
        emit eventChanged();
        emit ratingChanged();
        return;
    }
    const Programme &programme = ProgrammeModel::instance().programme();
    const ProgrammeEvent &event = programme.at(*at);
    m_event = {{QStringLiteral("id"), event.id},     {QStringLiteral("name"), event.name},
               {QStringLiteral("description"), event.description},
               {QStringLiteral("type"), event.type}, {QStringLiteral("time"), event.time},
               {QStringLiteral("day"), event.day}};
    // Every other event whose time overlaps this one's, starred or not.
    QSet<QString> everyId;
    for (const ProgrammeEvent &other : programme.events())
        if (!other.id.isEmpty())
            everyId.insert(other.id);
    QList<QVariantMap> rows;
    for (const qsizetype other : programme.overlapsWith(*at, everyId)) {
        const ProgrammeEvent &e = programme.at(other);
        rows.append({{QStringLiteral("id"), e.id},
                     {QStringLiteral("name"), eventTitle(e.name)},
                     {QStringLiteral("time"), e.time.trimmed()},
                     {QStringLiteral("dayLine"), e.dayIndex >= 0 ? MyProgramme::dayTitle(e.dayIndex) : QString()}});
    }
    m_overlaps.setRecords(rows);
    setReady();
    emit eventChanged();
    emit ratingChanged();
}

QString EventPageState::name() const {
    return eventTitle(text(m_event, QStringLiteral("name")));
}

QString EventPageState::icon() const {
    return SchedulePageState::_getIconForType(m_event.value(QStringLiteral("type")));
}

QString EventPageState::typeLabel() const {
    const QString type = text(m_event, QStringLiteral("type"));
    for (const AddEventForm::Choice &choice : AddEventForm::types())
        if (choice.second == type)
            return AddEventForm::tr(choice.first.toUtf8().constData());
    return type.isEmpty() ? AddEventForm::tr(AddEventForm::types().first().first.toUtf8().constData()) : type;
}

QString EventPageState::dayLine() const {
    const int day = CongressTime::dayIndex(text(m_event, QStringLiteral("day")));
    return day >= 0 ? MyProgramme::dayTitle(day) : QString();
}

QString EventPageState::timeLine() const {
    const std::optional<qsizetype> at = position();
    if (at) {
        const ProgrammeEvent &event = ProgrammeModel::instance().programme().at(*at);
        if (event.interval)
            return clock(event.interval->startMs) + QStringLiteral(" \u2013 ") + clock(event.interval->endMs);
    }
    return text(m_event, QStringLiteral("time")).trimmed();
}

QString EventPageState::whenLine() const {
    QStringList parts{dayLine(), Bidi::isolated(timeLine())};
    parts.removeAll(QString());
    return parts.join(QStringLiteral(" \u00b7 "));
}

QString EventPageState::description() const {
    return text(m_event, QStringLiteral("description"));
}

bool EventPageState::starred() const {
    return !m_eventId.isEmpty() && ProgrammeModel::instance().isFavourite(m_eventId);
}

bool EventPageState::canStar() const {
    return !m_event.isEmpty() && !m_eventId.isEmpty();
}

bool EventPageState::changed() const {
    return !m_eventId.isEmpty() && ProgrammeModel::instance().isChanged(m_eventId);
}

bool EventPageState::canExport() const {
    const std::optional<qsizetype> at = position();
    return at && ProgrammeModel::instance().programme().at(*at).interval.has_value();
}

void EventPageState::_toggleStar() {
    if (canStar())
        m_programme._toggleFavourite(m_eventId);
}

void EventPageState::_openOverlap(const QString &id) {
    if (id.isEmpty() || !ProgrammeModel::instance().programme().contains(id))
        return;
    m_programme._openEvent(id);
    Navigation::instance()->push(ScreenId::EventPage, {{QStringLiteral("eventId"), id}});
}

// ---- calendar -------------------------------------------------------------------------------

bool EventPageState::addToCalendar(const ExportFile &exportFile) {
    const std::optional<qsizetype> at = position();
    if (!canExport() || !at) {
        Overlay::instance()->showMessage(!at ? tr("This event is no longer in the programme.")
                                             : tr("This event has no time a calendar can take."),
                                         Overlay::Tone::Error);
        return false;
    }
    // A file name of the event's own: "TALVOR-2025-Opening-Ceremony.ics".
    QString base = name();
    base.replace(QRegularExpression(QStringLiteral("[^\\w]+"), QRegularExpression::UseUnicodePropertiesOption),
                 QStringLiteral("-"));
    base = base.left(60);
    while (base.startsWith(u'-'))
        base.remove(0, 1);
    while (base.endsWith(u'-'))
        base.chop(1);
    const QString file = QStringLiteral("TALVOR-2025-%1.ics").arg(base.isEmpty() ? QStringLiteral("event") : base);
    return exportFile.saveAndTell(ProgrammeModel::instance().calendar({*at}), file).ok();
}

// ---- rating ---------------------------------------------------------------------------------

qint64 EventPageState::rateableFromMs(const QVariantMap &event) {
    const ProgrammeEvent parsed = Programme({event}).at(0);
    if (parsed.interval)
        return parsed.interval->startMs;
    if (parsed.dayIndex >= 0)
        return CongressTime::at(CongressTime::dateOfDay(parsed.dayIndex), {0, 0}).value_or(CongressTime::beginsMs());
    return CongressTime::beginsMs();
}

QString EventPageState::userId() const {
    return m_users ? m_users->currentUser().value(QStringLiteral("id")).toString().trimmed() : QString();
}

bool EventPageState::ratingOpen() const {
    return ratingHint().isEmpty();
}

QString EventPageState::ratingHint() const {
    if (m_event.isEmpty() || m_eventId.isEmpty())
        return tr("This event cannot be rated.");
    if (userId().isEmpty())
        return tr("Sign in to rate this session.");
    if (Clock::nowMSecsSinceEpoch() < rateableFromMs(m_event))
        return tr("You can rate this session once it has started.");
    return QString();
}

void EventPageState::setStars(int stars) {
    if (stars < 0 || stars > 5 || stars == m_stars)
        return;
    m_stars = stars;
    emit ratingChanged();
}

void EventPageState::setComment(const QString &comment) {
    if (comment == m_comment)
        return;
    m_comment = comment;
    emit ratingChanged();
}

int EventPageState::commentLength() const {
    return int(m_comment.toUcs4().size());
}

bool EventPageState::canSubmit() const {
    return ratingOpen() && !m_submitting && m_stars >= 1 && m_stars <= 5 && commentLength() <= commentLimit;
}

void EventPageState::readSavedRating() {
    const QJsonObject mine = storedRatings().value(m_eventId).toObject();
    const int stars = mine.value(QStringLiteral("stars")).toInt();
    m_savedStars = stars >= 1 && stars <= 5 ? stars : 0;
    m_stars = m_savedStars;
    m_comment = m_savedStars ? mine.value(QStringLiteral("comment")).toString() : QString();
    emit ratingChanged();
}

QCoro::Task<bool> EventPageState::submitRating() {
    if (m_submitting)
        co_return false;
    if (!ratingOpen()) {
        Overlay::instance()->showMessage(ratingHint(), Overlay::Tone::Warning);
        co_return false;
    }
    if (m_stars < 1 || m_stars > 5) {
        Overlay::instance()->showMessage(tr("Choose from 1 to 5 stars."), Overlay::Tone::Warning);
        co_return false;
    }
    if (commentLength() > commentLimit) {
        Overlay::instance()->showMessage(
            tr("A comment can hold at most %1 characters.").arg(commentLimit), Overlay::Tone::Warning);
        co_return false;
    }
    QPointer<EventPageState> self(this);
    m_submitting = true;
    emit ratingChanged();
    const QString eventId = m_eventId;
    const int stars = m_stars;
    const QString comment = m_comment.trimmed();
    // Written like feedback: through the outbox, so a rating given without a connection waits.
    const QJsonObject record{{QStringLiteral("event_id"), eventId},
                             {QStringLiteral("user_id"), userId()},
                             {QStringLiteral("stars"), stars},
                             {QStringLiteral("comment"), comment}};
    SourcePlurals::install();
    //: What the outbox names a rating waiting to be sent: "Rating: 4 stars".
    const QString summary = tr("Rating: %n star(s)", nullptr, stars);
    const Outbox::Delivery delivery = co_await Outbox::instance().submit(Outbox::rating, summary, record);
    const bool kept = delivery.outcome == Outbox::Outcome::Kept;
    const bool saved = delivery.outcome == Outbox::Outcome::Sent || kept;
    if (!self)
        co_return saved;
    m_submitting = false;
    if (saved) {
        // Remembered on the device, so the page shows the rating again without a read.
        QJsonObject all = storedRatings();
        all.insert(eventId, QJsonObject{{QStringLiteral("stars"), stars}, {QStringLiteral("comment"), comment}});
        Platform::instance().preferences().setString(
            ratingsKey, QString::fromUtf8(QJsonDocument(all).toJson(QJsonDocument::Compact)));
        m_savedStars = stars;
    }
    emit ratingChanged();
    if (!stillShown(self))
        co_return saved;
    if (kept)
        Overlay::instance()->showMessage(Outbox::keptText(), Overlay::Tone::Plain);
    else if (saved)
        Overlay::instance()->showMessage(tr("Thank you! Your rating was saved."), Overlay::Tone::Success);
    else
        // What was chosen and typed stays, so "Submit" can be pressed again.
        Overlay::instance()->showMessage(tr("Your rating could not be saved. Please try again."),
                                         Overlay::Tone::Error);
    co_return saved;
}
