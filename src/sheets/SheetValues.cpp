#include "SheetValues.h"

#include <QJsonArray>
#include <QLocale>
#include <QRegularExpression>
#include <QUrl>

#include <cmath>

namespace SheetValues {

QString cellText(const QJsonValue &value) {
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case QJsonValue::Double: {
        // Qt keeps integral JSON numbers that fit 64 bits as integers; those print exactly.
        const QVariant variant = value.toVariant();
        if (variant.typeId() == QMetaType::LongLong)
            return QString::number(variant.toLongLong());
        const double d = value.toDouble();
        if (!std::isfinite(d))
            return QString();
        if (d == std::floor(d) && std::fabs(d) < 9007199254740992.0)
            return QString::number(static_cast<qint64>(d));
        return QString::number(d, 'g', QLocale::FloatingPointShortest);
    }
    default:
        return QString();
    }
}

QStringList rowTexts(const QJsonValue &row) {
    QStringList cells;
    const QJsonArray array = row.toArray();
    cells.reserve(array.size());
    for (const QJsonValue &cell : array)
        cells.append(cellText(cell));
    return cells;
}

bool isPlainDecimal(const QString &text) {
    static const QRegularExpression pattern(QStringLiteral("^-?(0|[1-9][0-9]*)(\\.[0-9]*[1-9])?$"));
    if (!pattern.match(text).hasMatch())
        return false;
    if (text == QLatin1String("-0"))
        return false;
    // Significant digits: leading zeros of a fraction such as 0.005 do not count.
    int significant = 0;
    bool leading = true;
    for (const QChar c : text) {
        if (!c.isDigit())
            continue;
        if (leading && c == QLatin1Char('0'))
            continue;
        leading = false;
        ++significant;
    }
    return significant <= 15;
}

QString enteredValue(const QString &text) {
    if (text.isEmpty() || isPlainDecimal(text))
        return text;
    return QLatin1Char('\'') + text;
}

QString quotedTitle(const QString &title) {
    QString inner = title;
    inner.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

QString columnLetters(int column) {
    QString letters;
    while (column > 0) {
        const int rest = (column - 1) % 26;
        letters.prepend(QChar(QLatin1Char('A').unicode() + rest));
        column = (column - 1) / 26;
    }
    return letters;
}

QString rowRange(const QString &title, int row) {
    return QStringLiteral("%1!A%2:%2").arg(quotedTitle(title)).arg(row);
}

QString cellRange(const QString &title, int column, int row) {
    return QStringLiteral("%1!%2%3").arg(quotedTitle(title), columnLetters(column)).arg(row);
}

QString percentEncoded(const QString &text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString identifier(qint64 msecsSinceEpoch) {
    return QString::number(msecsSinceEpoch);
}

QString timestamp(const QDateTime &localTime) {
    return localTime.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
}

} // namespace SheetValues
