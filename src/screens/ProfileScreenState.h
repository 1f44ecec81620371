#pragma once

#include "AuthService.h"
#include "OutboxCount.h"
#include "ProfileForms.h"
#include "RecordListModel.h"
#include "ScreenState.h"

#include <QCoroTask>
#include <QPointer>
#include <QVariantMap>

#include <functional>
#include <optional>

class UserProvider;

// The "Settings" tab: who is signed in, the tiles that lead to the terms, feedback and complaints,
// and logout. It reads the current user record and rebuilds whenever it changes.
class ProfileScreenState : public ScreenState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString fullName READ fullName NOTIFY recordChanged)
    Q_PROPERTY(QString branch READ branch NOTIFY recordChanged)
    Q_PROPERTY(QString country READ country NOTIFY recordChanged)
    Q_PROPERTY(QString avatarSource READ avatarSource NOTIFY recordChanged)
    // The country's flag picture, or empty when there is none.
    Q_PROPERTY(QString flagSource READ flagSource NOTIFY recordChanged)
    // One list per section: {key, title, subtitle, iconName, image, trailing, actionable}.
    Q_PROPERTY(RecordListModel *accountTiles READ accountTiles CONSTANT)
    Q_PROPERTY(RecordListModel *appTiles READ appTiles CONSTANT)
    Q_PROPERTY(FeedbackForm *feedbackForm READ feedbackForm CONSTANT)
    Q_PROPERTY(ComplaintForm *complaintForm READ complaintForm CONSTANT)
    // How long before a starred event its reminder comes: "Off", "5 minutes before", ...
    Q_PROPERTY(QStringList reminderChoices READ reminderChoices CONSTANT)
    Q_PROPERTY(int reminderIndex READ reminderIndex NOTIFY reminderIndexChanged)
    // What the signed-in user wrote that waits to be sent: {id, kind, summary, created}.
    Q_PROPERTY(RecordListModel *outboxItems READ outboxItems CONSTANT)
    Q_PROPERTY(OutboxCount *outbox READ outbox CONSTANT)
    // "English", "Français", "العربية": each language named in itself, so anyone finds their own.
    Q_PROPERTY(QStringList languageChoices READ languageChoices CONSTANT)
    Q_PROPERTY(int languageIndex READ languageIndex NOTIFY languageIndexChanged)

public:
    // One row of the screen. A tile with an action shows a chevron; `image` (a picture at the end,
    // such as the flag) and `trailing` (a short text at the end) are optional.
    struct Tile {
        QString key;
        QString title;
        QString subtitle;
        QString icon;
        std::function<void()> action;
        QString image;
        QString trailing;
    };

    explicit ProfileScreenState(QObject *parent = nullptr);
    explicit ProfileScreenState(UserProvider *users, QObject *parent = nullptr);

    QString fullName() const;
    QString branch() const;
    QString country() const;
    QString avatarSource() const;
    QString flagSource() const;
    RecordListModel *accountTiles() { return &m_accountTiles; }
    RecordListModel *appTiles() { return &m_appTiles; }
    FeedbackForm *feedbackForm() { return &m_feedbackForm; }
    ComplaintForm *complaintForm() { return &m_complaintForm; }
    RecordListModel *outboxItems() { return &m_outboxItems; }
    OutboxCount *outbox() { return &m_outbox; }
    // Sends what waits now; removes one waiting item after asking.
    Q_INVOKABLE void _sendOutboxNow();
    Q_INVOKABLE void _discardOutboxItem(const QString &id) { discardOutboxItem(id); }
    QCoro::Task<> discardOutboxItem(QString id);
    static QStringList reminderChoices();
    int reminderIndex() const;
    // Chooses one of reminderChoices(); the choice is kept on the device.
    Q_INVOKABLE void _setReminderIndex(int index);
    static QStringList languageChoices();
    int languageIndex() const;
    // Changes the app's language at once (no restart) and keeps it under "app_language".
    Q_INVOKABLE void _setLanguageIndex(int index);
    // Who feedback is sent as: the record's "id", or "anonymous".
    QString senderId() const;

    // ---- rules ----
    static QString fullNameOf(const std::optional<QVariantMap> &record);
    static QString avatarOf(const std::optional<QVariantMap> &record);
    // The flag's resource for a country text, or empty when the app has no such picture.
    static QString flagFor(const QString &country);

    // ---- operations ----
    // Runs the tile's action (none for the information tiles).
    Q_INVOKABLE void _activateTile(const QString &key);
    Q_INVOKABLE void _showFeedbackDialog();
    Q_INVOKABLE void _showComplaintDialog();
    Q_INVOKABLE void _showLogoutConfirmation() { showLogoutConfirmation(); }
    QCoro::Task<> showLogoutConfirmation();

signals:
    void recordChanged();
    void reminderIndexChanged();
    void languageIndexChanged();

private:
    void rebuild();
    QString textOf(const QString &key, const QString &fallback) const;
    static QList<QVariantMap> rowsOf(const QList<Tile> &tiles);

    QPointer<UserProvider> m_users;
    std::optional<QVariantMap> m_record;
    QList<Tile> m_tiles;
    RecordListModel m_accountTiles;
    RecordListModel m_appTiles;
    FeedbackForm m_feedbackForm;
    ComplaintForm m_complaintForm;
    // The screen's own session service, for the logout.
    AuthService m_auth;
    // The logout question is open (a second one would stack on it).
    bool m_askingLogout = false;
    RecordListModel m_outboxItems;
    OutboxCount m_outbox;
    void showOutbox();
};
