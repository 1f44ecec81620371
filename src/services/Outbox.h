#pragma once

#include "GoogleSheetApi.h"
#include "Result.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QVariantList>

#include <memory>

class Device;

// What the device's users wrote and the spreadsheet has not taken yet: feedback, complaints, an
// organiser's events, notifications and guide items (added, edited, deleted), complaints' statuses and
// the Inbox's deletions, session ratings and game scores (one item per player, the latest total). Every write is
// kept here before it is first sent, so nothing typed is lost to a missing connection, a full quota
// or a killed app; it leaves only once the spreadsheet holds it.
//
// - Kept in the preferences under "outbox" (written like them: a new file, flushed, then renamed
//   into place), so it survives a restart. A stored value this code cannot read is kept as it is.
// - Each item carries the id made when it was written and belongs to the user who wrote it; only the
//   signed-in user's items are sent, in the order they were written; the others wait for their author.
// - Exactly once: a write is delivered by reading the worksheet first and writing only what is not
//   there yet (by its id), so sending again after an answer that never came writes nothing twice. A
//   queued deletion deletes the row only while it still holds what the organiser saw.
// - Within the quota: after the network comes back the outbox starts at a random moment within
//   outboxJitter, sends one item at a time, and spaces them further each time the service pushes back.
//   Every request of a delivery is one attempt: a push-back reaches the outbox (status 429), which
//   alone decides when the item goes again.
class Outbox : public QObject {
    Q_OBJECT
    // The signed-in user's items: {id, kind, summary, created (congress time text)}, oldest first.
    Q_PROPERTY(QVariantList items READ items NOTIFY changed)
    Q_PROPERTY(int count READ count NOTIFY changed)
    Q_PROPERTY(bool sending READ sending NOTIFY changed)

public:
    static inline const QString key = QStringLiteral("outbox");

    // The kinds of write, as stored.
    static inline const QString feedback = QStringLiteral("feedback");
    static inline const QString complaint = QStringLiteral("complaint");
    static inline const QString eventAdd = QStringLiteral("event");
    static inline const QString eventDelete = QStringLiteral("event-delete");
    static inline const QString eventEdit = QStringLiteral("event-edit");
    static inline const QString rating = QStringLiteral("rating");
    static inline const QString notification = QStringLiteral("notification");
    // Record: the row and the cells the organiser saw (title, message, type).
    static inline const QString notificationDelete = QStringLiteral("notification-delete");
    static inline const QString guideItem = QStringLiteral("guide");
    // Record: {seen: the item as the organiser saw it, values: the new texts}.
    static inline const QString guideEdit = QStringLiteral("guide-edit");
    // Record: the item as the card showed it (id, category, title, description).
    static inline const QString guideDelete = QStringLiteral("guide-delete");
    // Record: the complaint's id, the status the card showed ("seen") and the new one ("status").
    static inline const QString complaintStatus = QStringLiteral("complaint-status");
    // Record: the complaint as the card showed it (id, title, message, type, timestamp, status).
    static inline const QString complaintDelete = QStringLiteral("complaint-delete");
    // Record: the feedback as the card showed it (id, message, timestamp): ids are the sender's and repeat.
    static inline const QString feedbackDelete = QStringLiteral("feedback-delete");
    // A player's leaderboard row: an upsert with their latest total, one waiting per player.
    static inline const QString score = QStringLiteral("score");

    struct Item {
        QString id;
        QString kind;
        QString author;
        QString summary;
        QJsonObject record;
        qint64 created = 0;
    };

    // The current device's outbox, read from the preferences on first use.
    static Outbox &instance();
    explicit Outbox(QObject *parent = nullptr);

