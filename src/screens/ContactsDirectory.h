#pragma once

#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// The committee's phone book kept on the device under the preference key "contacts": a compact
// JSON array of objects with the members "name", "role", "image" (always ""), "starred" (a JSON
// boolean) and "phone". Members are written in the order their record was built and read by name.
namespace ContactsDirectory {

// One contact: its members, and the order they are written in.
struct Contact {
    QJsonObject members;
    QStringList order;

    QString name() const;
    QString role() const;
    QString phone() const;
    // Only a JSON true counts; anything else (false, missing, "true") is not starred.
    bool starred() const;
    void setStarred(bool starred);
};

inline const QString preferenceKey = QStringLiteral("contacts");

// The 22 members of the organising committee the directory starts with.
QList<Contact> defaultContacts();
// {name, role, phone, image "", starred false}, in the order of a contact added by the user.
Contact added(const QString &name, const QString &role, const QString &phone);

// The stored text as contacts; nothing when it is not a JSON array of objects.
std::optional<QList<Contact>> parse(const QString &text);
QString encode(const QList<Contact> &contacts);

// The first user-perceived character of the name upper-cased for a one-character name, else the
// first two (a name "Blue Sky" gives "BL"); empty for an empty name.
QString avatarText(const QString &name);
// One of the five avatar colours at 80 % opacity, the same for the same name on every run.
QColor avatarColor(const QString &name);
int avatarColorIndex(const QString &name);

// A role as shown: a role of the built-in committee in the app's language (its English text is what
// is stored); any other role as typed.
QString shownRole(const QString &role);
// The search text (as typed, in any letter case) is in the name or the role (as stored or as
// shown); an empty one matches all.
bool matches(const Contact &contact, const QString &search);

// Opens "tel:" and the number as stored (nothing is taken out of it); when nothing could open it
// and `tellWhenRefused`, says so in a transient message.
void call(const QString &number, bool tellWhenRefused);

// The four national numbers of the contacts tab: {name, number}.
const QList<std::pair<QString, QString>> &emergencyNumbers();

} // namespace ContactsDirectory
