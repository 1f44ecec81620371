#include "AddEventForm.h"

#include "GoogleSheetApi.h"
#include "Overlay.h"
#include "SchedulePageState.h"

AddEventForm::AddEventForm(SchedulePageState *page)
    : FormState(page)
    , m_page(page) {}

const QList<AddEventForm::Choice> &AddEventForm::types() {
    // The values are those the schedule draws icons for.
    static const QList<Choice> choices{
        {QStringLiteral("General"), QStringLiteral("general")},
        {QStringLiteral("Food"), QStringLiteral("food")},
        {QStringLiteral("Transport"), QStringLiteral("transport")},
        {QStringLiteral("Workshop"), QStringLiteral("workshop")},
        {QStringLiteral("Ceremony"), QStringLiteral("ceremony")},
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
QStringList labelsOf(const QList<AddEventForm::Choice> &choices) {
    QStringList labels;
    for (const AddEventForm::Choice &choice : choices)
        labels.append(choice.first);
    return labels;
}
} // namespace

QStringList AddEventForm::typeLabels() const {
    return labelsOf(types());
}

QStringList AddEventForm::dayLabels() const {
    return labelsOf(days());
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
    if (index == m_typeIndex || index < 0 || index >= types().size())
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
    m_name.clear();
    m_description.clear();
    m_time.clear();
    m_typeIndex = 0;
    m_dayIndex = 0;
    emit fieldsChanged();
}

QVariantMap AddEventForm::event() const {
    return {{QStringLiteral("name"), m_name},
            {QStringLiteral("description"), m_description},
            {QStringLiteral("type"), types().at(m_typeIndex).second},
            {QStringLiteral("time"), m_time},
            {QStringLiteral("day"), days().at(m_dayIndex).second}};
}

QCoro::Task<> AddEventForm::submit() {
    // Only an organiser's page takes an event, whoever opened the form.
    if (!m_page || !m_page->isAdmin())
        co_return;
    // Not trimmed: a name of blanks counts as filled, and the time is free text.
    if (m_name.isEmpty() || m_time.isEmpty()) {
        Overlay::instance()->showMessage(QStringLiteral("Please fill all required fields"),
                                         Overlay::Tone::Error);
        co_return;
    }
    QPointer<AddEventForm> self(this);
    setSubmitting(true);
    const bool added = co_await GoogleSheetApi::addEvent(event());
    if (!self)
        co_return;
    setSubmitting(false);
    const QPointer<SchedulePageState> page = m_page;
    if (!added) {
        // The dialog stays open with its input, so the organiser can try again.
        if (ScreenState::stillShown(page))
            Overlay::instance()->showMessage(QStringLiteral("Failed to add event"), Overlay::Tone::Error);
        co_return;
    }
    close();
    if (!ScreenState::stillShown(page))
        co_return;
    co_await page->loadEvents();
    if (ScreenState::stillShown(page))
        Overlay::instance()->showMessage(QStringLiteral("Event added successfully"), Overlay::Tone::Success);
}
