#include "AddEventForm.h"

#include "CongressTime.h"
#include "GoogleSheetApi.h"
#include "Outbox.h"
#include "Overlay.h"
#include "SchedulePageState.h"

#include <QJsonObject>

AddEventForm::AddEventForm(SchedulePageState *page)
    : FormState(page)
    , m_page(page) {}

const QList<AddEventForm::Choice> &AddEventForm::types() {
    // The values are those the schedule draws icons for.
    static const QList<Choice> choices{
        {QString::fromLatin1(QT_TR_NOOP("General")), QStringLiteral("general")},
        {QString::fromLatin1(QT_TR_NOOP("Food")), QStringLiteral("food")},
        {QString::fromLatin1(QT_TR_NOOP("Transport")), QStringLiteral("transport")},
        {QString::fromLatin1(QT_TR_NOOP("Workshop")), QStringLiteral("workshop")},
        {QString::fromLatin1(QT_TR_NOOP("Ceremony")), QStringLiteral("ceremony")},
    };
    return choices;
}

const QList<AddEventForm::Choice> &AddEventForm::days() {
    // The values are those the schedule's day chips match.
    static const QList<Choice> choices{
        {QStringLiteral("Day 1 (27 Aug)"), QStringLiteral("1")},
        {QStringLiteral("Day 2 (28 Aug)"), QStringLiteral("2")},
        {QStringLiteral("Day 3 (29 Aug)"), QStringLiteral("3")},
    };
    return choices;
}

namespace {
// The types' names are the form's own texts, drawn in the language of the moment.
QStringList labelsOf(const QList<AddEventForm::Choice> &choices) {
    QStringList labels;
    for (const AddEventForm::Choice &choice : choices)
        labels.append(AddEventForm::tr(choice.first.toUtf8().constData()));
    return labels;
}
} // namespace

QStringList AddEventForm::typeLabels() const {
    QStringList labels = labelsOf(types());
    if (!m_otherType.isEmpty())
        labels.append(m_otherType);
    return labels;
}

QString AddEventForm::dialogTitle() const {
    return editing() ? tr("Edit Event") : tr("Add New Event");
}

QString AddEventForm::acceptText() const {
    //: The dialog's button that keeps the changes, or that adds the new item.
    return editing() ? tr("Save", "button") : tr("Add", "button");
}

QStringList AddEventForm::dayLabels() const {
    QStringList labels;
    for (int i = 0; i < days().size(); ++i)
        //: A congress day among the choices: "Day 1 (27 Aug)".
        labels.append(tr("Day %1 (%2)").arg(i + 1).arg(CongressTime::dayDateText(i, QLocale())));
    return labels;
}

void AddEventForm::setName(const QString &text) {
    if (text == m_name)
        return;
    m_name = text;
    emit fieldsChanged();
}

void AddEventForm::setDescription(const QString &text) {
    if (text == m_description)
        return;
    m_description = text;
    emit fieldsChanged();
}

void AddEventForm::setTime(const QString &text) {
    if (text == m_time)
        return;
    m_time = text;
    emit fieldsChanged();
}

void AddEventForm::setTypeIndex(int index) {
    if (index == m_typeIndex || index < 0 || index >= types().size() + (m_otherType.isEmpty() ? 0 : 1))
        return;
    m_typeIndex = index;
    emit fieldsChanged();
}

void AddEventForm::setDayIndex(int index) {
    if (index == m_dayIndex || index < 0 || index >= days().size())
        return;
    m_dayIndex = index;
    emit fieldsChanged();
}

void AddEventForm::aboutToOpen() {
    // An opening for editing has filled the fields already (openFor); every other starts afresh.
    if (!m_seen.isEmpty())
        return;
    fill({});
}

void AddEventForm::fill(const QVariantMap &record) {
    const auto text = [&record](const char *key) { return record.value(QLatin1String(key)).toString(); };
    m_name = text("name");
    m_description = text("description");
    m_time = text("time");
    m_otherType.clear();
    m_typeIndex = 0;
    const QString type = text("type");
    if (!type.isEmpty()) {
        m_typeIndex = -1;
        for (qsizetype i = 0; i < types().size(); ++i)
            if (types().at(i).second == type)
                m_typeIndex = int(i);
        if (m_typeIndex < 0) {
            // A type typed into the sheet by hand is kept unless the organiser picks another.
            m_otherType = type;
            m_typeIndex = int(types().size());
        }
    }
    m_dayIndex = 0;
    for (qsizetype i = 0; i < days().size(); ++i)
        if (days().at(i).second == text("day"))
            m_dayIndex = int(i);
    emit fieldsChanged();
}

void AddEventForm::openFor(const QVariantMap &record) {
    if (isOpen())
        return;
    m_seen.clear();
    for (const char *key : {"id", "name", "description", "type", "time", "day"})
        m_seen.insert(QLatin1String(key), record.value(QLatin1String(key)).toString());
    fill(m_seen);
    _open();
}

void AddEventForm::dismissed() {
    m_seen.clear();
    emit fieldsChanged();
}

QVariantMap AddEventForm::event() const {
    const QString type = m_typeIndex < types().size() ? types().at(m_typeIndex).second : m_otherType;
    return {{QStringLiteral("name"), m_name},
            {QStringLiteral("description"), m_description},
            {QStringLiteral("type"), type},
            {QStringLiteral("time"), m_time},
            {QStringLiteral("day"), days().at(m_dayIndex).second}};
}

