#pragma once

#include "RecordListModel.h"
#include "ScreenState.h"

#include <QCoroTask>
#include <QSet>
#include <QVariantMap>

#include <functional>

// The organisers' Inbox: the feedback and the complaints users sent, one list at a time; a
// complaint's status toggles between "ongoing" and "finished", and both kinds are deleted after a
// confirmation. The home shows its tab to organisers alone, and the screen checks the signed-in
// user itself too: for anyone else it reads nothing, shows nothing and changes nothing, whatever
// opened it.
class InboxScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(List selectedList READ selectedList NOTIFY selectedListChanged)
    // {key, message, dateLine, idLine, id, busy}: "No message" without one; the date and id lines
    // empty when there is nothing to say.
    Q_PROPERTY(RecordListModel *feedback READ feedback CONSTANT)
    // {key, title, message, typeText, status, finished, dateLine, idLine, id, busy, statusAction}.
    Q_PROPERTY(RecordListModel *complaints READ complaints CONSTANT)

public:
    enum class List { Feedback, Complaints };
    Q_ENUM(List)

    explicit InboxScreenState(QObject *parent = nullptr);

    List selectedList() const { return m_selected; }
    // The signed-in user's role is exactly "admin" (as the home's Inbox tab).
    bool organiser() const;
    RecordListModel *feedback() { return &m_feedback; }
    RecordListModel *complaints() { return &m_complaints; }

    // ---- rules ----
    // A stored ISO 8601 stamp as 'YYYY-MM-DD HH:MM:SS' (no fraction, no zone conversion); a text
    // that is not one is shown as it is.
    static QString formatTimestamp(const QString &stamp);
    // "finished" when the status is exactly "ongoing" (or absent, or empty), else "ongoing".
    static QString nextStatus(const QVariant &status);
    static QVariantMap feedbackCard(const QVariantMap &record, int position);
    static QVariantMap complaintCard(const QVariantMap &record, int position);

    // ---- operations ----
    // Switching lists never reloads.
    Q_INVOKABLE void _select(InboxScreenState::List list);
    Q_INVOKABLE void _loadData() { loadData(); }
    QCoro::Task<> loadData();
    void _reload() override { loadData(); }
    // From the status button and from a tap on the card alike.
    Q_INVOKABLE void _changeComplaintStatus(const QString &id, const QVariant &status) {
        changeComplaintStatus(id, status);
    }
    QCoro::Task<> changeComplaintStatus(QString id, QVariant status);
    // The status change of the complaint card at list position `position`.
    Q_INVOKABLE void _toggleComplaint(int position);
    // By list position: the feedback's row is singled out by its sender id, message and stamp
    // together (a sender's id repeats), the complaint's by its id.
    Q_INVOKABLE void _deleteFeedback(int position) { deleteFeedback(position); }
    QCoro::Task<> deleteFeedback(int position);
    Q_INVOKABLE void _deleteComplaint(int position) { deleteComplaint(position); }
    QCoro::Task<> deleteComplaint(int position);

signals:
    void selectedListChanged();

private:
    struct Deletion {
        QString title;
        QString question;
        QString done;
        QString failed;
        std::function<QCoro::Task<bool>()> remove;
    };
    QCoro::Task<> deleteAfterConfirming(QString id, QString key, Deletion deletion);
    void setBusy(const QString &key, bool busy);
    void showLists();

    List m_selected = List::Feedback;
    QList<QVariantMap> m_feedbackRecords;
    QList<QVariantMap> m_complaintRecords;
    RecordListModel m_feedback;
    RecordListModel m_complaints;
    // Cards whose status change or deletion runs (by key); a second tap waits for the first.
    QSet<QString> m_busy;
    // A deletion question is open (a second one would stack on it).
    bool m_asking = false;
    int m_load = 0;
};
