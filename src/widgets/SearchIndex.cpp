#include "SearchIndex.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace {

const QHash<QChar, QString> &spelledOut() {
    static const QHash<QChar, QString> letters{
        {QChar(0x00F8), QStringLiteral("o")},  // ø
        {QChar(0x0142), QStringLiteral("l")},  // ł
        {QChar(0x00DF), QStringLiteral("ss")}, // ß
        {QChar(0x00E6), QStringLiteral("ae")}, // æ
        {QChar(0x0153), QStringLiteral("oe")}, // œ
        {QChar(0x0131), QStringLiteral("i")},  // ı
        {QChar(0x0111), QStringLiteral("d")},  // đ
        {QChar(0x00F0), QStringLiteral("d")},  // ð
        {QChar(0x00FE), QStringLiteral("th")}, // þ
    };
    return letters;
}

} // namespace

QString SearchIndex::fold(const QString &text) {
    // Most texts are plain ASCII: nothing to decompose.
    if (std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; }))
        return text.toLower();
    const QString decomposed = text.normalized(QString::NormalizationForm_KD).toCaseFolded();
    QString folded;
    folded.reserve(decomposed.size());
    const QHash<QChar, QString> &letters = spelledOut();
    for (const QChar c : decomposed) {
        const QChar::Category category = c.category();
        if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
            category == QChar::Mark_Enclosing)
            continue;
        if (c.unicode() < 0x80) {
            folded.append(c);
            continue;
        }
        const auto spelled = letters.constFind(c);
        if (spelled != letters.cend())
            folded.append(*spelled);
        else
            folded.append(c);
    }
    return folded;
}

SearchIndex::SearchIndex(const Programme &programme) {
    for (int day = 0; day < 3; ++day) {
        for (const qsizetype position : programme.dayOrder(day)) {
            const ProgrammeEvent &event = programme.at(position);
            // A line break between the texts keeps a word of the query from spanning two of them.
            m_days[day].append({position, fold(event.name + QLatin1Char('\n') + event.description +
                                               QLatin1Char('\n') + event.type)});
        }
    }
}

QList<SearchIndex::Group> SearchIndex::search(const QString &query) const {
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList words = fold(query).split(blanks, Qt::SkipEmptyParts);
    QList<Group> groups;
    if (words.isEmpty())
        return groups;
    for (int day = 0; day < 3; ++day) {
        Group group{day, {}};
        for (const Entry &entry : m_days[day]) {
            bool all = true;
            for (const QString &word : words) {
                if (!entry.text.contains(word)) {
                    all = false;
                    break;
                }
            }
            if (all)
                group.events.append(entry.position);
        }
        if (!group.events.isEmpty())
            groups.append(group);
    }
    return groups;
}
