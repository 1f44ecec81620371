#include "ContactsDirectory.h"

#include "Overlay.h"
#include "Platform.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextBoundaryFinder>

namespace ContactsDirectory {

namespace {
const QStringList builtInOrder{QStringLiteral("name"), QStringLiteral("role"), QStringLiteral("image"),
                               QStringLiteral("starred"), QStringLiteral("phone")};
const QStringList addedOrder{QStringLiteral("name"), QStringLiteral("role"), QStringLiteral("phone"),
                             QStringLiteral("image"), QStringLiteral("starred")};

QString textOf(const QJsonValue &value) {
    return value.isString() ? value.toString() : value.isDouble() ? value.toVariant().toString() : QString();
}

// A JSON value on its own, compact (QJsonDocument only writes arrays and objects).
QByteArray valueJson(const QJsonValue &value) {
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}
} // namespace

QString Contact::name() const {
    return textOf(members.value(QStringLiteral("name")));
}

QString Contact::role() const {
    return textOf(members.value(QStringLiteral("role")));
}

QString shownRole(const QString &role) {
    return role.isEmpty() ? role : QCoreApplication::translate("ContactsDirectory", role.toUtf8().constData());
}

QString Contact::phone() const {
    return textOf(members.value(QStringLiteral("phone")));
}

bool Contact::starred() const {
    const QJsonValue value = members.value(QStringLiteral("starred"));
    return value.isBool() && value.toBool();
}

void Contact::setStarred(bool starred) {
    members.insert(QStringLiteral("starred"), starred);
    if (!order.contains(QStringLiteral("starred")))
        order.append(QStringLiteral("starred"));
}

QList<Contact> defaultContacts() {
    static const QList<std::pair<const char *, const char *>> committee{
        {"Amira Ben Salah", QT_TRANSLATE_NOOP("ContactsDirectory", "Chair")},
        {"Karim Trabelsi", QT_TRANSLATE_NOOP("ContactsDirectory", "Vice chair")},
        {"Leïla Mansour", QT_TRANSLATE_NOOP("ContactsDirectory", "General Secretary")},
        {"Sami Gharbi", QT_TRANSLATE_NOOP("ContactsDirectory", "Administrative Affairs Manager")},
        {"Nour Jaziri", QT_TRANSLATE_NOOP("ContactsDirectory", "Ceremonies Manager")},
        {"Youssef Hammami", QT_TRANSLATE_NOOP("ContactsDirectory", "Technical Manager")},
        {"Ines Chaabane", QT_TRANSLATE_NOOP("ContactsDirectory", "Social Activities Manager")},
        {"Mehdi Ayari", QT_TRANSLATE_NOOP("ContactsDirectory", "Accomodation & Venues Manager")},
        {"Rania Bouzid", QT_TRANSLATE_NOOP("ContactsDirectory", "Transportation & AV Equipment Co-Manager")},
        {"Oussama Khelifi", QT_TRANSLATE_NOOP("ContactsDirectory", "Transportation & AV Equipment Co-Manager")},
        {"Salma Dridi", QT_TRANSLATE_NOOP("ContactsDirectory", "Treasury & Budgeting Manager")},
        {"Firas Mejri", QT_TRANSLATE_NOOP("ContactsDirectory", "Sponsoring Team Head")},
        {"Hela Sassi", QT_TRANSLATE_NOOP("ContactsDirectory", "Webmaster")},
        {"Aziz Baccouche", QT_TRANSLATE_NOOP("ContactsDirectory", "Mobile App Developer")},
        {"Maryem Zouari", QT_TRANSLATE_NOOP("ContactsDirectory", "Participation Manager")},
        {"Bilel Jebali", QT_TRANSLATE_NOOP("ContactsDirectory", "Ambassador Coordinator")},
        {"Emna Riahi", QT_TRANSLATE_NOOP("ContactsDirectory", "YP & VIP Co-Manager")},
        {"Hamza Ferchichi", QT_TRANSLATE_NOOP("ContactsDirectory", "YP & VIP Co-Manager")},
        {"Yasmine Belhadj", QT_TRANSLATE_NOOP("ContactsDirectory", "Media Off Manager")},
        {"Wassim Tlili", QT_TRANSLATE_NOOP("ContactsDirectory", "Graphic Designer")},
        {"Asma Kefi", QT_TRANSLATE_NOOP("ContactsDirectory", "Videographer")},
        {"Nizar Chebbi", QT_TRANSLATE_NOOP("ContactsDirectory", "AV Manager")},
    };
    QList<Contact> contacts;
    for (qsizetype i = 0; i < committee.size(); ++i) {
        Contact contact;
        contact.members = {{QStringLiteral("name"), QString::fromUtf8(committee[i].first)},
                           {QStringLiteral("role"), QString::fromUtf8(committee[i].second)},
                           {QStringLiteral("image"), QString()},
                           {QStringLiteral("starred"), false},
                           // Placeholders in the national mobile format: 2 and seven digits.
                           {QStringLiteral("phone"), QStringLiteral("200000%1").arg(i + 1, 2, 10, QLatin1Char('0'))}};
        contact.order = builtInOrder;
        contacts.append(contact);
    }
    return contacts;
}

Contact added(const QString &name, const QString &role, const QString &phone) {
    Contact contact;
    contact.members = {{QStringLiteral("name"), name},
                       {QStringLiteral("role"), role},
                       {QStringLiteral("phone"), phone},
                       {QStringLiteral("image"), QString()},
                       {QStringLiteral("starred"), false}};
    contact.order = addedOrder;
    return contact;
}

std::optional<QList<Contact>> parse(const QString &text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isArray())
        return std::nullopt;
    QList<Contact> contacts;
    for (const QJsonValue &element : document.array()) {
        if (!element.isObject())
            return std::nullopt;
        Contact contact;
        contact.members = element.toObject();
        // The stored order is not kept by the parser; the known members go in the built-in order.
        for (const QString &key : builtInOrder)
            if (contact.members.contains(key))
                contact.order.append(key);
        for (const QString &key : contact.members.keys())
            if (!contact.order.contains(key))
                contact.order.append(key);
        contacts.append(contact);
    }
    return contacts;
}

