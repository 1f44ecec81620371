#pragma once

#include "FormState.h"

#include <QCoroTask>
#include <QPointer>
#include <QStringList>

#include <optional>

class ProfileScreenState;

// "Send Feedback": one text, kept by the profile screen while it lives, so an unsent text survives
// closing and reopening the dialog. It is emptied only when the feedback was stored.
class FeedbackForm : public FormState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The profile screen makes its forms")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    explicit FeedbackForm(ProfileScreenState *profile);

    QString text() const { return m_text; }
    void setText(const QString &text);
    // Who the feedback is from, read when the dialog opened: the user's id or "anonymous".
    QString sender() const { return m_sender; }

    QCoro::Task<> submit() override;

signals:
    void textChanged();

protected:
    void aboutToOpen() override;

private:
    QPointer<ProfileScreenState> m_profile;
    QString m_text;
    QString m_sender;
    // Counts the openings, so a submission that ends after its dialog was closed (and maybe
    // opened again) knows it is no longer shown.
    int m_opening = 0;
};

// "Submit Complaint": title, type and description, fresh at every opening, except that the opening
// after a failed submission starts with what failed.
class ComplaintForm : public FormState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The profile screen makes its forms")
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY fieldsChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY fieldsChanged)
    Q_PROPERTY(int typeIndex READ typeIndex WRITE setTypeIndex NOTIFY fieldsChanged)
    Q_PROPERTY(QStringList types READ types CONSTANT)

public:
    explicit ComplaintForm(ProfileScreenState *profile);

    static QStringList types();

    QString title() const { return m_title; }
    void setTitle(const QString &text);
    QString description() const { return m_description; }
    void setDescription(const QString &text);
    int typeIndex() const { return m_typeIndex; }
    void setTypeIndex(int index);

    QCoro::Task<> submit() override;

signals:
    void fieldsChanged();

protected:
    void aboutToOpen() override;

private:
    struct Fields {
        QString title;
        QString description;
        int typeIndex = 0;
    };
    void setFields(const Fields &fields);

    QPointer<ProfileScreenState> m_profile;
    QString m_title;
    QString m_description;
    int m_typeIndex = 0;
    std::optional<Fields> m_failed;
    int m_opening = 0;
};