    QVariantList items() const;
    int count() const { return int(mine().size()); }
    int countOf(const QStringList &kinds) const;
    bool sending() const { return m_sending; }
    QList<Item> all() const { return m_items; }
    // The signed-in user's items of these kinds, oldest first (a card's waiting mark).
    QList<Item> waiting(const QStringList &kinds) const;
    // The records those items change or delete: each one's "seen" id (an edit) or its "id".
    QSet<QString> waitingTargets(const QStringList &kinds) const;
    // The user whose items are sent (the signed-in user name; empty when nobody is signed in).
    static QString currentAuthor();

    // How a write went.
    enum class Outcome {
        Sent,     // the spreadsheet holds it
        Kept,     // it waits here and goes when it can
        Refused,  // the spreadsheet cannot take it (no such worksheet header, say): not kept
        Changed,  // a deletion found its row changed by someone else: nothing deleted, not kept
        Gone,     // a deletion found its row already gone
        Unstored, // it could not even be kept on the device
    };
    struct Delivery {
        Outcome outcome;
        QString problem;
    };

    // Keeps the write, then sends it at once when it is first in the author's line.
    QCoro::Task<Delivery> submit(QString kind, QString summary, QJsonObject record);

    // The one path that writes a player's leaderboard row. A newer total replaces a waiting one of
    // the same player (the total sent is the latest); the item belongs to `owner`, whose stored
    // points it carries, and goes whoever is signed in. Waits for a send in progress, then sends.
    // A failure keeps it: it goes when the network returns, with the other items, or when the games
    // open again; pushed back by the quota, the outbox tries again past the quota's window.
    QCoro::Task<Delivery> submitScore(QString owner, QString userId, QString name, int total);

    // Sends the signed-in user's items (and every waiting score) in order until one cannot go.
    QCoro::Task<> drain();
    // "Send now": sends what waits, and says so when the device is still offline.
    Q_INVOKABLE void _sendNow() { sendNow(); }
    QCoro::Task<> sendNow();
    static QString stillOfflineText();
    // Removes an item for good (the view asks first).
    Q_INVOKABLE bool _discard(const QString &id);

    // A new id for a write: the current time in milliseconds, as the records' identifiers are, made
    // unique among the items waiting.
    QString newId() const;

    // The words of the outcome for the one who wrote it.
    static QString keptText();
    // An edit's outcome as the forms that made it tell it (an edit kept on the device has none yet).
    static GoogleSheetApi::Edit editOf(Outcome outcome);

signals:
    void changed();
    // A waiting item has gone (after it was kept): its summary, for the message.
    void delivered(const QString &summary);
    // A waiting item has left (sent, refused, found changed or gone, or discarded): the screens
    // whose cards it marked read their worksheet again.
    void settled(const QString &kind);

private:
    QList<Item> mine() const;
    // What may go now: the signed-in user's items and every player's score, in order.
    QList<Item> sendable() const;
    bool save();
    void load();
    void scheduleDrain(std::chrono::milliseconds wait);
    QCoro::Task<Result<Outcome>> send(Item item);
    void remove(const QString &id);
    void settleScore(const Item &item);
    // How often the spreadsheet's connections were pushed back so far.
    static quint64 pushbacksSoFar();
    // After a try that failed: the next one, spread out past the quota's window when the service
    // pushed back, else after the growing back-off.
    void stepBack(const Item &item, const Result<Outcome> &sent, quint64 pushbacksBefore);

    QList<Item> m_items;
    // Stored entries this code could not read: written back as they were.
    QJsonArray m_unreadable;
    bool m_sending = false;
    int m_failures = 0;
    mutable qint64 m_lastId = 0;
    std::chrono::milliseconds m_gap{0};
    // The window a pushed-back device draws its next try in (grows with each push-back).
    std::chrono::milliseconds m_spread{0};
    QTimer m_timer;
    // Items whose last try reached the service and got no answer: it may have been applied, so a
    // deletion that then finds its row gone is done rather than "already deleted" by someone else.
    QSet<QString> m_uncertain;
    // The device the outbox belongs to: its timer's work runs for it (bench/fleet).
    std::weak_ptr<Device> m_device;
};