QCoro::Task<> AddEventForm::submit() {
    // Only an organiser's page takes an event, whoever opened the form.
    if (!m_page || !m_page->isAdmin())
        co_return;
    // Not trimmed: a name of blanks counts as filled, and the time is free text.
    if (m_name.isEmpty() || m_time.isEmpty()) {
        Overlay::instance()->showMessage(tr("Please fill all required fields"),
                                         Overlay::Tone::Error);
        co_return;
    }
    if (!m_page || !m_page->isAdmin())
        co_return;
    if (editing()) {
        co_await save();
        co_return;
    }
    QPointer<AddEventForm> self(this);
    setSubmitting(true);
    Outbox &outbox = Outbox::instance();
    QJsonObject record = QJsonObject::fromVariantMap(event());
    record.insert(QStringLiteral("id"), outbox.newId());
    const Outbox::Delivery delivery =
        co_await outbox.submit(Outbox::eventAdd, //: What the outbox names an event waiting to be added: "Event: Opening Ceremony".
        tr("Event: %1").arg(m_name.left(60)), record);
    if (!self)
        co_return;
    setSubmitting(false);
    const QPointer<SchedulePageState> page = m_page;
    if (delivery.outcome == Outbox::Outcome::Kept) {
        close();
        if (ScreenState::stillShown(page))
            Overlay::instance()->showMessage(Outbox::keptText(), Overlay::Tone::Plain);
        co_return;
    }
    const bool added = delivery.outcome == Outbox::Outcome::Sent;
    if (!added) {
        // The dialog stays open with its input, so the organiser can try again.
        if (ScreenState::stillShown(page))
            Overlay::instance()->showMessage(tr("Failed to add event"), Overlay::Tone::Error);
        co_return;
    }
    close();
    if (!ScreenState::stillShown(page))
        co_return;
    co_await page->loadEvents();
    if (ScreenState::stillShown(page))
        Overlay::instance()->showMessage(tr("Event added successfully"), Overlay::Tone::Success);
}

QCoro::Task<> AddEventForm::save() {
    QPointer<AddEventForm> self(this);
    setSubmitting(true);
    const QVariantMap seen = m_seen;
    // Through the outbox like every write: an edit that cannot go now waits on the device.
    const QJsonObject record{{QStringLiteral("seen"), QJsonObject::fromVariantMap(seen)},
                             {QStringLiteral("values"), QJsonObject::fromVariantMap(event())}};
    const Outbox::Delivery delivery = co_await Outbox::instance().submit(
        Outbox::eventEdit, tr("Edit event: %1").arg(m_name.left(60)), record);
    if (!self)
        co_return;
    setSubmitting(false);
    const QPointer<SchedulePageState> page = m_page;
    if (delivery.outcome == Outbox::Outcome::Kept) {
        close();
        m_seen.clear();
        emit fieldsChanged();
        if (ScreenState::stillShown(page))
            Overlay::instance()->showMessage(Outbox::keptText(), Overlay::Tone::Plain);
        co_return;
    }
    const GoogleSheetApi::Edit edit = Outbox::editOf(delivery.outcome);
    const auto message = [&page](const QString &text, Overlay::Tone tone) {
        if (ScreenState::stillShown(page))
            Overlay::instance()->showMessage(text, tone);
    };
    switch (edit) {
    case GoogleSheetApi::Edit::Failed:
        // The dialog stays open with its input, so the organiser can try again.
        message(tr("Failed to save event"), Overlay::Tone::Error);
        co_return;
    case GoogleSheetApi::Edit::Changed: {
        // Another organiser's change is not overwritten unseen: the schedule shows it, the dialog
        // keeps what this organiser typed, and a second "Save" replaces the new version knowingly.
        if (!ScreenState::stillShown(page))
            co_return;
        co_await page->loadEvents();
        if (!self || !ScreenState::stillShown(page))
            co_return;
        const QString id = seen.value(QStringLiteral("id")).toString();
        bool found = false;
        for (const QVariantMap &record : page->events())
            if (record.value(QStringLiteral("id")).toString() == id) {
                for (auto it = m_seen.begin(); it != m_seen.end(); ++it)
                    it.value() = record.value(it.key()).toString();
                found = true;
                break;
            }
        if (!found) {
            close();
            m_seen.clear();
            message(tr("This event is no longer in the schedule; nothing was saved."),
                    Overlay::Tone::Error);
            co_return;
        }
        message(tr("Someone else changed this event meanwhile; nothing was saved. The schedule "
                               "now shows their version: press Save again to replace it."),
                Overlay::Tone::Warning);
        co_return;
    }
    case GoogleSheetApi::Edit::Gone:
    case GoogleSheetApi::Edit::Saved:
        break;
    }
    close();
    m_seen.clear();
    emit fieldsChanged();
    if (!ScreenState::stillShown(page))
        co_return;
    co_await page->loadEvents();
    if (edit == GoogleSheetApi::Edit::Gone)
        message(tr("This event is no longer in the schedule; nothing was saved."),
                Overlay::Tone::Error);
    else
        message(tr("Event saved"), Overlay::Tone::Success);
}
