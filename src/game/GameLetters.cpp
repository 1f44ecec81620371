#include "GameLetters.h"

namespace {

// One character folded: empty when it is a mark or a space the comparison ignores.
QString foldOne(QChar c) {
    switch (c.unicode()) {
    case 0x0020: // space
    case 0x0640: // tatweel
        return {};
    case 0x0671: // alef wasla
        return QStringLiteral("\u0627");
    case 0x0629: // taa marbuta
        return QStringLiteral("\u0647");
    case 0x0649: // alef maqsura
        return QStringLiteral("\u064A");
    default:
        break;
    }
    // The decomposition carries accents and the hamza or madda over a carrier as marks.
    QString out;
    for (const QChar d : QString(c).normalized(QString::NormalizationForm_D)) {
        if (d.category() == QChar::Mark_NonSpacing || d.category() == QChar::Mark_Enclosing)
            continue;
        out.append(d.toUpper());
    }
    return out;
}
} // namespace

namespace GameLetters {

QStringList alphabet(Language::Code language) {
    QStringList out;
    if (language == Language::Arabic) {
        const QString letters = QStringLiteral("ابتثجحخدذرزسشصضطظعغفقكلمنهويء");
        for (const QChar c : letters)
            out.append(QString(c));
        return out;
    }
    for (char c = 'A'; c <= 'Z'; ++c)
        out.append(QString(QLatin1Char(c)));
    return out;
}

QString fold(const QString &text) {
    QString out;
    for (const QChar c : text.normalized(QString::NormalizationForm_C))
        out.append(foldOne(c));
    return out;
}

QStringList slotLetters(const QString &shown, Language::Code language) {
    QStringList out;
    for (const QChar c : shown.normalized(QString::NormalizationForm_C)) {
        const QString folded = foldOne(c);
        if (folded.isEmpty())
            continue;
        if (language == Language::Arabic)
            out.append(QString(c));
        else
            for (const QChar f : folded)
                out.append(QString(f));
    }
    return out;
}

} // namespace GameLetters
