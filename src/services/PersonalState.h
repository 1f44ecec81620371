#pragma once

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class PreferencesStore;

// What belongs to a person rather than to the device: their game points and paid levels, a
// leaderboard update waiting for a retry, their starred events and reminders. The keys keep holding
// the values of the person who signed in last, so a device used by one person reads exactly as
// before; when someone else signs in, those values are put aside under their owner's user name and
// the newcomer's come back (or the keys start empty). Everything else (seen notifications, the
// cached programme, the contacts, the window) stays the device's.
//
// Stored beside the keys themselves:
//   "personal_state_owner"      text: JSON {"username", "id"} of the person the keys belong to
//   "personal_state_put_aside"  text: JSON object, user name -> {"id", "values": {key: value}}
//   "personal_state_unreadable" text: JSON object of whatever was found there and could not be read,
//                               kept rather than written over
// A switch is one durable write: the keys never hold half of one person's values and half of
// another's.
class PersonalState : public QObject {
    Q_OBJECT

public:
    static inline const QString ownerKey = QStringLiteral("personal_state_owner");
    static inline const QString putAsideKey = QStringLiteral("personal_state_put_aside");
    static inline const QString unreadableKey = QStringLiteral("personal_state_unreadable");

    // The keys that belong to a person.
    static const QStringList &keys();

    struct Person {
        QString username;
        QString id;
        bool operator==(const Person &) const = default;
    };
    // Someone whose values are put aside.
    struct Away {
        Person person;
        QJsonObject values;
    };

    // Who the keys belong to; an empty user name when nobody was recorded yet.
    static Person owner(const PreferencesStore &prefs);
    // The people put aside, in user-name order; entries that cannot be read are left out.
    static QList<Away> putAside(const PreferencesStore &prefs);

    // `person` signs in: the keys become theirs. Nothing moves when they own them already or when
    // nobody was recorded (the values of a device from before people were told apart stay with
    // whoever signs in first). False when the store could not make the switch durable; nothing
    // changed then.
    static bool signIn(PreferencesStore &prefs, const Person &person);
    // A session stored before owners were recorded: its user owns the keys.
    static void claim(PreferencesStore &prefs, const Person &person);
    // Writes one of `username`'s values: into the keys when they hold that person's, else into
    // their put-aside entry (a retry that ends after someone else signed in).
    static bool setFor(PreferencesStore &prefs, const QString &username, const QString &key, const QJsonValue &value);

    // Tells when the keys changed hands (per device).
    static PersonalState *changes();

signals:
    void switched();

private:
    explicit PersonalState(QObject *parent)
        : QObject(parent) {}
};
