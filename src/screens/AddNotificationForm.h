#pragma once

#include "FormState.h"

#include <QCoroTask>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

class NotificationsWidgetState;

// "Add Notification": title, message and type (none chosen at first). Nothing is validated: empty
// texts and a missing type are posted as they are. A failed post keeps the dialog open.
class AddNotificationForm : public FormState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The notifications screen makes its form")
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY fieldsChanged)
    Q_PROPERTY(QString message READ message WRITE setMessage NOTIFY fieldsChanged)
    // -1 while no type is chosen.
    Q_PROPERTY(int typeIndex READ typeIndex WRITE setTypeIndex NOTIFY fieldsChanged)
    Q_PROPERTY(QStringList types READ types CONSTANT)

public:
    explicit AddNotificationForm(NotificationsWidgetState *screen);

    QString title() const { return m_title; }
    void setTitle(const QString &text);
    QString message() const { return m_message; }
    void setMessage(const QString &text);
    int typeIndex() const { return m_typeIndex; }
    void setTypeIndex(int index);
    static QStringList types();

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
};
