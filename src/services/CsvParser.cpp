#include "CsvParser.h"

#include <QStringDecoder>

namespace {

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

} // namespace

std::optional<QString> CsvParser::normalisedNumber(QStringView cell) {
    qsizetype i = 0;
    const qsizetype n = cell.size();
    bool negative = false;
    if (i < n && (cell[i] == u'-' || cell[i] == u'+')) {
        negative = cell[i] == u'-';
        ++i;
    }
    const qsizetype intStart = i;
    while (i < n && isDigit(cell[i]))
        ++i;
    QStringView intPart = cell.sliced(intStart, i - intStart);
    QStringView fraction;
    if (i < n && cell[i] == u'.') {
        const qsizetype fracStart = ++i;
        while (i < n && isDigit(cell[i]))
            ++i;
        fraction = cell.sliced(fracStart, i - fracStart);
    }
    if (i != n || (intPart.isEmpty() && fraction.isEmpty()))
        return std::nullopt;

    // Plain digit-string rules rather than a round trip through a binary number, so that an id or a
    // password of twenty digits keeps all of them.
    while (intPart.size() > 1 && intPart.front() == u'0')
        intPart = intPart.sliced(1);
    while (!fraction.isEmpty() && fraction.back() == u'0')
        fraction.chop(1);
    QString text = intPart.isEmpty() ? QStringLiteral("0") : intPart.toString();
    if (!fraction.isEmpty())
        text += u'.' + fraction.toString();
    if (negative && text != QLatin1String("0"))
        text.prepend(u'-');
    return text;
}

Result<QList<QStringList>> CsvParser::parse(QStringView text) {
    QList<QStringList> rows;
    QStringList row;
    const qsizetype n = text.size();
    qsizetype i = 0;
    qsizetype line = 1;

    auto atLineEnd = [&](qsizetype at) {
        return text[at] == u'\n' || (text[at] == u'\r' && at + 1 < n && text[at + 1] == u'\n');
    };
    auto skipLineEnd = [&]() {
        i += text[i] == u'\r' ? 2 : 1;
        ++line;
    };

    while (i < n) {
        // An empty line yields no cells and so no row.
        if (row.isEmpty() && atLineEnd(i)) {
            skipLineEnd();
            continue;
        }
        QString cell;
        if (text[i] == u'"') {
            const qsizetype startLine = line;
            ++i;
            bool closed = false;
            while (i < n) {
                const QChar c = text[i];
                if (c == u'"') {
                    if (i + 1 < n && text[i + 1] == u'"') {
                        cell += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                if (c == u'\n')
                    ++line;
                cell += c;
                ++i;
            }
            if (!closed)
                return Result<QList<QStringList>>::failure(
                    QStringLiteral("the quoted cell starting on line %1 is never closed").arg(startLine));
            // Text between the closing quote and the next separator is kept as it stands.
            const qsizetype rest = i;
            while (i < n && text[i] != u',' && !atLineEnd(i))
                ++i;
            cell += text.sliced(rest, i - rest);
        } else {
            const qsizetype start = i;
            while (i < n && text[i] != u',' && !atLineEnd(i))
                ++i;
            const QStringView raw = text.sliced(start, i - start);
            const std::optional<QString> number = normalisedNumber(raw);
            cell = number ? *number : raw.toString();
        }
        row.append(cell);
        if (i < n && text[i] == u',') {
            ++i;
            // A separator at the very end still closes a last, empty cell.
            if (i == n || atLineEnd(i))
                row.append(QString());
            else
                continue;
        }
        if (i < n)
            skipLineEnd();
        rows.append(row);
        row.clear();
    }
    return rows;
}

Result<QList<QStringList>> CsvParser::parseUtf8(const QByteArray &body) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder.decode(body);
    if (decoder.hasError())
        return Result<QList<QStringList>>::failure(QStringLiteral("the directory is not UTF-8 text"));
    return parse(text);
}