QString encode(const QList<Contact> &contacts) {
    QByteArray out("[");
    for (qsizetype i = 0; i < contacts.size(); ++i) {
        const Contact &contact = contacts.at(i);
        if (i > 0)
            out += ',';
        out += '{';
        bool first = true;
        QStringList order = contact.order;
        for (const QString &key : contact.members.keys())
            if (!order.contains(key))
                order.append(key);
        for (const QString &key : std::as_const(order)) {
            if (!contact.members.contains(key))
                continue;
            if (!first)
                out += ',';
            first = false;
            out += valueJson(key) + ':' + valueJson(contact.members.value(key));
        }
        out += '}';
    }
    out += ']';
    return QString::fromUtf8(out);
}

QString avatarText(const QString &name) {
    if (name.isEmpty())
        return {};
    // Characters as a reader sees them, so an emoji or an accented letter is never cut in half.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
    qsizetype end = 0;
    for (int count = 0; count < 2; ++count) {
        const qsizetype next = graphemes.toNextBoundary();
        if (next < 0)
            break;
        end = next;
    }
    return name.left(end).toUpper();
}

int avatarColorIndex(const QString &name) {
    // FNV-1a over the UTF-8 bytes: the same on every run and every device.
    quint32 hash = 2166136261u;
    for (const char byte : name.toUtf8()) {
        hash ^= quint8(byte);
        hash *= 16777619u;
    }
    return int(hash % 5);
}

QColor avatarColor(const QString &name) {
    static const QList<QColor> palette{QColor(0xFF2057), QColor(0x448AFF), QColor(0xE040FB), QColor(0x64FFDA),
                                       QColor(0xFFAB40)};
    QColor colour = palette.at(avatarColorIndex(name));
    colour.setAlphaF(0.8f);
    return colour;
}

bool matches(const Contact &contact, const QString &search) {
    if (search.isEmpty())
        return true;
    const QString wanted = search.toLower();
    return contact.name().toLower().contains(wanted) || contact.role().toLower().contains(wanted) ||
           shownRole(contact.role()).toLower().contains(wanted);
}

void call(const QString &number, bool tellWhenRefused) {
    if (!Platform::instance().urlLauncher().openUrl(QUrl(QStringLiteral("tel:") + number)) && tellWhenRefused)
        Overlay::instance()->showMessage(QStringLiteral("Cannot make call. Please check phone permissions."),
                                         Overlay::Tone::Plain);
}

const QList<std::pair<QString, QString>> &emergencyNumbers() {
    static const QList<std::pair<QString, QString>> numbers{
        {QStringLiteral(QT_TRANSLATE_NOOP("ContactsDirectory", "Police")), QStringLiteral("197")},
        {QStringLiteral(QT_TRANSLATE_NOOP("ContactsDirectory", "National Guard ")), QStringLiteral("193")},
        {QStringLiteral(QT_TRANSLATE_NOOP("ContactsDirectory", "Firefighters ")), QStringLiteral("198")},
        {QStringLiteral(QT_TRANSLATE_NOOP("ContactsDirectory", "Medical Emergency")), QStringLiteral("190")},
    };
    return numbers;
}

} // namespace ContactsDirectory
