#include "AddNotificationForm.h"

#include "NotificationsProvider.h"
#include "NotificationsWidgetState.h"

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

void AddNotificationForm::aboutToOpen() {
    m_title.clear();
    m_message.clear();
    m_typeIndex = -1;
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
    const QList<QVariantMap> records{
        notification(NotificationsWidgetState::newIdentifier(screen->identifiers()))};
    QPointer<AddNotificationForm> self(this);
    setSubmitting(true);
    const Result<bool> inserted = co_await NotificationsProvider::insert(records);
    if (!self)
        co_return;
    setSubmitting(false);
    // A failed post keeps the dialog and its input; nothing is said.
    if (!inserted)
        co_return;
    // Also when nothing was written (no worksheet): the new read then shows why.
    if (ScreenState::stillShown(screen))
        screen->fetchNotifications();
    close();
}
