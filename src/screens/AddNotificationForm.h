#pragma once

#include "FormState.h"
#include "Result.h"

#include <QCoroTask>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

class NotificationsWidgetState;

// "Add Notification": title, message and type (none chosen at first), and optionally "Send at", a
// day and time of the congress in congress time from which devices show it. Title, message and type
// are not validated: empty texts and a missing type are posted as they are; a "Send at" must be a
// time (HH:MM) still to come. A failed post keeps the dialog open.
class AddNotificationForm : public FormState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The notifications screen makes its form")
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY fieldsChanged)
    Q_PROPERTY(QString message READ message WRITE setMessage NOTIFY fieldsChanged)
    // -1 while no type is chosen.
    Q_PROPERTY(int typeIndex READ typeIndex WRITE setTypeIndex NOTIFY fieldsChanged)
    Q_PROPERTY(QStringList types READ types CONSTANT)
    Q_PROPERTY(bool scheduled READ scheduled WRITE setScheduled NOTIFY fieldsChanged)
    Q_PROPERTY(int sendDayIndex READ sendDayIndex WRITE setSendDayIndex NOTIFY fieldsChanged)
    Q_PROPERTY(QString sendTime READ sendTime WRITE setSendTime NOTIFY fieldsChanged)
    Q_PROPERTY(QStringList sendDays READ sendDays CONSTANT)

public:
    explicit AddNotificationForm(NotificationsWidgetState *screen);

    QString title() const { return m_title; }
    void setTitle(const QString &text);
    QString message() const { return m_message; }
    void setMessage(const QString &text);
    int typeIndex() const { return m_typeIndex; }
    void setTypeIndex(int index);
    static QStringList types();
    bool scheduled() const { return m_scheduled; }
    void setScheduled(bool on);
    int sendDayIndex() const { return m_sendDayIndex; }
    void setSendDayIndex(int index);
    QString sendTime() const { return m_sendTime; }
    void setSendTime(const QString &text);
    static QStringList sendDays();
    // The moment of "Send at" (ms since the epoch), or why there is none.
    Result<qint64> sendAtMs() const;

    // The record posted, with the identifier given: "type" only when one was chosen.
    QVariantMap notification(const QString &identifier) const;

    QCoro::Task<> submit() override;

signals:
    void fieldsChanged();

protected:
    void aboutToOpen() override;

private:
    QPointer<NotificationsWidgetState> m_screen;
    QString m_title;
    QString m_message;
    int m_typeIndex = -1;
    bool m_scheduled = false;
    int m_sendDayIndex = 0;
    QString m_sendTime;
};
