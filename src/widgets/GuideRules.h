#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <optional>
#include <utility>

// One category of the guide: how its header and its cards are drawn.
struct GuideCategory {
    QString name;
    QString icon; // a name of the standard icon set
    QColor color;
    QString description;
};

// The lines of an emergency item's description that the card draws: the first line with
// "emergency:", the first with "general:" (both in any letter case, anywhere in the line) and the
// last line with neither. A kind without a line is empty.
struct EmergencyLines {
    QString emergency;
    QString general;
    QString note;
};

// The guide's rules, apart from any screen: categories, grouping and the emergency numbers.
namespace GuideRules {

// The ten categories in the order the add dialog offers them; the last, "General", is also the
// fallback for a category text that matches none.
const QList<GuideCategory> &categories();
// The first category whose name equals `category` ignoring letter case, else "General". No trimming.
GuideCategory getCategoryInfo(const QString &category);

// The item's category text, "General" when it has none.
QString categoryOf(const QVariantMap &item);
// Groups by exact category text, in order of first appearance; items keep their order.
QList<std::pair<QString, QList<QVariantMap>>> groupedItems(const QList<QVariantMap> &items);

// An item whose category, lower-cased, is "emergency numbers".
bool isEmergencyItem(const QVariantMap &item);
EmergencyLines emergencyLines(const QString &description);
// What a chip dials: the text after the last ":" of its line, trimmed.
QString numberOf(const QString &line);
// The characters a dialler takes: ASCII digits and "+".
QString dialableDigits(const QString &number);
// "tel:" and the dialable digits; empty when none are left.
QUrl telLink(const QString &number);

// The five items seeded into a guide that holds no emergency item: {title, description}, in English
// (the worksheet's data).
const QList<std::pair<QString, QString>> &defaultEmergencyNumbers();
// One seeded item: its title and note (English sources of the "GuideRules" texts) and numbers.
struct DefaultEmergencyNumber {
    const char *title;
    QString emergency;
    QString general;
    const char *note;
};
const QList<DefaultEmergencyNumber> &defaultEmergencyTable();
// A seeded item still as seeded, in the app's language: {title, description}; none for any other
// item (what organisers typed is shown as typed).
std::optional<std::pair<QString, QString>> shownDefault(const QString &title, const QString &description);
inline const QString emergencyCategory = QStringLiteral("Emergency Numbers");

} // namespace GuideRules
