#include "Store.h"

#include <QJsonDocument>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>

#include <limits>
#include <stdexcept>

namespace emu {

namespace {

constexpr qint64 kCellLimit = 10'000'000;

QString str(const char *s) {
    return QString::fromLatin1(s);
}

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
    static const QRegularExpression re(QStringLiteral(R"(^([A-Za-z]{0,3})([1-9][0-9]{0,6})?$)"));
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

// The range as the client asked for it, normalised (used in grid-limit messages).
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

ApiError gridError(const Sheet &sheet, const QString &range) {
    return ApiError::invalidArgument(
        QStringLiteral("Range (%1) exceeds grid limits. Max rows: %2, max columns: %3")
            .arg(range)
            .arg(sheet.rowCount)
            .arg(sheet.columnCount));
}

// Bounds of a range on its sheet. Open ends stop at the grid; a start outside the grid is an error, and so is
// an explicit end outside it unless `clampEnd`.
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

InputOption inputOption(const QString &value, bool present) {
    if (!present)
        throw ApiError::invalidArgument(str("'valueInputOption' is required but not specified"));
    if (value == QLatin1String("RAW"))
        return InputOption::Raw;
    if (value == QLatin1String("USER_ENTERED"))
        return InputOption::UserEntered;
    throw ApiError::invalidArgument(
        QStringLiteral("Invalid value at 'value_input_option' "
                       "(type.googleapis.com/google.apps.sheets.v4.ValueInputOption), \"%1\"")
            .arg(value));
}

ApiError listValueError(const QString &field, const QJsonValue &v) {
    QString shown;
    if (v.isString())
        shown = QLatin1Char('"') + v.toString() + QLatin1Char('"');
    else if (v.isObject())
        shown = QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    else if (v.isDouble())
        shown = generalNumberText(v.toDouble());
    else if (v.isBool())
        shown = v.toBool() ? str("true") : str("false");
    const QString msg =
        QStringLiteral("Invalid value at '%1' (type.googleapis.com/google.protobuf.ListValue), %2")
            .arg(field, shown);
    ApiError e = ApiError::invalidArgument(msg);
    e.details.append(QJsonObject{
        {str("@type"), str("type.googleapis.com/google.rpc.BadRequest")},
        {str("fieldViolations"), QJsonArray{QJsonObject{{str("field"), field}, {str("description"), msg}}}}});
    return e;
}

// The cells of a ValueRange body as rows; absent cells of ragged rows are Undefined (left alone).
QList<QList<QJsonValue>> bodyBlock(const QJsonObject &body, const QString &field) {
    const QJsonValue values = body.value(QLatin1String("values"));
    if (values.isUndefined() || values.isNull())
        return {};
    if (!values.isArray())
        throw listValueError(field, values);
    const QJsonArray outer = values.toArray();
    QList<QList<QJsonValue>> lines;
    for (qsizetype i = 0; i < outer.size(); ++i) {
        if (!outer[i].isArray())
            throw listValueError(QStringLiteral("%1[%2]").arg(field).arg(i), outer[i]);
        QList<QJsonValue> line;
        for (const QJsonValue &v : outer[i].toArray()) {
            if (v.isArray() || v.isObject())
                throw listValueError(QStringLiteral("%1[%2]").arg(field).arg(i), v);
            line.append(v);
        }
        lines.append(line);
    }
    const QString major = body.value(QLatin1String("majorDimension")).toString(str("ROWS"));
    if (major == QLatin1String("COLUMNS")) {
        qsizetype height = 0;
        for (const auto &col : lines)
            height = std::max(height, col.size());
        QList<QList<QJsonValue>> rows(height);
        for (qsizetype c = 0; c < lines.size(); ++c)
            for (qsizetype r = 0; r < lines[c].size(); ++r) {
                auto &row = rows[r];
                while (row.size() < c)
                    row.append(QJsonValue(QJsonValue::Undefined));
                row.append(lines[c][r]);
            }
        return rows;
    }
    if (major != QLatin1String("ROWS") && major != QLatin1String("DIMENSION_UNSPECIFIED"))
        throw ApiError::invalidArgument(
            QStringLiteral("Invalid value at 'data.major_dimension' "
                           "(type.googleapis.com/google.apps.sheets.v4.Dimension), \"%1\"")
                .arg(major));
    return lines;
}

struct WriteCount {
    int rows = 0, columns = 0, cells = 0;
    int width = 0;
};

WriteCount blockSize(const QList<QList<QJsonValue>> &block) {
    WriteCount w;
    QSet<int> cols;
    for (const auto &row : block) {
        w.width = std::max(w.width, int(row.size()));
        bool any = false;
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (row[c].isNull() || row[c].isUndefined())
                continue;
            any = true;
            cols.insert(int(c));
            ++w.cells;
        }
        if (any)
            ++w.rows;
    }
    w.columns = int(cols.size());
    return w;
}

void writeBlock(Sheet &sheet, int r0, int c0, const QList<QList<QJsonValue>> &block, InputOption opt) {
    for (qsizetype r = 0; r < block.size(); ++r)
        for (qsizetype c = 0; c < block[r].size(); ++c) {
            const QJsonValue &v = block[r][c];
            if (v.isNull() || v.isUndefined())
                continue;
            const Cell cell = parseInput(v, opt);
            if (cell.isEmpty()) {
                if (sheet.peek(r0 + int(r), c0 + int(c)))
                    sheet.at(r0 + int(r), c0 + int(c)) = Cell{};
            } else {
                sheet.at(r0 + int(r), c0 + int(c)) = cell;
            }
        }
    sheet.trim();
}

QJsonArray renderValues(const Sheet &sheet, const Bounds &b, const ValueOptions &opt) {
    // Lines are rows (or columns with majorDimension=COLUMNS); empty cells and lines inside the data are
    // kept as "" and [], trailing ones are left out.
    const int lastRow = std::min(b.r1, sheet.lastRow());
    const int lastCol = std::min(b.c1, sheet.lastColumn());
    const bool byColumn = opt.columns;
    const int outerFirst = byColumn ? b.c0 : b.r0;
    const int outerLast = byColumn ? lastCol : lastRow;
    const int innerFirst = byColumn ? b.r0 : b.c0;
    const int innerLast = byColumn ? lastRow : lastCol;
    QJsonArray out;
    int pendingBlank = 0;
    for (int o = outerFirst; o <= outerLast; ++o) {
        QJsonArray line;
        int pendingEmpty = 0;
        for (int i = innerFirst; i <= innerLast; ++i) {
            const Cell *cell = byColumn ? sheet.peek(i, o) : sheet.peek(o, i);
            if (!cell) {
                ++pendingEmpty;
                continue;
            }
            for (; pendingEmpty > 0; --pendingEmpty)
                line.append(QString());
            line.append(renderCell(*cell, opt.render, opt.dateTime));
        }
        if (line.isEmpty()) {
            ++pendingBlank;
            continue;
        }
        for (; pendingBlank > 0; --pendingBlank)
            out.append(QJsonArray());
        out.append(line);
    }
    return out;
}

QJsonObject valueRange(const Sheet &sheet, const Bounds &b, bool single, const ValueOptions &opt) {
    QJsonObject o{{str("range"), rangeText(sheet, b, single)},
                  {str("majorDimension"), opt.columns ? str("COLUMNS") : str("ROWS")}};
    const QJsonArray values = renderValues(sheet, b, opt);
    if (!values.isEmpty())
        o.insert(str("values"), values);
    return o;
}

qint64 totalCells(const Spreadsheet &ss) {
    qint64 n = 0;
    for (const Sheet &s : ss.sheets)
        n += qint64(s.rowCount) * s.columnCount;
    return n;
}

ApiError cellLimitError() {
    return ApiError::invalidArgument(str(
        "This action would increase the number of cells in the workbook above the limit of 10000000 cells."));
}

void checkCellLimit(const Spreadsheet &ss) {
    if (totalCells(ss) > kCellLimit)
        throw cellLimitError();
}

// Checked before a grid grows, so that the counts never overflow and no huge insertion is attempted.
void checkGrowth(int current, qint64 added) {
    if (qint64(current) + added > kCellLimit)
        throw cellLimitError();
}

Sheet &sheetOf(Spreadsheet &ss, const QJsonValue &id) {
    const qint64 sid = qint64(id.toDouble(0));
    if (Sheet *s = ss.sheetById(sid))
        return *s;
    throw ApiError::invalidArgument(QStringLiteral("No grid with id: %1").arg(sid));
}

int intField(const QJsonObject &o, const char *key, int fallback) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isDouble())
        return v.toInt(fallback);
    if (v.isString()) {
        bool ok = false;
        const int n = v.toString().toInt(&ok);
        return ok ? n : fallback;
    }
    return fallback;
}

