#include "PersonalState.h"

#include "Device.h"
#include "Logging.h"
#include "PreferencesStore.h"

#include <QJsonDocument>
#include <QPointer>

namespace {

QString compact(const QJsonObject &object) {
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// A JSON object kept as text; nullopt when the text is there but is not one.
std::optional<QJsonObject> objectIn(const PreferencesStore &prefs, const QString &key) {
    if (!prefs.contains(key))
        return QJsonObject();
    const std::optional<QString> text = prefs.getString(key);
    if (!text)
        return std::nullopt;
    if (text->isEmpty())
        return QJsonObject();
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text->toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// One put-aside entry: {"id": text, "values": object}. Anything else cannot be read.
std::optional<PersonalState::Away> awayFrom(const QString &username, const QJsonValue &entry) {
    if (!entry.isObject())
        return std::nullopt;
    const QJsonObject object = entry.toObject();
    const QJsonValue id = object.value(QStringLiteral("id"));
    const QJsonValue values = object.value(QStringLiteral("values"));
    if (!(id.isString() || id.isUndefined()) || !values.isObject())
        return std::nullopt;
    // Only the keys that belong to a person come back, whatever else an entry holds.
    QJsonObject kept;
    const QJsonObject stored = values.toObject();
    for (const QString &key : PersonalState::keys())
        if (stored.contains(key))
            kept.insert(key, stored.value(key));
    return PersonalState::Away{{username, id.toString()}, kept};
}

QJsonObject entryOf(const PersonalState::Away &away) {
    return QJsonObject{{QStringLiteral("id"), away.person.id}, {QStringLiteral("values"), away.values}};
}

// What the store holds that could not be read is copied aside before anything replaces it.
class Unreadable {
public:
    explicit Unreadable(const PreferencesStore &prefs)
        : m_kept(objectIn(prefs, PersonalState::unreadableKey)) {
        // Even this cannot be read: what it holds goes inside the new one.
        if (!m_kept)
            m_kept = QJsonObject{{QStringLiteral("kept before"), prefs.value(PersonalState::unreadableKey)}};
    }

    void keep(const QString &name, const QJsonValue &value) {
        QString slot = name;
        for (int n = 2; m_kept->contains(slot) && m_kept->value(slot) != value; ++n)
            slot = QStringLiteral("%1 (%2)").arg(name).arg(n);
        if (m_kept->contains(slot))
            return;
        m_kept->insert(slot, value);
        m_changed = true;
        qCWarning(lcSession).noquote() << "Kept an unreadable part of the people's put-aside state as" << slot;
    }
    void addTo(QJsonObject &changes) const {
        if (m_changed)
            changes.insert(PersonalState::unreadableKey, compact(*m_kept));
    }

private:
    std::optional<QJsonObject> m_kept;
    bool m_changed = false;
};

// The put-aside entries as stored; an unreadable text is kept aside and the entries start afresh.
QJsonObject putAsideMap(const PreferencesStore &prefs, Unreadable &unreadable) {
    const std::optional<QJsonObject> map = objectIn(prefs, PersonalState::putAsideKey);
    if (map)
        return *map;
    unreadable.keep(QStringLiteral("put aside"), prefs.value(PersonalState::putAsideKey));
    return QJsonObject();
}

QJsonObject ownerJson(const PersonalState::Person &person) {
    return QJsonObject{{QStringLiteral("username"), person.username}, {QStringLiteral("id"), person.id}};
}

} // namespace

const QStringList &PersonalState::keys() {
    static const QStringList personal{
        // the games corner
        QStringLiteral("user_score"),
        QStringLiteral("completed_levels"),
        QStringLiteral("needs_sync"),
        QStringLiteral("last_score_sync"),
        // my programme
        QStringLiteral("favourite_events"),
        QStringLiteral("favourite_event_slots"),
        QStringLiteral("changed_events"),
        QStringLiteral("reminder_minutes"),
        QStringLiteral("reminders_shown"),
    };
    return personal;
}

PersonalState::Person PersonalState::owner(const PreferencesStore &prefs) {
    const std::optional<QJsonObject> object = objectIn(prefs, ownerKey);
    if (!object)
        return {};
    const QJsonValue username = object->value(QStringLiteral("username"));
    const QJsonValue id = object->value(QStringLiteral("id"));
    if (!username.isString())
        return {};
    return {username.toString(), id.isString() ? id.toString() : QString()};
}

QList<PersonalState::Away> PersonalState::putAside(const PreferencesStore &prefs) {
    QList<Away> out;
    const std::optional<QJsonObject> map = objectIn(prefs, putAsideKey);
    if (!map)
        return out;
    for (auto it = map->constBegin(); it != map->constEnd(); ++it)
        if (const std::optional<Away> away = awayFrom(it.key(), it.value()))
            out.append(*away);
    return out;
}

bool PersonalState::signIn(PreferencesStore &prefs, const Person &person) {
    if (person.username.isEmpty())
        return true;
    const Person current = owner(prefs);
    if (current.username.isEmpty() || current.username == person.username) {
        if (current == person)
            return true;
        return prefs.setValues({{ownerKey, compact(ownerJson(person))}});
    }

    Unreadable unreadable(prefs);
    QJsonObject map = putAsideMap(prefs, unreadable);
    // The last person's values, under their name.
    Away leaving{current, {}};
    for (const QString &key : keys())
        if (prefs.contains(key))
            leaving.values.insert(key, prefs.value(key));
    if (map.contains(current.username) && !awayFrom(current.username, map.value(current.username)))
        unreadable.keep(current.username, map.value(current.username));
    map.insert(current.username, entryOf(leaving));

    // The newcomer's, or none.
    QJsonObject writes;
    std::optional<Away> coming;
    if (map.contains(person.username)) {
        coming = awayFrom(person.username, map.value(person.username));
        if (!coming)
            unreadable.keep(person.username, map.value(person.username));
        map.remove(person.username);
    }
    QStringList removals;
    for (const QString &key : keys()) {
        if (coming && coming->values.contains(key))
            writes.insert(key, coming->values.value(key));
        else
            removals.append(key);
    }
    writes.insert(putAsideKey, compact(map));
    writes.insert(ownerKey, compact(ownerJson(person)));
    unreadable.addTo(writes);
    if (!prefs.setValues(writes, removals))
        return false;
    qCDebug(lcSession).noquote() << "Put aside what belongs to the last user;"
                                 << (coming ? "brought back" : "started afresh") << "the new user's";
    emit changes()->switched();
    return true;
}

void PersonalState::claim(PreferencesStore &prefs, const Person &person) {
    if (person.username.isEmpty() || !owner(prefs).username.isEmpty())
        return;
    prefs.setValues({{ownerKey, compact(ownerJson(person))}});
}

bool PersonalState::setFor(PreferencesStore &prefs, const QString &username, const QString &key,
                           const QJsonValue &value) {
    if (!keys().contains(key))
        return false;
    const Person current = owner(prefs);
    if (username.isEmpty() || current.username.isEmpty() || current.username == username)
        return prefs.setValues({{key, value}});
    Unreadable unreadable(prefs);
    QJsonObject map = putAsideMap(prefs, unreadable);
    std::optional<Away> away = awayFrom(username, map.value(username));
    if (!away) {
        if (map.contains(username))
            unreadable.keep(username, map.value(username));
        away = Away{{username, QString()}, {}};
    }
    away->values.insert(key, value);
    map.insert(username, entryOf(*away));
    QJsonObject writes{{putAsideKey, compact(map)}};
    unreadable.addTo(writes);
    return prefs.setValues(writes);
}

PersonalState *PersonalState::changes() {
    static PerDevice<QPointer<PersonalState>> notifier;
    if (!notifier.current())
        notifier = new PersonalState(Device::owner());
    return notifier.current();
}
