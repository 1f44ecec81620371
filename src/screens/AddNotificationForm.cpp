#include "AddNotificationForm.h"

#include "Clock.h"
#include "CongressTime.h"
#include "NotificationsProvider.h"
#include "NotificationsWidgetState.h"
#include "Outbox.h"
#include "Overlay.h"

#include <QJsonObject>
#include <QRegularExpression>

AddNotificationForm::AddNotificationForm(NotificationsWidgetState *screen)
    : FormState(screen)
    , m_screen(screen) {}

QStringList AddNotificationForm::types() {
    return {QStringLiteral("System"), QStringLiteral("Reminder"), QStringLiteral("Event")};
}

void AddNotificationForm::setTitle(const QString &text) {
    if (text == m_title)
        return;
    m_title = text;
    emit fieldsChanged();
}

void AddNotificationForm::setMessage(const QString &text) {
    if (text == m_message)
        return;
    m_message = text;
    emit fieldsChanged();
}

void AddNotificationForm::setTypeIndex(int index) {
    if (index == m_typeIndex || index < -1 || index >= types().size())
        return;
    m_typeIndex = index;
    emit fieldsChanged();
}

void AddNotificationForm::setScheduled(bool on) {
    if (on == m_scheduled)
        return;
    m_scheduled = on;
    emit fieldsChanged();
}

void AddNotificationForm::setSendDayIndex(int index) {
    if (index == m_sendDayIndex || index < 0 || index >= sendDays().size())
        return;
    m_sendDayIndex = index;
    emit fieldsChanged();
}

void AddNotificationForm::setSendTime(const QString &text) {
    if (text == m_sendTime)
        return;
    m_sendTime = text;
    emit fieldsChanged();
}

QStringList AddNotificationForm::sendDays() {
    return {QStringLiteral("Day 1 (27 Aug)"), QStringLiteral("Day 2 (28 Aug)"), QStringLiteral("Day 3 (29 Aug)")};
}

Result<qint64> AddNotificationForm::sendAtMs() const {
    static const QRegularExpression clock(QStringLiteral("^\\s*(\\d{1,2})[:.h](\\d{2})\\s*$"));
    const QRegularExpressionMatch match = clock.match(m_sendTime);
    const int hour = match.hasMatch() ? match.captured(1).toInt() : -1;
    const int minute = match.hasMatch() ? match.captured(2).toInt() : -1;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59)
        return Result<qint64>::failure(QStringLiteral("Enter the time to send it as HH:MM, e.g. 13:50."));
    const std::optional<qint64> at =
        CongressTime::at(CongressTime::dateOfDay(m_sendDayIndex), CongressTime::ClockTime{hour, minute});
    if (!at)
        return Result<qint64>::failure(QStringLiteral("Enter the time to send it as HH:MM, e.g. 13:50."));
    if (*at <= Clock::nowMSecsSinceEpoch())
        return Result<qint64>::failure(
            QStringLiteral("That moment has passed. Choose a later time, or turn off Send at to send it now."));
    return *at;
}

void AddNotificationForm::aboutToOpen() {
    m_title.clear();
    m_message.clear();
    m_typeIndex = -1;
    m_scheduled = false;
    // During the congress "Send at" starts on today.
    m_sendDayIndex = 0;
    const QDate today = CongressTime::toCongressTime(Clock::nowMSecsSinceEpoch()).date();
    for (int i = 0; i < 3; ++i)
        if (CongressTime::dateOfDay(i) == today)
            m_sendDayIndex = i;
    m_sendTime.clear();
    emit fieldsChanged();
}

QVariantMap AddNotificationForm::notification(const QString &identifier) const {
    QVariantMap record{{QStringLiteral("id"), identifier},
                       {QStringLiteral("title"), m_title},
                       {QStringLiteral("message"), m_message}};
    if (m_typeIndex >= 0)
        record.insert(QStringLiteral("type"), types().at(m_typeIndex));
    return record;
}

QCoro::Task<> AddNotificationForm::submit() {
    const QPointer<NotificationsWidgetState> screen = m_screen;
    if (!screen || !screen->isAdmin())
        co_return;
    if (!screen->isAdmin())
        co_return;
    QVariantMap record = notification(NotificationsWidgetState::newIdentifier(screen->identifiers()));
    if (m_scheduled) {
        const Result<qint64> at = sendAtMs();
        if (!at) {
            Overlay::instance()->showMessage(at.error(), Overlay::Tone::Error);
            co_return;
        }
        record.insert(QStringLiteral("send_at"), NotificationsProvider::sendAtText(*at));
    }
    QPointer<AddNotificationForm> self(this);
    setSubmitting(true);
    const Outbox::Delivery delivery = co_await Outbox::instance().submit(
        Outbox::notification, QStringLiteral("Notification: ") + m_title.left(60), QJsonObject::fromVariantMap(record));
    if (!self)
        co_return;
    setSubmitting(false);
    if (delivery.outcome == Outbox::Outcome::Kept) {
        close();
        if (ScreenState::stillShown(screen))
            Overlay::instance()->showMessage(Outbox::keptText(), Overlay::Tone::Plain);
        co_return;
    }
    // A refused post keeps the dialog and its input; nothing is said.
    if (delivery.outcome == Outbox::Outcome::Unstored || delivery.outcome == Outbox::Outcome::Refused)
        co_return;
    // Also when nothing was written (no worksheet): the new read then shows why.
    if (ScreenState::stillShown(screen))
        screen->fetchNotifications();
    close();
}