QJsonObject sheetProperties(const Spreadsheet &ss, int index) {
    const Sheet &s = ss.sheets[index];
    return QJsonObject{{str("sheetId"), double(s.sheetId)},
                       {str("title"), s.title},
                       {str("index"), index},
                       {str("sheetType"), str("GRID")},
                       {str("gridProperties"),
                        QJsonObject{{str("rowCount"), s.rowCount}, {str("columnCount"), s.columnCount}}}};
}

int titleIndex(const Spreadsheet &ss, const QString &title, qint64 exceptId = -1) {
    for (int i = 0; i < ss.sheets.size(); ++i)
        if (ss.sheets[i].sheetId != exceptId && ss.sheets[i].title.compare(title, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

void removeRows(Sheet &s, int start, int end) {
    if (start < s.rows.size())
        s.rows.remove(start, std::min<qsizetype>(end, s.rows.size()) - start);
    s.rowCount -= end - start;
}

void removeColumns(Sheet &s, int start, int end) {
    for (auto &row : s.rows)
        if (start < row.size())
            row.remove(start, std::min<qsizetype>(end, row.size()) - start);
    s.columnCount -= end - start;
    s.trim();
}

void insertRows(Sheet &s, int start, int count) {
    if (start < s.rows.size())
        s.rows.insert(start, count, QList<Cell>());
    s.rowCount += count;
}

void insertColumns(Sheet &s, int start, int count) {
    for (auto &row : s.rows)
        if (start < row.size())
            row.insert(start, count, Cell{});
    s.columnCount += count;
}

struct DimRange {
    Sheet *sheet;
    bool rows;
    int start, end;
};

DimRange dimensionRange(Spreadsheet &ss, const QJsonObject &range) {
    DimRange d{&sheetOf(ss, range.value(QLatin1String("sheetId"))), true, 0, 0};
    const QString dim = range.value(QLatin1String("dimension")).toString();
    if (dim == QLatin1String("COLUMNS"))
        d.rows = false;
    else if (dim != QLatin1String("ROWS"))
        throw ApiError::invalidArgument(str("range.dimension must be ROWS or COLUMNS"));
    const int count = d.rows ? d.sheet->rowCount : d.sheet->columnCount;
    d.start = intField(range, "startIndex", 0);
    d.end = intField(range, "endIndex", count);
    if (d.start < 0 || d.end <= d.start)
        throw ApiError::invalidArgument(
            QStringLiteral("Invalid dimension range: startIndex %1, endIndex %2").arg(d.start).arg(d.end));
    return d;
}

QJsonObject applyRequest(Spreadsheet &ss, const QString &kind, const QJsonObject &req) {
    if (kind == QLatin1String("addSheet")) {
        const QJsonObject props = req.value(QLatin1String("properties")).toObject();
        Sheet s;
        s.title = props.value(QLatin1String("title")).toString();
        if (s.title.isEmpty()) {
            for (int n = int(ss.sheets.size()) + 1;; ++n) {
                s.title = QStringLiteral("Sheet%1").arg(n);
                if (titleIndex(ss, s.title) < 0)
                    break;
            }
        }
        if (titleIndex(ss, s.title) >= 0)
            throw ApiError::invalidArgument(
                QStringLiteral("A sheet with the name \"%1\" already exists. Please enter another name.")
                    .arg(s.title));
        if (props.contains(QLatin1String("sheetId"))) {
            s.sheetId = qint64(props.value(QLatin1String("sheetId")).toDouble());
            if (s.sheetId < 0 || ss.sheetById(s.sheetId))
                throw ApiError::invalidArgument(
                    QStringLiteral("A sheet with the ID %1 already exists.").arg(s.sheetId));
        } else {
            do
                s.sheetId = QRandomGenerator::global()->bounded(1, std::numeric_limits<qint32>::max());
            while (ss.sheetById(s.sheetId));
        }
        const QJsonObject grid = props.value(QLatin1String("gridProperties")).toObject();
        s.rowCount = intField(grid, "rowCount", 1000);
        s.columnCount = intField(grid, "columnCount", 26);
        if (s.rowCount <= 0 || s.columnCount <= 0)
            throw ApiError::invalidArgument(str("The grid must have at least one row and one column."));
        int index = int(ss.sheets.size());
        if (props.contains(QLatin1String("index")))
            index = std::clamp(intField(props, "index", index), 0, int(ss.sheets.size()));
        ss.sheets.insert(index, s);
        checkCellLimit(ss);
        return QJsonObject{{str("addSheet"), QJsonObject{{str("properties"), sheetProperties(ss, index)}}}};
    }
    if (kind == QLatin1String("deleteSheet")) {
        Sheet &s = sheetOf(ss, req.value(QLatin1String("sheetId")));
        if (ss.sheets.size() == 1)
            throw ApiError::invalidArgument(str("You can't remove all the sheets in a document."));
        const qint64 id = s.sheetId;
        ss.sheets.removeIf([id](const Sheet &x) { return x.sheetId == id; });
        return {};
    }
    if (kind == QLatin1String("deleteDimension")) {
        const DimRange d = dimensionRange(ss, req.value(QLatin1String("range")).toObject());
        const int count = d.rows ? d.sheet->rowCount : d.sheet->columnCount;
        if (d.end > count)
            throw ApiError::invalidArgument(QStringLiteral("Cannot delete a %1 that doesn't exist. Tried to "
                                                           "delete %1 index %2 but there are only %3 %1s.")
                                                .arg(d.rows ? str("row") : str("column"))
                                                .arg(d.end - 1)
                                                .arg(count));
        if (d.start == 0 && d.end == count)
            throw ApiError::invalidArgument(d.rows ? str("You can't delete all the rows on the sheet.")
                                                   : str("You can't delete all the columns on the sheet."));
        if (d.rows)
            removeRows(*d.sheet, d.start, d.end);
        else
            removeColumns(*d.sheet, d.start, d.end);
        return {};
    }
    if (kind == QLatin1String("insertDimension")) {
        const DimRange d = dimensionRange(ss, req.value(QLatin1String("range")).toObject());
        const int count = d.rows ? d.sheet->rowCount : d.sheet->columnCount;
        if (d.start > count)
            throw ApiError::invalidArgument(
                QStringLiteral("range.startIndex %1 is after the end of the sheet").arg(d.start));
        checkGrowth(count, qint64(d.end) - d.start);
        if (d.rows)
            insertRows(*d.sheet, d.start, d.end - d.start);
        else
            insertColumns(*d.sheet, d.start, d.end - d.start);
        checkCellLimit(ss);
        return {};
    }
    if (kind == QLatin1String("appendDimension")) {
        Sheet &s = sheetOf(ss, req.value(QLatin1String("sheetId")));
        const QString dim = req.value(QLatin1String("dimension")).toString();
        const int length = intField(req, "length", 0);
        if (length <= 0)
            throw ApiError::invalidArgument(str("length must be positive"));
        checkGrowth(dim == QLatin1String("ROWS") ? s.rowCount : s.columnCount, length);
        if (dim == QLatin1String("ROWS"))
            s.rowCount += length;
        else if (dim == QLatin1String("COLUMNS"))
            s.columnCount += length;
        else
            throw ApiError::invalidArgument(str("dimension must be ROWS or COLUMNS"));
        checkCellLimit(ss);
        return {};
    }
    if (kind == QLatin1String("updateSheetProperties")) {
        const QJsonObject props = req.value(QLatin1String("properties")).toObject();
        const qint64 id = sheetOf(ss, props.value(QLatin1String("sheetId"))).sheetId;
        QStringList fields;
        for (QString f :
             req.value(QLatin1String("fields")).toString().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            f = f.trimmed().replace(QLatin1Char('/'), QLatin1Char('.'));
            if (f == QLatin1String("*"))
                fields << str("title") << str("index") << str("gridProperties");
            else
                fields << f;
        }
        if (fields.isEmpty())
            throw ApiError::invalidArgument(str("At least one field must be specified in 'fields'."));
        const QJsonObject grid = props.value(QLatin1String("gridProperties")).toObject();
        int rows = ss.sheetById(id)->rowCount, cols = ss.sheetById(id)->columnCount;
        for (const QString &f : fields) {
            if (f == QLatin1String("title")) {
                const QString t = props.value(QLatin1String("title")).toString();
                if (t.isEmpty() || titleIndex(ss, t, id) >= 0)
                    throw ApiError::invalidArgument(
                        QStringLiteral(
                            "A sheet with the name \"%1\" already exists. Please enter another name.")
                            .arg(t));
                ss.sheetById(id)->title = t;
            } else if (f == QLatin1String("gridProperties")) {
                rows = intField(grid, "rowCount", 0);
                cols = intField(grid, "columnCount", 0);
            } else if (f == QLatin1String("gridProperties.rowCount")) {
                rows = intField(grid, "rowCount", 0);
            } else if (f == QLatin1String("gridProperties.columnCount")) {
                cols = intField(grid, "columnCount", 0);
            } else if (f == QLatin1String("index")) {
                const int to = std::clamp(intField(props, "index", 0), 0, int(ss.sheets.size()) - 1);
                const int from = int(std::find_if(ss.sheets.begin(), ss.sheets.end(),
                                                  [id](const Sheet &x) { return x.sheetId == id; }) -
                                     ss.sheets.begin());
                ss.sheets.move(from, to);
            }
        }
        Sheet &t = *ss.sheetById(id);
        if (rows <= 0)
            throw ApiError::invalidArgument(str("You can't delete all the rows on the sheet."));
        if (cols <= 0)
            throw ApiError::invalidArgument(str("You can't delete all the columns on the sheet."));
        if (rows < t.rowCount)
            removeRows(t, rows, t.rowCount);
        else
            t.rowCount = rows;
        if (cols < t.columnCount)
            removeColumns(t, cols, t.columnCount);
        else
            t.columnCount = cols;
        checkCellLimit(ss);
        return {};
    }
    throw ApiError{400, str("INVALID_ARGUMENT"), {}, {}};
}

// The "current region" around a cell: grown while any neighbouring cell (diagonals included) has content.
Bounds currentRegion(const Sheet &sheet, int r, int c, const Bounds &area) {
    Bounds b{r, c, r, c};
    const int lastRow = std::min(area.r1, sheet.lastRow());
    auto rowHas = [&](int row, int from, int to) {
        for (int x = std::max(from, area.c0); x <= std::min(to, area.c1); ++x)
            if (sheet.peek(row, x))
                return true;
        return false;
    };
    auto colHas = [&](int col, int from, int to) {
        for (int y = std::max(from, area.r0); y <= std::min(to, lastRow); ++y)
            if (sheet.peek(y, col))
                return true;
        return false;
    };
    for (bool grown = true; grown;) {
        grown = false;
        if (b.r0 > area.r0 && rowHas(b.r0 - 1, b.c0 - 1, b.c1 + 1)) {
            --b.r0;
            grown = true;
        }
        if (b.r1 < lastRow && rowHas(b.r1 + 1, b.c0 - 1, b.c1 + 1)) {
            ++b.r1;
            grown = true;
        }
        if (b.c0 > area.c0 && colHas(b.c0 - 1, b.r0 - 1, b.r1 + 1)) {
            --b.c0;
            grown = true;
        }
        if (b.c1 < area.c1 && colHas(b.c1 + 1, b.r0 - 1, b.r1 + 1)) {
            ++b.c1;
            grown = true;
        }
    }
    return b;
}

QString paramValue(const QMultiMap<QString, QString> &params, const char *key, const QString &fallback = {}) {
    const auto it = params.constFind(QLatin1String(key));
    return it == params.cend() ? fallback : it.value();
}

bool paramTrue(const QMultiMap<QString, QString> &params, const char *key) {
    return paramValue(params, key).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// ---- field masks: "sheets.properties(sheetId,title),spreadsheetId" ----
struct MaskNode {
    std::map<QString, MaskNode> children; // empty = everything below
};

void parseMask(const QString &s, qsizetype &pos, MaskNode &into) {
    while (pos < s.size()) {
        while (pos < s.size() && (s[pos] == QLatin1Char(',') || s[pos].isSpace()))
            ++pos;
        if (pos >= s.size() || s[pos] == QLatin1Char(')'))
            return;
        MaskNode *node = &into;
        for (;;) {
            const qsizetype start = pos;
            while (pos < s.size() && !QStringLiteral(",.()/ ").contains(s[pos]))
                ++pos;
            node = &node->children[s.mid(start, pos - start)];
            if (pos < s.size() && (s[pos] == QLatin1Char('.') || s[pos] == QLatin1Char('/'))) {
                ++pos;
                continue;
            }
            break;
        }
        if (pos < s.size() && s[pos] == QLatin1Char('(')) {
            ++pos;
            parseMask(s, pos, *node);
            if (pos < s.size() && s[pos] == QLatin1Char(')'))
                ++pos;
        }
    }
}

QJsonValue applyMask(const QJsonValue &v, const MaskNode &mask) {
    if (mask.children.empty() || mask.children.count(str("*")))
        return v;
    if (v.isArray()) {
        QJsonArray out;
        for (const QJsonValue &e : v.toArray())
            out.append(applyMask(e, mask));
        return out;
    }
    if (!v.isObject())
        return v;
    QJsonObject in = v.toObject(), out;
    for (const auto &[key, child] : mask.children)
        if (in.contains(key))
            out.insert(key, applyMask(in.value(key), child));
    return out;
}

} // namespace

QJsonObject ApiError::toJson() const {
    QJsonObject e{{str("code"), code}, {str("message"), message}, {str("status"), status}};
    if (!details.isEmpty())
        e.insert(str("details"), details);
    return QJsonObject{{str("error"), e}};
}

const Cell *Sheet::peek(int r, int c) const {
    if (r < 0 || r >= rows.size() || c < 0 || c >= rows[r].size())
        return nullptr;
    const Cell &cell = rows[r][c];
    return cell.isEmpty() ? nullptr : &cell;
}

Cell &Sheet::at(int r, int c) {
    if (rows.size() <= r)
        rows.resize(r + 1);
    auto &row = rows[r];
    if (row.size() <= c)
        row.resize(c + 1);
    return row[c];
}

void Sheet::trim() {
    for (auto &row : rows)
        while (!row.isEmpty() && row.last().isEmpty())
            row.removeLast();
    while (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
}

int Sheet::lastRow() const {
    return int(rows.size()) - 1;
}

int Sheet::lastColumn() const {
    int last = -1;
    for (const auto &row : rows)
        last = std::max(last, int(row.size()) - 1);
    return last;
}

bool Spreadsheet::isSharedWith(const QString &email, const QStringList &trusted) const {
    return sharedWith.contains(email, Qt::CaseInsensitive) || (sharedWithTrusted && trusted.contains(email));
}

Sheet *Spreadsheet::sheetById(qint64 id) {
    for (Sheet &s : sheets)
        if (s.sheetId == id)
            return &s;
    return nullptr;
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

Spreadsheet *Store::find(const QString &id) {
    const auto it = spreadsheets.find(id);
    return it == spreadsheets.end() ? nullptr : &it->second;
}

QString Store::newPublishId() {
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    QString s = QStringLiteral("2PACX-1v");
    for (int i = 0; i < 78; ++i)
        s += QLatin1Char(alphabet[QRandomGenerator::global()->bounded(64)]);
    return s;
}

Spreadsheet &Store::createEmpty(const QString &id) {
    Spreadsheet ss;
    ss.spreadsheetId = id;
    ss.publishId = newPublishId();
    Sheet s;
    s.title = str("Sheet1");
    ss.sheets.append(s);
    return spreadsheets[id] = ss;
}

void Store::load(const QJsonObject &doc) {
    auto fail = [](const QString &m) { throw std::runtime_error(m.toStdString()); };
    const QJsonValue list = doc.value(QLatin1String("spreadsheets"));
    if (!list.isArray())
        fail(str("\"spreadsheets\" must be an array"));
    std::map<QString, Spreadsheet> loaded;
    for (const QJsonValue &v : list.toArray()) {
        const QJsonObject o = v.toObject();
        Spreadsheet ss;
        ss.spreadsheetId = o.value(QLatin1String("spreadsheetId")).toString();
        if (ss.spreadsheetId.isEmpty())
            fail(str("a spreadsheet lacks its \"spreadsheetId\""));
        if (loaded.count(ss.spreadsheetId))
            fail(QStringLiteral("spreadsheet \"%1\" is listed twice").arg(ss.spreadsheetId));
        ss.title = o.value(QLatin1String("title")).toString(ss.title);
        ss.locale = o.value(QLatin1String("locale")).toString(ss.locale);
        ss.timeZone = o.value(QLatin1String("timeZone")).toString(ss.timeZone);
        ss.publishId = o.value(QLatin1String("publishId")).toString();
        if (ss.publishId.isEmpty())
            ss.publishId = newPublishId();
        ss.sharedWithTrusted =
            o.value(QLatin1String("sharedWithTrusted")).toBool(!o.contains(QLatin1String("sharedWith")));
        for (const QJsonValue &e : o.value(QLatin1String("sharedWith")).toArray())
            ss.sharedWith.append(e.toString());
        for (const QJsonValue &sv : o.value(QLatin1String("sheets")).toArray()) {
            const QJsonObject so = sv.toObject();
            Sheet s;
            s.title = so.value(QLatin1String("title")).toString();
            if (s.title.isEmpty())
                fail(QStringLiteral("a worksheet of \"%1\" lacks its \"title\"").arg(ss.spreadsheetId));
            if (titleIndex(ss, s.title) >= 0)
                fail(QStringLiteral("worksheet \"%1\" is listed twice").arg(s.title));
            s.sheetId = so.contains(QLatin1String("sheetId"))
                            ? qint64(so.value(QLatin1String("sheetId")).toDouble())
                            : qint64(ss.sheets.size());
            if (ss.sheetById(s.sheetId))
                fail(QStringLiteral("sheetId %1 is used twice").arg(s.sheetId));
            s.rowCount = intField(so, "rowCount", 1000);
            s.columnCount = intField(so, "columnCount", 26);
            if (s.rowCount <= 0 || s.columnCount <= 0)
                fail(QStringLiteral("worksheet \"%1\" has an empty grid").arg(s.title));
            if (so.contains(QLatin1String("cells"))) {
                const QJsonArray rows = so.value(QLatin1String("cells")).toArray();
                for (qsizetype r = 0; r < rows.size(); ++r) {
                    const QJsonArray cells = rows[r].toArray();
                    for (qsizetype c = 0; c < cells.size(); ++c) {
                        const Cell cell = cellFromJson(cells[c]);
                        if (!cell.isEmpty())
                            s.at(int(r), int(c)) = cell;
                    }
                }
            } else {
                const InputOption opt =
                    so.value(QLatin1String("valueInputOption")).toString() == QLatin1String("RAW")
                        ? InputOption::Raw
                        : InputOption::UserEntered;
                QList<QList<QJsonValue>> block;
                for (const QJsonValue &row : so.value(QLatin1String("rows")).toArray()) {
                    if (!row.isArray())
                        fail(QStringLiteral("worksheet \"%1\": every row must be an array").arg(s.title));
                    QList<QJsonValue> line;
                    for (const QJsonValue &x : row.toArray())
                        line.append(x);
                    block.append(line);
                }
                writeBlock(s, 0, 0, block, opt);
            }
            s.trim();
            s.rowCount = std::max(s.rowCount, s.lastRow() + 1);
            s.columnCount = std::max(s.columnCount, s.lastColumn() + 1);
            ss.sheets.append(s);
        }
        if (ss.sheets.isEmpty())
            fail(QStringLiteral("spreadsheet \"%1\" has no worksheet").arg(ss.spreadsheetId));
        loaded[ss.spreadsheetId] = ss;
    }
    for (auto &[id, ss] : loaded)
        spreadsheets[id] = ss;
}

QJsonObject Store::save() const {
    QJsonArray list;
    for (const auto &[id, ss] : spreadsheets) {
        QJsonArray sheets;
        for (const Sheet &s : ss.sheets) {
            QJsonArray rows;
            for (const auto &row : s.rows) {
                QJsonArray cells;
                for (const Cell &c : row)
                    cells.append(cellToJson(c));
                rows.append(cells);
            }
            sheets.append(QJsonObject{{str("sheetId"), double(s.sheetId)},
                                      {str("title"), s.title},
                                      {str("rowCount"), s.rowCount},
                                      {str("columnCount"), s.columnCount},
                                      {str("cells"), rows}});
        }
        list.append(QJsonObject{{str("spreadsheetId"), id},
                                {str("title"), ss.title},
                                {str("locale"), ss.locale},
                                {str("timeZone"), ss.timeZone},
                                {str("publishId"), ss.publishId},
                                {str("sharedWithTrusted"), ss.sharedWithTrusted},
                                {str("sharedWith"), QJsonArray::fromStringList(ss.sharedWith)},
                                {str("sheets"), sheets}});
    }
    return QJsonObject{{str("version"), 1}, {str("spreadsheets"), list}};
}

A1Range Store::parseRange(const Spreadsheet &ss, const QString &text) {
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
            found = titleIndex(ss, title);
        if (found < 0 || title.isEmpty())
            throw parseError(text);
        r.sheet = found;
    }
    if (!cells.isEmpty() && !parseCells(cells, r))
        throw parseError(text);
    return r;
}

QJsonObject Store::spreadsheetJson(const Spreadsheet &ss, const QString &fields) {
    QJsonArray sheets;
    for (int i = 0; i < ss.sheets.size(); ++i)
        sheets.append(QJsonObject{{str("properties"), sheetProperties(ss, i)}});
    QJsonObject o{{str("spreadsheetId"), ss.spreadsheetId},
                  {str("properties"), QJsonObject{{str("title"), ss.title},
                                                  {str("locale"), ss.locale},
                                                  {str("autoRecalc"), str("ON_CHANGE")},
                                                  {str("timeZone"), ss.timeZone}}},
                  {str("sheets"), sheets},
                  {str("spreadsheetUrl"),
                   QStringLiteral("https://docs.google.com/spreadsheets/d/%1/edit").arg(ss.spreadsheetId)}};
    if (fields.trimmed().isEmpty())
        return o;
    MaskNode mask;
    qsizetype pos = 0;
    parseMask(fields, pos, mask);
    return applyMask(o, mask).toObject();
}

QJsonObject Store::batchUpdate(Spreadsheet &ss, const QJsonObject &body) {
    const QJsonArray requests = body.value(QLatin1String("requests")).toArray();
    if (requests.isEmpty())
        throw ApiError::invalidArgument(str("Must specify at least one request."));
    Spreadsheet work = ss; // all or nothing
    QJsonArray replies;
    for (qsizetype i = 0; i < requests.size(); ++i) {
        const QJsonObject req = requests[i].toObject();
        if (req.size() != 1) {
            throw ApiError::invalidArgument(
                QStringLiteral("Invalid requests[%1]: Exactly one request kind must be set.").arg(i));
        }
        const QString kind = req.begin().key();
        static const QStringList known{str("addSheet"),        str("deleteSheet"),
                                       str("deleteDimension"), str("insertDimension"),
                                       str("appendDimension"), str("updateSheetProperties")};
        if (!known.contains(kind))
            throw ApiError::invalidArgument(QStringLiteral("Invalid JSON payload received. Unknown name "
                                                           "\"%1\" at 'requests[%2]': Cannot find field.")
                                                .arg(kind)
                                                .arg(i));
        try {
            replies.append(applyRequest(work, kind, req.begin().value().toObject()));
        } catch (ApiError &e) {
            e.message = QStringLiteral("Invalid requests[%1].%2: %3").arg(i).arg(kind, e.message);
            throw;
        }
    }
    ss = work;
    return QJsonObject{{str("spreadsheetId"), ss.spreadsheetId}, {str("replies"), replies}};
}

ValueOptions Store::valueOptions(const QMultiMap<QString, QString> &params, const QString &prefix) {
    ValueOptions o;
    auto key = [&](const char *k) {
        return prefix.isEmpty() ? QString::fromLatin1(k)
                                : prefix + QChar(QLatin1Char(k[0])).toUpper() + QString::fromLatin1(k + 1);
    };
    const QString render = params.value(key("valueRenderOption"), str("FORMATTED_VALUE"));
    if (render == QLatin1String("UNFORMATTED_VALUE"))
        o.render = RenderOption::Unformatted;
    else if (render == QLatin1String("FORMULA"))
        o.render = RenderOption::Formula;
    else if (render != QLatin1String("FORMATTED_VALUE"))
        throw ApiError::invalidArgument(
            QStringLiteral(
                "Invalid value at '%1' (type.googleapis.com/google.apps.sheets.v4.ValueRenderOption), \"%2\"")
                .arg(prefix.isEmpty() ? str("value_render_option") : str("response_value_render_option"),
                     render));
    const QString dt = params.value(key("dateTimeRenderOption"), str("SERIAL_NUMBER"));
    if (dt == QLatin1String("FORMATTED_STRING"))
        o.dateTime = DateTimeRender::FormattedString;
    else if (dt != QLatin1String("SERIAL_NUMBER"))
        throw ApiError::invalidArgument(
            QStringLiteral("Invalid value at 'date_time_render_option' "
                           "(type.googleapis.com/google.apps.sheets.v4.DateTimeRenderOption), \"%1\"")
                .arg(dt));
    const QString major = params.value(str("majorDimension"), str("ROWS"));
    if (major == QLatin1String("COLUMNS"))
        o.columns = true;
    else if (major != QLatin1String("ROWS") && major != QLatin1String("DIMENSION_UNSPECIFIED"))
        throw ApiError::invalidArgument(
            QStringLiteral("Invalid value at 'major_dimension' "
                           "(type.googleapis.com/google.apps.sheets.v4.Dimension), \"%1\"")
                .arg(major));
    return o;
}

QJsonObject Store::valuesGet(const Spreadsheet &ss, const QString &range, const ValueOptions &opt) {
    const A1Range r = parseRange(ss, range);
    const Sheet &sheet = ss.sheets[r.sheet];
    return valueRange(sheet, resolve(sheet, r, false), r.single, opt);
}

namespace {

QJsonObject updateReply(const Spreadsheet &ss, const Sheet &sheet, const Bounds &written, const WriteCount &n,
                        const QMultiMap<QString, QString> &params) {
    QJsonObject o{{str("spreadsheetId"), ss.spreadsheetId},
                  {str("updatedRange"), rangeText(sheet, written)},
                  {str("updatedRows"), n.rows},
                  {str("updatedColumns"), n.columns},
                  {str("updatedCells"), n.cells}};
    if (paramTrue(params, "includeValuesInResponse"))
        o.insert(str("updatedData"),
                 valueRange(sheet, written, false, Store::valueOptions(params, str("response"))));
    return o;
}

QJsonObject updateOne(Spreadsheet &ss, const QString &range, const QJsonObject &body, InputOption opt,
                      const QMultiMap<QString, QString> &params, const QString &field) {
    const A1Range r = Store::parseRange(ss, range);
    Sheet &sheet = ss.sheets[r.sheet];
    const auto block = bodyBlock(body, field);
    const WriteCount n = blockSize(block);
    const Bounds req = resolve(sheet, r, true);
    if (block.isEmpty() || n.width == 0)
        return QJsonObject{{str("spreadsheetId"), ss.spreadsheetId},
                           {str("updatedRange"), rangeText(sheet, req, r.single)}};
    const int height = int(block.size());
    if (!r.single && !r.wholeSheet) {
        if (!r.openRow && height > r.r1 - r.r0 + 1)
            throw ApiError::invalidArgument(
                QStringLiteral("Requested writing within range [%1], but tried writing to row [%2]")
                    .arg(requestedText(sheet, r))
                    .arg(r.r1 + 2));
        if (!r.openCol && n.width > r.c1 - r.c0 + 1)
            throw ApiError::invalidArgument(
                QStringLiteral("Requested writing within range [%1], but tried writing to column [%2]")
                    .arg(requestedText(sheet, r))
                    .arg(columnLetters(r.c1 + 1)));
    }
    const Bounds written{req.r0, req.c0, req.r0 + height - 1, req.c0 + n.width - 1};
    if (written.r1 >= sheet.rowCount || written.c1 >= sheet.columnCount)
        throw gridError(sheet, rangeText(sheet, written));
    writeBlock(sheet, written.r0, written.c0, block, opt);
    return updateReply(ss, sheet, written, n, params);
}

} // namespace

QJsonObject Store::valuesUpdate(Spreadsheet &ss, const QString &range,
                                const QMultiMap<QString, QString> &params, const QJsonObject &body) {
    const InputOption opt =
        inputOption(paramValue(params, "valueInputOption"), params.contains(str("valueInputOption")));
    if (body.contains(QLatin1String("range"))) {
        const QString bodyRange = body.value(QLatin1String("range")).toString();
        const A1Range a = parseRange(ss, range);
        A1Range b;
        try {
            b = parseRange(ss, bodyRange);
        } catch (const ApiError &) {
            b.sheet = -1;
        }
        if (b.sheet != a.sheet || b.wholeSheet != a.wholeSheet || b.r0 != a.r0 || b.c0 != a.c0 ||
            b.r1 != a.r1 || b.c1 != a.c1 || b.openRow != a.openRow || b.openCol != a.openCol)
            throw ApiError::invalidArgument(
                QStringLiteral("Requested range [%1] and body range [%2] do not match")
                    .arg(range, bodyRange));
    }
    Spreadsheet work = ss;
    QJsonObject reply = updateOne(work, range, body, opt, params, str("data.values"));
    ss = work;
    return reply;
}

QJsonObject Store::valuesAppend(Spreadsheet &ss, const QString &range,
                                const QMultiMap<QString, QString> &params, const QJsonObject &body) {
    const InputOption opt =
        inputOption(paramValue(params, "valueInputOption"), params.contains(str("valueInputOption")));
    const QString insert = paramValue(params, "insertDataOption", str("OVERWRITE"));
    if (insert != QLatin1String("OVERWRITE") && insert != QLatin1String("INSERT_ROWS"))
        throw ApiError::invalidArgument(
            QStringLiteral("Invalid value at 'insert_data_option' "
                           "(type.googleapis.com/google.apps.sheets.v4.InsertDataOption), \"%1\"")
                .arg(insert));
    const A1Range r = parseRange(ss, range);
    Spreadsheet work = ss;
    Sheet &sheet = work.sheets[r.sheet];
    const auto block = bodyBlock(body, str("data.values"));
    const WriteCount n = blockSize(block);

    // Find the table: the region around the last cell with content for a whole sheet, else the region
    // around the first cell with content in the range's columns (all columns right of a single cell).
    Bounds area = resolve(sheet, r, true);
    // The table may run below the range given (a header range like A1:F1 finds the rows under it).
    area.r1 = sheet.rowCount - 1;
    if (r.single)
        area.c1 = sheet.columnCount - 1;
    std::optional<Bounds> table;
    if (r.wholeSheet) {
        const int lr = sheet.lastRow();
        if (lr >= 0)
            table = currentRegion(sheet, lr, int(sheet.rows[lr].size()) - 1, area);
    } else {
        for (int y = area.r0; y <= std::min(area.r1, sheet.lastRow()) && !table; ++y)
            for (int x = area.c0; x <= area.c1 && !table; ++x)
                if (sheet.peek(y, x))
                    table = currentRegion(sheet, y, x, area);
    }
    const int tr = table ? table->r1 + 1 : area.r0;
    const int tc = table ? table->c0 : area.c0;

    QJsonObject reply{{str("spreadsheetId"), ss.spreadsheetId}};
    if (table)
        reply.insert(str("tableRange"), rangeText(sheet, *table));
    if (block.isEmpty() || n.width == 0) {
        reply.insert(str("updates"), QJsonObject{{str("spreadsheetId"), ss.spreadsheetId}});
        return reply;
    }
    const int height = int(block.size());
    if (insert == QLatin1String("INSERT_ROWS"))
        insertRows(sheet, tr, height);
    else if (tr + height > sheet.rowCount)
        sheet.rowCount = tr + height;
    if (tc + n.width > sheet.columnCount)
        sheet.columnCount = tc + n.width;
    checkCellLimit(work);
    const Bounds written{tr, tc, tr + height - 1, tc + n.width - 1};
    writeBlock(sheet, tr, tc, block, opt);
    reply.insert(str("updates"), updateReply(work, sheet, written, n, params));
    ss = work;
    return reply;
}

QJsonObject Store::valuesBatchUpdate(Spreadsheet &ss, const QJsonObject &body) {
    const QJsonValue optValue = body.value(QLatin1String("valueInputOption"));
    const InputOption opt = inputOption(optValue.toString(), optValue.isString());
    QMultiMap<QString, QString> params;
    if (body.value(QLatin1String("includeValuesInResponse")).toBool())
        params.insert(str("includeValuesInResponse"), str("true"));
    for (const char *k : {"responseValueRenderOption", "responseDateTimeRenderOption"})
        if (body.contains(QLatin1String(k)))
            params.insert(QString::fromLatin1(k), body.value(QLatin1String(k)).toString());
    const QJsonArray data = body.value(QLatin1String("data")).toArray();
    Spreadsheet work = ss;
    QJsonArray responses;
    int rows = 0, cols = 0, cells = 0;
    QSet<QString> sheets;
    for (qsizetype i = 0; i < data.size(); ++i) {
        const QJsonObject vr = data[i].toObject();
        try {
            QJsonObject one = updateOne(work, vr.value(QLatin1String("range")).toString(), vr, opt, params,
                                        QStringLiteral("data[%1].values").arg(i));
            rows += one.value(QLatin1String("updatedRows")).toInt();
            cols += one.value(QLatin1String("updatedColumns")).toInt();
            cells += one.value(QLatin1String("updatedCells")).toInt();
            if (one.value(QLatin1String("updatedCells")).toInt() > 0)
                sheets.insert(
                    one.value(QLatin1String("updatedRange")).toString().section(QLatin1Char('!'), 0, 0));
            responses.append(one);
        } catch (ApiError &e) {
            e.message = QStringLiteral("Invalid data[%1]: %2").arg(i).arg(e.message);
            throw;
        }
    }
    ss = work;
    QJsonObject reply{{str("spreadsheetId"), ss.spreadsheetId}};
    if (!responses.isEmpty()) {
        reply.insert(str("totalUpdatedRows"), rows);
        reply.insert(str("totalUpdatedColumns"), cols);
        reply.insert(str("totalUpdatedCells"), cells);
        reply.insert(str("totalUpdatedSheets"), int(sheets.size()));
        reply.insert(str("responses"), responses);
    }
    return reply;
}

QJsonObject Store::valuesClear(Spreadsheet &ss, const QString &range) {
    const A1Range r = parseRange(ss, range);
    Sheet &sheet = ss.sheets[r.sheet];
    const Bounds b = resolve(sheet, r, true);
    for (int y = b.r0; y <= std::min(b.r1, sheet.lastRow()); ++y)
        for (int x = b.c0; x <= std::min(b.c1, int(sheet.rows[y].size()) - 1); ++x)
            sheet.rows[y][x] = Cell{};
    sheet.trim();
    return QJsonObject{{str("spreadsheetId"), ss.spreadsheetId},
                       {str("clearedRange"), rangeText(sheet, b, r.single)}};
}

QString Store::csv(const Sheet &sheet) {
    const int width = sheet.lastColumn() + 1;
    QStringList records;
    for (int r = 0; r <= sheet.lastRow(); ++r) {
        QStringList fields;
        for (int c = 0; c < width; ++c) {
            const Cell *cell = sheet.peek(r, c);
            QString t = cell ? formattedText(*cell) : QString();
            if (t.contains(QLatin1Char(',')) || t.contains(QLatin1Char('"')) ||
                t.contains(QLatin1Char('\n')) || t.contains(QLatin1Char('\r'))) {
                t.replace(QLatin1Char('"'), QLatin1String("\"\""));
                t = QLatin1Char('"') + t + QLatin1Char('"');
            }
            fields.append(t);
        }
        records.append(fields.join(QLatin1Char(',')));
    }
    return records.join(QLatin1String("\r\n"));
}

} // namespace emu
