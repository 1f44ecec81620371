#pragma once

#include "FormState.h"

#include <QCoroTask>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <utility>

class SchedulePageState;

// "Add New Event" on the schedule: name, description, time, type and day. Every opening starts
// afresh; a failed add keeps the dialog open with its input. "Add" is disabled while the append
// runs, so a second tap cannot add the event twice. Opened for an event of the schedule it is "Edit
// Event": the fields start as the event has them and "Save" rewrites that event's row in place,
// keeping its id (and so the participants' stars, reminders and change alerts).
class AddEventForm : public FormState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The schedule page makes its form")
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY fieldsChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY fieldsChanged)
    Q_PROPERTY(QString time READ time WRITE setTime NOTIFY fieldsChanged)
    Q_PROPERTY(int typeIndex READ typeIndex WRITE setTypeIndex NOTIFY fieldsChanged)
    Q_PROPERTY(int dayIndex READ dayIndex WRITE setDayIndex NOTIFY fieldsChanged)
    Q_PROPERTY(QStringList typeLabels READ typeLabels NOTIFY fieldsChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY fieldsChanged)
    Q_PROPERTY(QString dialogTitle READ dialogTitle NOTIFY fieldsChanged)
    Q_PROPERTY(QString acceptText READ acceptText NOTIFY fieldsChanged)
    Q_PROPERTY(QStringList dayLabels READ dayLabels CONSTANT)

public:
    using Choice = std::pair<QString, QString>; // label, stored value

    explicit AddEventForm(SchedulePageState *page);

    static const QList<Choice> &types();
    static const QList<Choice> &days();

    QString name() const { return m_name; }
    void setName(const QString &text);
    QString description() const { return m_description; }
    void setDescription(const QString &text);
    QString time() const { return m_time; }
    void setTime(const QString &text);
    int typeIndex() const { return m_typeIndex; }
    void setTypeIndex(int index);
    int dayIndex() const { return m_dayIndex; }
    void setDayIndex(int index);
    QStringList typeLabels() const;
    QStringList dayLabels() const;

    // The map addEvent takes: "name", "description", "type", "time", "day".
    QVariantMap event() const;

    bool editing() const { return !m_seen.isEmpty(); }
    QString dialogTitle() const;
    QString acceptText() const;
    // Opens the dialog over `record` (an event of the schedule, with its id) for editing.
    void openFor(const QVariantMap &record);
    // The event as the organiser saw it when the dialog opened (empty when adding).
    const QVariantMap &seen() const { return m_seen; }

    QCoro::Task<> submit() override;

signals:
    void fieldsChanged();

protected:
    void aboutToOpen() override;
    void dismissed() override;

private:
    QCoro::Task<> save();
    void fill(const QVariantMap &record);

private:
    QPointer<SchedulePageState> m_page;
    QString m_name;
    QString m_description;
    QString m_time;
    int m_typeIndex = 0;
    int m_dayIndex = 0;
    // The edited event's record; a type the choices lack stays a choice of its own.
    QVariantMap m_seen;
    QString m_otherType;
};
