#include "GuideRules.h"

#include <QCoreApplication>

namespace GuideRules {

const QList<GuideCategory> &categories() {
    // Names and lines are the English source texts (the names are what the worksheet holds);
    // views draw them through qsTranslate("GuideRules", ...).
    static const QList<GuideCategory> table{
        {QStringLiteral(QT_TRANSLATE_NOOP("GuideRules", "Cultural Tips")), QStringLiteral("people"), QColor(0xFF9800),
         QStringLiteral(QT_TRANSLATE_NOOP("GuideRules", "Important cultural information and etiquette"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("GuideRules", "Essential Phrases")), QStringLiteral("translate"), QColor(0xFF2057),
         QStringLiteral(QT_TRANSLATE_NOOP("GuideRules", "Useful Arabic and French phrases"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("GuideRules", "Emergency Numbers")), QStringLiteral("emergency"), QColor(0xF44336),
         QStringLiteral(QT_TRANSLATE_NOOP("GuideRules", "Important emergency contact numbers"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("GuideRules", "Transportation")), QStringLiteral("directions_bus"), QColor(0x2196F3),
         QStringLiteral(QT_TRANSLATE_NOOP("GuideRules", "Getting around Tunisia"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("GuideRules", "Food & Dining")), QStringLiteral("restaurant"), QColor(0x4CAF50),
         QStringLiteral(QT_TRANSLATE_NOOP("GuideRules", "Local cuisine and dining tips"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("GuideRules", "Shopping")), QStringLiteral("shopping_bag"), QColor(0x9C27B0),
         QStringLiteral(QT_TRANSLATE_NOOP("GuideRules", "Shopping tips and recommendations"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("GuideRules", "Weather & Climate")), QStringLiteral("wb_sunny"), QColor(0xFFC107),
         QStringLiteral(QT_TRANSLATE_NOOP("GuideRules", "Weather information and best times to visit"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("GuideRules", "Historical Sites")), QStringLiteral("history_edu"), QColor(0x795548),
         QStringLiteral(QT_TRANSLATE_NOOP("GuideRules", "Must-visit historical locations"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("GuideRules", "Safety Tips")), QStringLiteral("security"), QColor(0x3F51B5),
         QStringLiteral(QT_TRANSLATE_NOOP("GuideRules", "Important safety information"))},
        {QStringLiteral(QT_TRANSLATE_NOOP("GuideRules", "General")), QStringLiteral("info_outline"), QColor(0x9E9E9E),
         QStringLiteral(QT_TRANSLATE_NOOP("GuideRules", "General information and tips"))},
    };
    return table;
}

GuideCategory getCategoryInfo(const QString &category) {
    const QString wanted = category.toLower();
    for (const GuideCategory &entry : categories())
        if (entry.name.toLower() == wanted)
            return entry;
    return categories().constLast();
}

QString categoryOf(const QVariantMap &item) {
    const auto found = item.constFind(QStringLiteral("category"));
    return found == item.constEnd() ? QStringLiteral("General") : found->toString();
}

QList<std::pair<QString, QList<QVariantMap>>> groupedItems(const QList<QVariantMap> &items) {
    QList<std::pair<QString, QList<QVariantMap>>> groups;
    QHash<QString, qsizetype> at;
    for (const QVariantMap &item : items) {
        const QString category = categoryOf(item);
        auto found = at.constFind(category);
        if (found == at.constEnd()) {
            found = at.insert(category, groups.size());
            groups.append({category, {}});
        }
        groups[*found].second.append(item);
    }
    return groups;
}

bool isEmergencyItem(const QVariantMap &item) {
    return item.value(QStringLiteral("category")).toString().toLower() == QLatin1String("emergency numbers");
}

EmergencyLines emergencyLines(const QString &description) {
    EmergencyLines lines;
    bool haveEmergency = false;
    bool haveGeneral = false;
    for (const QString &line : description.split(QLatin1Char('\n'))) {
        const QString lower = line.toLower();
        const bool emergency = lower.contains(QLatin1String("emergency:"));
        const bool general = lower.contains(QLatin1String("general:"));
        if (emergency && !haveEmergency) {
            lines.emergency = line;
            haveEmergency = true;
        }
        if (general && !haveGeneral) {
            lines.general = line;
            haveGeneral = true;
        }
        if (!emergency && !general)
            lines.note = line;
    }
    return lines;
}

QString numberOf(const QString &line) {
    return line.mid(line.lastIndexOf(QLatin1Char(':')) + 1).trimmed();
}

QString dialableDigits(const QString &number) {
    QString digits;
    for (const QChar c : number)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+'))
            digits.append(c);
    return digits;
}

QUrl telLink(const QString &number) {
    const QString digits = dialableDigits(number);
    return digits.isEmpty() ? QUrl() : QUrl(QStringLiteral("tel:") + digits);
}

// Titles and notes are English, as seeded into the worksheet; the app's language is applied when an
// item is shown (shownDefault).
const QList<DefaultEmergencyNumber> &defaultEmergencyTable() {
    static const QList<DefaultEmergencyNumber> table{
        {QT_TRANSLATE_NOOP("GuideRules", "Police (Police Nationale)"), QStringLiteral("197"),
         QStringLiteral("717-800-00"),
         QT_TRANSLATE_NOOP("GuideRules", "For immediate police assistance and emergency situations.")},
        {QT_TRANSLATE_NOOP("GuideRules", "National Guard (Garde Nationale)"), QStringLiteral("198"),
         QStringLiteral("717-800-00"), QT_TRANSLATE_NOOP("GuideRules", "For security and border control emergencies.")},
        {QT_TRANSLATE_NOOP("GuideRules", "Firefighters (Pompiers)"), QStringLiteral("198"),
         QStringLiteral("717-800-00"), QT_TRANSLATE_NOOP("GuideRules", "For fire emergencies and rescue operations.")},
        {QT_TRANSLATE_NOOP("GuideRules", "Medical Emergency (SAMU)"), QStringLiteral("190"), QString(),
         QT_TRANSLATE_NOOP("GuideRules", "For medical emergencies and ambulance services.")},
        {QT_TRANSLATE_NOOP("GuideRules", "Tourist Police"), QStringLiteral("197"), QString(),
         QT_TRANSLATE_NOOP("GuideRules", "Specialized assistance for tourists in Tunisia.")},
    };
    return table;
}

namespace {
QString descriptionOf(const DefaultEmergencyNumber &item, bool translated) {
    const auto t = [translated](const char *text) {
        return translated ? QCoreApplication::translate("GuideRules", text) : QString::fromUtf8(text);
    };
    QStringList lines{t(QT_TRANSLATE_NOOP("GuideRules", "Emergency: %1")).arg(item.emergency)};
    if (!item.general.isEmpty())
        lines.append(t(QT_TRANSLATE_NOOP("GuideRules", "General: %1")).arg(item.general));
    lines.append(t(item.note));
    return lines.join(QLatin1Char('\n'));
}
} // namespace

const QList<std::pair<QString, QString>> &defaultEmergencyNumbers() {
    static const QList<std::pair<QString, QString>> items = [] {
        QList<std::pair<QString, QString>> out;
        for (const DefaultEmergencyNumber &item : defaultEmergencyTable())
            out.append({QString::fromUtf8(item.title), descriptionOf(item, false)});
        return out;
    }();
    return items;
}

std::optional<std::pair<QString, QString>> shownDefault(const QString &title, const QString &description) {
    for (const DefaultEmergencyNumber &item : defaultEmergencyTable())
        if (title == QLatin1String(item.title) && description == descriptionOf(item, false))
            return std::pair{QCoreApplication::translate("GuideRules", item.title), descriptionOf(item, true)};
    return std::nullopt;
}

} // namespace GuideRules
