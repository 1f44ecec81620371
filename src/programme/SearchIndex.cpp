#include "SearchIndex.h"

#include <QHash>
#include <QRegularExpression>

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

namespace {

// The whole fold, for any text.
QString foldFully(const QString &text) {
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

// The fold of each Latin letter up to U+024F, worked out once: most texts of a programme need
// nothing else, and a table is far quicker than decomposing every text.
constexpr char16_t tableEnd = 0x250;
const QList<QString> &latinFolds() {
    static const QList<QString> table = [] {
        QList<QString> folds(tableEnd);
        for (char16_t c = 0; c < tableEnd; ++c)
            folds[c] = foldFully(QString(QChar(c)));
        return folds;
    }();
    return table;
}

} // namespace

QString SearchIndex::fold(const QString &text) {
    const QList<QString> &table = latinFolds();
    QString folded;
    folded.reserve(text.size());
    for (const QChar c : text) {
        if (c.unicode() >= tableEnd)
            return foldFully(text);
        folded += table[c.unicode()];
    }
    return folded;
}

SearchIndex::SearchIndex(const Programme &programme, const SearchIndex *previous) {
    QHash<QString, QString> folded;
    if (previous)
        for (const QList<Entry> &day : previous->m_days)
            for (const Entry &entry : day)
                folded.insert(entry.raw, entry.text);
    for (int day = 0; day < 3; ++day) {
        for (const qsizetype position : programme.dayOrder(day)) {
            const ProgrammeEvent &event = programme.at(position);
            // A line break between the texts keeps a word of the query from spanning two of them.
            QString raw = event.name + QLatin1Char('\n') + event.description + QLatin1Char('\n') + event.type;
            const auto known = folded.constFind(raw);
            QString text = known != folded.cend() ? *known : fold(raw);
            m_days[day].append({position, std::move(raw), std::move(text)});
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
