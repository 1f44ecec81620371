#pragma once

#include "ExportFile.h"

#include "MyProgramme.h"
#include "RecordListModel.h"
#include "ScreenState.h"

#include <QCoroTask>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QVariantMap>

#include <optional>

class UserProvider;

// One event of the programme on a page of its own: its type, title, day and time in congress time,
// the whole description, the star, the events it overlaps (each opens its own page), "Add to
// calendar" for this one event, and the participant's rating once the event has started. Everything
// comes from the programme the schedule loaded (no request); only the rating writes.
//
// Stored on the device: "event_ratings", a JSON object, event id -> {"stars", "comment"}: what this
// device's user rated, so the page shows it again without reading the ratings worksheet.
class EventPageState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString eventId READ eventId WRITE setEventId NOTIFY eventChanged)
    Q_PROPERTY(QString name READ name NOTIFY eventChanged)
    Q_PROPERTY(QString icon READ icon NOTIFY eventChanged)
    Q_PROPERTY(QString typeLabel READ typeLabel NOTIFY eventChanged)
    // "Day 2 · 28 Aug", and "13:50 – 14:30" in congress time (the text as typed when it cannot be read).
    Q_PROPERTY(QString dayLine READ dayLine NOTIFY eventChanged)
    Q_PROPERTY(QString timeLine READ timeLine NOTIFY eventChanged)
    // Both in one line: "Day 2 · 28 Aug · 13:50 – 14:30".
    Q_PROPERTY(QString whenLine READ whenLine NOTIFY eventChanged)
    Q_PROPERTY(QString description READ description NOTIFY eventChanged)
    Q_PROPERTY(bool starred READ starred NOTIFY eventChanged)
    Q_PROPERTY(bool canStar READ canStar NOTIFY eventChanged)
    Q_PROPERTY(bool changed READ changed NOTIFY eventChanged)
    // {id, name, time, dayLine}: the other events whose time overlaps this one's, in time order.
    Q_PROPERTY(RecordListModel *overlaps READ overlaps CONSTANT)
    Q_PROPERTY(bool canExport READ canExport NOTIFY eventChanged)

    // ---- the rating ----
    // Open once the event has started and the user is signed in with an id.
    Q_PROPERTY(bool ratingOpen READ ratingOpen NOTIFY ratingChanged)
    // Why the rating is not open yet ("You can rate this session once it has started."), else empty.
    Q_PROPERTY(QString ratingHint READ ratingHint NOTIFY ratingChanged)
    // 0 until a star is chosen.
    Q_PROPERTY(int stars READ stars WRITE setStars NOTIFY ratingChanged)
    Q_PROPERTY(QString comment READ comment WRITE setComment NOTIFY ratingChanged)
    Q_PROPERTY(int commentLength READ commentLength NOTIFY ratingChanged)
    Q_PROPERTY(int maxCommentLength READ maxCommentLength CONSTANT)
    // What this user rated before: 0 when nothing.
    Q_PROPERTY(int savedStars READ savedStars NOTIFY ratingChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY ratingChanged)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY ratingChanged)

public:
    static inline const QString ratingsKey = QStringLiteral("event_ratings");
    static constexpr int commentLimit = 500;

    explicit EventPageState(QObject *parent = nullptr);
    EventPageState(UserProvider *users, QObject *parent);

    QString eventId() const { return m_eventId; }
    void setEventId(const QString &id);
    QString name() const;
    QString icon() const;
    QString typeLabel() const;
    QString dayLine() const;
    QString timeLine() const;
    QString whenLine() const;
    QString description() const;
    bool starred() const;
    bool canStar() const;
    bool changed() const;
    RecordListModel *overlaps() { return &m_overlaps; }
    bool canExport() const;

    bool ratingOpen() const;
    QString ratingHint() const;
    int stars() const { return m_stars; }
    void setStars(int stars);
    QString comment() const { return m_comment; }
    void setComment(const QString &comment);
    // In characters as a reader counts them (code points).
    int commentLength() const;
    int maxCommentLength() const { return commentLimit; }
    int savedStars() const { return m_savedStars; }
    bool submitting() const { return m_submitting; }
    bool canSubmit() const;

    // The moment from which the event can be rated: its start; an event whose time cannot be read,
    // from the start of its day (or of the congress without a day).
    static qint64 rateableFromMs(const QVariantMap &event);

    // Reads the event from the programme again (it may have been edited or deleted meanwhile).
    void _reload() override { refresh(); }
    Q_INVOKABLE void _toggleStar();
    Q_INVOKABLE void _openOverlap(const QString &id);
    // "Add to calendar": this event alone, saved as the whole programme's calendar is (Downloads,
    // else Documents, else the app's folder), with "Open" to hand it to the calendar app.
    Q_INVOKABLE void _addToCalendar() { addToCalendar(ExportFile()); }
    bool addToCalendar(const ExportFile &exportFile);

    Q_INVOKABLE void _submitRating() { submitRating(); }
    QCoro::Task<bool> submitRating();

signals:
    void eventChanged();
    void ratingChanged();

private:
    void refresh();
    void readSavedRating();
    std::optional<qsizetype> position() const;
    QString userId() const;

    QPointer<UserProvider> m_users;
    QString m_eventId;
    QVariantMap m_event;
    RecordListModel m_overlaps;
    MyProgramme m_programme;
    int m_stars = 0;
    QString m_comment;
    int m_savedStars = 0;
    bool m_submitting = false;
    // Looks at the clock now and then, so the rating opens when the event starts.
    QTimer m_clock;
};
