#pragma once

#include <QTimer>

#include "ExportFile.h"
#include "LastGoodCopy.h"
#include "RecordListModel.h"
#include "Result.h"
#include "ScreenState.h"

#include <QJsonObject>
#include <QUrl>

#include <QCoroTask>
#include <QSet>
#include <QVariantMap>

#include <functional>

// The organisers' Inbox: the feedback and the complaints users sent, one list at a time; a
// complaint's status toggles between "ongoing" and "finished", and both kinds are deleted after a
// confirmation. A third part sums up the session ratings by event. The home shows its tab to
// organisers alone, and the screen checks the signed-in user itself too: for anyone else it reads
// nothing, shows nothing and changes nothing, whatever opened it.
class InboxScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(List selectedList READ selectedList NOTIFY selectedListChanged)
    // {key, message, dateLine, idLine, id, busy, waiting}: "No message" without one; the date and id
    // lines empty when there is nothing to say; `waiting` while its deletion waits in the outbox.
    Q_PROPERTY(RecordListModel *feedback READ feedback CONSTANT)
    // {key, title, message, typeText, status, finished, dateLine, idLine, id, busy, statusAction,
    // waiting}: a status change waiting in the outbox is shown as it will be, with `waiting`.
    Q_PROPERTY(RecordListModel *complaints READ complaints CONSTANT)
    // Both lists as read last ("cached_inbox") and the offline line while they are shown offline.
    Q_PROPERTY(LastGoodCopy *offlineCopy READ offlineCopy CONSTANT)
    // The feedback opened from its card, read whole: {message, dateLine, idLine}; empty when none is
    // open.
    Q_PROPERTY(QVariantMap openedFeedback READ openedFeedback NOTIFY openedFeedbackChanged)
    // Per rated event, most ratings first: {key (the event id), name, average ("4.3"), count,
    // countText ("12 ratings"), distribution (5 counts, 1 star first), shares (5 fractions of the
    // largest), comments ({stars, text, dateLine}, newest first), moreComments, expanded}.
    Q_PROPERTY(RecordListModel *ratings READ ratings CONSTANT)
    // "3 rows of the ratings worksheet could not be read and are left out", or empty.
    Q_PROPERTY(QString ratingsNote READ ratingsNote NOTIFY ratingsNoteChanged)
    // False for anyone but an organiser: the view then says the Inbox is theirs alone.
    Q_PROPERTY(bool organiser READ organiser NOTIFY loadStatusChanged)

public:
    enum class List { Feedback, Complaints, Ratings };
    Q_ENUM(List)

    explicit InboxScreenState(QObject *parent = nullptr);

    List selectedList() const { return m_selected; }
    // The signed-in user's role is exactly "admin" (as the home's Inbox tab).
    bool organiser() const;
    RecordListModel *feedback() { return &m_feedback; }
    RecordListModel *complaints() { return &m_complaints; }
    RecordListModel *ratings() { return &m_ratings; }
    QString ratingsNote() const { return m_ratingsNote; }

    // The ratings of each event: rows without an event id or without 1 to 5 whole stars are left
    // out (and counted in `skipped`); a user's later row for an event replaces an earlier one.
    struct EventRatings {
        QString eventId;
        QString name;
        int count = 0;
        double average = 0;
        int distribution[5] = {0, 0, 0, 0, 0};
        QList<QVariantMap> comments; // {stars, text, timestamp}, newest first
    };
    static QList<EventRatings> summariseRatings(const QList<QVariantMap> &ratings,
                                                const QList<QVariantMap> &events, int *skipped = nullptr);
    // 1 to 5 from a stars cell ("4", " 4 ", "4.0"); 0 for anything else.
    static int readStars(const QString &cell);
    // How many comments a card shows until it is expanded.
    static constexpr int commentsShown = 3;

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
    // `quiet`: a read in the background while the copy is shown offline.
    QCoro::Task<> loadData(bool quiet = false);
    LastGoodCopy *offlineCopy() { return &m_copy; }
    static inline const QString cacheKey = QStringLiteral("cached_inbox");
    // [feedback, complaints, ratings, events] as stored (the events by id and name, for the ratings'
    // names); a copy of an older version holds the first two alone. Nothing when the value has
    // another shape.
    struct Copy {
        QList<QVariantMap> feedback;
        QList<QVariantMap> complaints;
        QList<QVariantMap> ratings;
        QList<QVariantMap> events;
    };
    static std::optional<Copy> listsFromCopy(const std::optional<QJsonArray> &copy);
    static QJsonArray copyOf(const Copy &lists);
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
    // A tap or Return on a feedback card: its whole text, with its date and sender. A position
    // outside the list opens nothing.
    Q_INVOKABLE void _openFeedback(int position);
    Q_INVOKABLE void _closeFeedback();
    QVariantMap openedFeedback() const { return m_openedFeedback; }
    QCoro::Task<> deleteFeedback(int position);
    Q_INVOKABLE void _deleteComplaint(int position) { deleteComplaint(position); }
    QCoro::Task<> deleteComplaint(int position);
    // The three CSV files of the last load, by name: "TALVOR-2025-feedback-2025-08-28.csv", ...
    QList<std::pair<QString, QByteArray>> exportFiles() const;
    // "Export" (organisers): asks the view for a folder (exportFolderRequested) or saves in the app's.
    Q_INVOKABLE void _export();
    // Writes the three files into `folder`, each whole or not at all; their paths, or why not.
    // Saves the three files as every export is saved (Downloads, else Documents, else the app's
    // folder) and says where they went; `folder` puts them there instead (tests).
    Result<QStringList> exportTo(const ExportFile &exportFile);
    Result<QStringList> exportTo(const QString &folder);
    // Shows all comments of the event's card, or only the newest again.
    Q_INVOKABLE void _toggleComments(const QString &eventId);

signals:
    void selectedListChanged();
    void openedFeedbackChanged();
    void ratingsNoteChanged();

private:
    struct Deletion {
        QString title;
        QString question;
        QString done;
        QString failed;
        // Through the outbox: the kind, its summary and the card's record as the card showed it.
        QString kind;
        QString summary;
        QJsonObject snapshot;
    };
    QCoro::Task<> deleteAfterConfirming(QString id, QString key, Deletion deletion);
    void setBusy(const QString &key, bool busy);
    void showLists();
    // The ratings' summary and its note from the records, in the language in force.
    void summarise();
    void showRatings();

    List m_selected = List::Feedback;
    QVariantMap m_openedFeedback;
    QList<QVariantMap> m_feedbackRecords;
    QList<QVariantMap> m_complaintRecords;
    RecordListModel m_feedback;
    RecordListModel m_complaints;
    RecordListModel m_ratings;
    QList<EventRatings> m_ratingSummary;
    QList<QVariantMap> m_ratingRecords;
    QList<QVariantMap> m_eventRecords;
    bool m_loaded = false;
    QSet<QString> m_expanded;
    QString m_ratingsNote;
    // Cards whose status change or deletion runs (by key); a second tap waits for the first.
    QSet<QString> m_busy;
    // A deletion question is open (a second one would stack on it).
    bool m_asking = false;
    int m_load = 0;
    LastGoodCopy m_copy{cacheKey};
    // Reads the worksheet again after an item of those kinds has left the outbox.
    QTimer m_readAfterOutbox;
    // The outbox's kinds that mark a card.
    const QStringList m_waitingKinds{QStringLiteral("complaint-status"), QStringLiteral("complaint-delete"),
                                     QStringLiteral("feedback-delete")};
};
