#pragma once

#include "ScreenState.h"

#include <QColor>
#include <QVariantMap>

// The details page of one contact, built from the contact as it was when the page was opened:
// the avatar, the name, the role, calling and copying the number.
class ContactDetailsPageState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap contact READ contact WRITE setContact NOTIFY contactChanged)
    Q_PROPERTY(QString name READ name NOTIFY contactChanged)
    Q_PROPERTY(QString role READ role NOTIFY contactChanged)
    Q_PROPERTY(QString phone READ phone NOTIFY contactChanged)
    Q_PROPERTY(QString avatarText READ avatarText NOTIFY contactChanged)
    Q_PROPERTY(QColor avatarColor READ avatarColor NOTIFY contactChanged)

public:
    explicit ContactDetailsPageState(QObject *parent = nullptr);

    QVariantMap contact() const { return m_contact; }
    void setContact(const QVariantMap &contact);
    QString name() const { return m_contact.value(QStringLiteral("name")).toString(); }
    QString role() const { return m_contact.value(QStringLiteral("role")).toString(); }
    QString phone() const { return m_contact.value(QStringLiteral("phone")).toString(); }
    QString avatarText() const;
    QColor avatarColor() const;

    // "tel:" and the number as stored; nothing for an empty number.
    Q_INVOKABLE void _callContactNumber();
    // "Copy Number": the number on the clipboard, and a message saying so.
    Q_INVOKABLE void _copyNumber();

signals:
    void contactChanged();

private:
    QVariantMap m_contact;
};
