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

CsvParser::Reader::Reader(QStringView text, qsizetype maxCells)
    : m_text(text)
    , m_maxCells(maxCells) {}

bool CsvParser::Reader::atLineEnd(qsizetype at) const {
    return m_text[at] == u'\n' || m_text[at] == u'\r';
}

void CsvParser::Reader::skipLineEnd() {
    const bool crLf = m_text[m_at] == u'\r' && m_at + 1 < m_text.size() && m_text[m_at + 1] == u'\n';
    m_at += crLf ? 2 : 1;
    ++m_line;
}

bool CsvParser::Reader::readCell(QString *cell) {
    const qsizetype n = m_text.size();
    if (m_text[m_at] != u'"') {
        const qsizetype start = m_at;
        while (m_at < n && m_text[m_at] != u',' && !atLineEnd(m_at))
            ++m_at;
        if (cell) {
            const QStringView raw = m_text.sliced(start, m_at - start);
            const std::optional<QString> number = normalisedNumber(raw);
            *cell = number ? *number : raw.toString();
        }
        return true;
    }

    const qsizetype startLine = m_line;
    ++m_at;
    for (;;) {
        const qsizetype quote = m_text.indexOf(u'"', m_at);
        const qsizetype end = quote < 0 ? n : quote;
        const QStringView run = m_text.sliced(m_at, end - m_at);
        // Line ends inside the cell still count for the line numbers of later messages.
        m_line += run.count(u'\n') + run.count(u'\r') - run.count(u"\r\n");
        if (cell)
            cell->append(run);
        m_at = end;
        if (quote < 0) {
            m_error = QStringLiteral("the quoted cell starting on line %1 is never closed").arg(startLine);
            return false;
        }
        if (quote + 1 < n && m_text[quote + 1] == u'"') {
            if (cell)
                cell->append(u'"');
            m_at = quote + 2;
            continue;
        }
        m_at = quote + 1;
        break;
    }
    // Text between the closing quote and the next separator is kept as it stands.
    const qsizetype rest = m_at;
    while (m_at < n && m_text[m_at] != u',' && !atLineEnd(m_at))
        ++m_at;
    if (cell)
        cell->append(m_text.sliced(rest, m_at - rest));
    return true;
}

bool CsvParser::Reader::next(QStringList &row) {
    row.clear();
    const qsizetype n = m_text.size();
    if (!m_error.isEmpty())
        return false;
    // An empty line yields no cells and so no row.
    while (m_at < n && atLineEnd(m_at))
        skipLineEnd();
    if (m_at == n)
        return false;

    qsizetype cells = 0;
    auto keeping = [&] { return m_maxCells < 0 || cells < m_maxCells; };
    for (;;) {
        QString cell;
        if (!readCell(keeping() ? &cell : nullptr)) {
            row.clear();
            return false;
        }
        if (keeping())
            row.append(std::move(cell));
        ++cells;
        if (m_at == n || m_text[m_at] != u',')
            break;
        ++m_at;
        // A separator at the very end still closes a last, empty cell.
        if (m_at == n || atLineEnd(m_at)) {
            if (keeping())
                row.append(QString());
            break;
        }
    }
    if (m_at < n)
        skipLineEnd();
    return true;
}

Result<QList<QStringList>> CsvParser::parse(QStringView text) {
    QList<QStringList> rows;
    Reader reader(text);
    QStringList row;
    while (reader.next(row))
        rows.append(std::move(row));
    if (!reader.error().isEmpty())
        return Result<QList<QStringList>>::failure(reader.error());
    return rows;
}

Result<QString> CsvParser::decodeUtf8(const QByteArray &body) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(body);
    if (decoder.hasError())
        return Result<QString>::failure(QStringLiteral("the directory is not UTF-8 text"));
    return text;
}

Result<QList<QStringList>> CsvParser::parseUtf8(const QByteArray &body) {
    const Result<QString> text = decodeUtf8(body);
    if (!text)
        return Result<QList<QStringList>>::failure(text.error());
    return parse(*text);
}
