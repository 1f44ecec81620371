#include "A1Range.h"

#include <QRegularExpression>
#include <QStringList>

namespace emu {

namespace {

ApiError parseError(const QString &range) {
    return ApiError::invalidArgument(QStringLiteral("Unable to parse range: ") + range);
}

int columnIndex(const QString &letters) {
    int v = 0;
    for (QChar ch : letters)
        v = v * 26 + (ch.toUpper().unicode() - 'A' + 1);
    return v - 1;
}

struct Endpoint {
    bool hasCol = false, hasRow = false;
    int col = 0, row = 0;
};

bool parseEndpoint(const QString &s, Endpoint &e) {
    // "$" marks an absolute reference ($A$1, A$1, $A:$B); the service takes it and echoes the range without.
    static const QRegularExpression re(
        QStringLiteral(R"(^(?:\$?([A-Za-z]{1,3}))?(?:\$?([1-9][0-9]{0,6}))?$)"));
    const auto m = re.match(s);
    if (s.isEmpty() || !m.hasMatch())
        return false;
    e.hasCol = !m.captured(1).isEmpty();
    e.hasRow = !m.captured(2).isEmpty();
    if (e.hasCol)
        e.col = columnIndex(m.captured(1));
    if (e.hasRow)
        e.row = m.captured(2).toInt() - 1;
    return e.hasCol || e.hasRow;
}

bool parseCells(const QString &cells, A1Range &r) {
    const QStringList parts = cells.split(QLatin1Char(':'));
    if (parts.size() > 2)
        return false;
    Endpoint a, b;
    if (!parseEndpoint(parts[0], a))
        return false;
    r.wholeSheet = false;
    if (parts.size() == 1) {
        if (!a.hasCol || !a.hasRow)
            return false;
        r.r0 = r.r1 = a.row;
        r.c0 = r.c1 = a.col;
        r.openRow = r.openCol = false;
        r.single = true;
        return true;
    }
    if (!parseEndpoint(parts[1], b))
        return false;
    // "A:B5" or "1:B" mix a column-only and a row-only side in ways the service does not accept.
    if ((!a.hasRow && b.hasRow && !b.hasCol) || (!a.hasCol && b.hasCol && !b.hasRow))
        return false;
    r.r0 = a.hasRow ? a.row : 0;
    r.c0 = a.hasCol ? a.col : 0;
    r.openRow = !b.hasRow;
    r.openCol = !b.hasCol;
    r.r1 = b.hasRow ? b.row : 0;
    r.c1 = b.hasCol ? b.col : 0;
    if (!r.openRow && r.r1 < r.r0)
        std::swap(r.r0, r.r1);
    if (!r.openCol && r.c1 < r.c0)
        std::swap(r.c0, r.c1);
    r.single = !r.openRow && !r.openCol && r.r0 == r.r1 && r.c0 == r.c1;
    return true;
}

} // namespace

A1Range parseRange(const Spreadsheet &ss, const QString &text) {
    A1Range r;
    QString title, cells;
    bool titled = false;
    if (text.startsWith(QLatin1Char('\''))) {
        qsizetype i = 1;
        bool closed = false;
        for (; i < text.size(); ++i) {
            if (text[i] == QLatin1Char('\'')) {
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\'')) {
                    title += QLatin1Char('\'');
                    ++i;
                    continue;
                }
                closed = true;
                ++i;
                break;
            }
            title += text[i];
        }
        if (!closed)
            throw parseError(text);
        const QString rest = text.mid(i);
        if (!rest.isEmpty()) {
            if (!rest.startsWith(QLatin1Char('!')) || rest.size() == 1)
                throw parseError(text);
            cells = rest.mid(1);
        }
        titled = true;
    } else if (const qsizetype bang = text.indexOf(QLatin1Char('!')); bang >= 0) {
        title = text.left(bang);
        cells = text.mid(bang + 1);
        if (cells.isEmpty())
            throw parseError(text);
        titled = true;
    } else {
        A1Range probe;
        if (!text.isEmpty() && parseCells(text, probe)) {
            probe.sheet = 0;
            return probe;
        }
        title = text;
        titled = true;
    }
    if (titled) {
        int found = -1;
        for (int i = 0; i < ss.sheets.size() && found < 0; ++i)
            if (ss.sheets[i].title == title)
                found = i;
        if (found < 0)
            found = ss.titleIndex(title);
        if (found < 0 || title.isEmpty())
            throw parseError(text);
        r.sheet = found;
    }
    if (!cells.isEmpty() && !parseCells(cells, r))
        throw parseError(text);
    return r;
}

ApiError gridError(const Sheet &sheet, const QString &range) {
    return ApiError::invalidArgument(
        QStringLiteral("Range (%1) exceeds grid limits. Max rows: %2, max columns: %3")
            .arg(range)
            .arg(sheet.rowCount)
            .arg(sheet.columnCount));
}

Bounds resolve(const Sheet &sheet, const A1Range &r, bool clampEnd) {
    Bounds b{0, 0, sheet.rowCount - 1, sheet.columnCount - 1};
    if (r.wholeSheet)
        return b;
    b.r0 = r.r0;
    b.c0 = r.c0;
    if (b.r0 >= sheet.rowCount || b.c0 >= sheet.columnCount)
        throw gridError(sheet, requestedText(sheet, r));
    if (!r.openRow)
        b.r1 = r.r1;
    if (!r.openCol)
        b.c1 = r.c1;
    if (b.r1 >= sheet.rowCount || b.c1 >= sheet.columnCount) {
        if (!clampEnd)
            throw gridError(sheet, requestedText(sheet, r));
        b.r1 = std::min(b.r1, sheet.rowCount - 1);
        b.c1 = std::min(b.c1, sheet.columnCount - 1);
    }
    return b;
}

QString columnLetters(int index) {
    QString s;
    for (int n = index + 1; n > 0; n = (n - 1) / 26)
        s.prepend(QChar(u'A' + (n - 1) % 26));
    return s;
}

QString quoteSheetTitle(const QString &title) {
    static const QRegularExpression plain(QStringLiteral(R"(^[A-Za-z_][A-Za-z0-9_]*$)"));
    static const QRegularExpression cellLike(
        QStringLiteral(R"(^[A-Za-z]{1,3}[0-9]+$|^[Rr][0-9]*[Cc][0-9]*$)"));
    if (plain.match(title).hasMatch() && !cellLike.match(title).hasMatch())
        return title;
    QString q = title;
    q.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

QString rangeText(const Sheet &sheet, const Bounds &b, bool single) {
    QString s =
        quoteSheetTitle(sheet.title) + QLatin1Char('!') + columnLetters(b.c0) + QString::number(b.r0 + 1);
    if (single || (b.r0 == b.r1 && b.c0 == b.c1))
        return s;
    return s + QLatin1Char(':') + columnLetters(b.c1) + QString::number(b.r1 + 1);
}

QString requestedText(const Sheet &sheet, const A1Range &r) {
    if (r.wholeSheet)
        return quoteSheetTitle(sheet.title);
    QString s =
        quoteSheetTitle(sheet.title) + QLatin1Char('!') + columnLetters(r.c0) + QString::number(r.r0 + 1);
    if (r.single)
        return s;
    s += QLatin1Char(':');
    if (!r.openCol)
        s += columnLetters(r.c1);
    if (!r.openRow)
        s += QString::number(r.r1 + 1);
    return s;
}

} // namespace emu
