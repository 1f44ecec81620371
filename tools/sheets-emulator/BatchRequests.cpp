#include "BatchRequests.h"

#include "A1Range.h"
#include "Text.h"

#include <QJsonArray>
#include <QRandomGenerator>

#include <limits>

namespace emu {

namespace {

Sheet &sheetOf(Spreadsheet &ss, const QJsonValue &id) {
    const qint64 sid = qint64(id.toDouble(0));
    if (Sheet *s = ss.sheetById(sid))
        return *s;
    throw ApiError::invalidArgument(QStringLiteral("No grid with id: %1").arg(sid));
}

ApiError titleTaken(const QString &title) {
    return ApiError::invalidArgument(
        QStringLiteral("A sheet with the name \"%1\" already exists. Please enter another name.").arg(title));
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
    d.start = intMember(range, "startIndex", 0);
    d.end = intMember(range, "endIndex", count);
    if (d.start < 0 || d.end <= d.start)
        throw ApiError::invalidArgument(
            QStringLiteral("Invalid dimension range: startIndex %1, endIndex %2").arg(d.start).arg(d.end));
    return d;
}

QJsonObject addSheet(Spreadsheet &ss, const QJsonObject &req) {
    const QJsonObject props = req.value(QLatin1String("properties")).toObject();
    Sheet s;
    s.title = props.value(QLatin1String("title")).toString();
    if (s.title.isEmpty()) {
        for (int n = int(ss.sheets.size()) + 1;; ++n) {
            s.title = QStringLiteral("Sheet%1").arg(n);
            if (ss.titleIndex(s.title) < 0)
                break;
        }
    }
    if (ss.titleIndex(s.title) >= 0)
        throw titleTaken(s.title);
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
    s.rowCount = intMember(grid, "rowCount", 1000);
    s.columnCount = intMember(grid, "columnCount", 26);
    if (s.rowCount <= 0 || s.columnCount <= 0)
        throw ApiError::invalidArgument(str("The grid must have at least one row and one column."));
    int index = int(ss.sheets.size());
    if (props.contains(QLatin1String("index")))
        index = std::clamp(intMember(props, "index", index), 0, int(ss.sheets.size()));
    ss.sheets.insert(index, s);
    checkCellLimit(ss);
    return QJsonObject{{str("addSheet"), QJsonObject{{str("properties"), sheetProperties(ss, index)}}}};
}

QJsonObject deleteSheet(Spreadsheet &ss, const QJsonObject &req) {
    Sheet &s = sheetOf(ss, req.value(QLatin1String("sheetId")));
    if (ss.sheets.size() == 1)
        throw ApiError::invalidArgument(str("You can't remove all the sheets in a document."));
    const qint64 id = s.sheetId;
    ss.sheets.removeIf([id](const Sheet &x) { return x.sheetId == id; });
    return {};
}

QJsonObject deleteDimension(Spreadsheet &ss, const QJsonObject &req) {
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
        d.sheet->removeRows(d.start, d.end);
    else
        d.sheet->removeColumns(d.start, d.end);
    return {};
}

QJsonObject insertDimension(Spreadsheet &ss, const QJsonObject &req) {
    const DimRange d = dimensionRange(ss, req.value(QLatin1String("range")).toObject());
    const int count = d.rows ? d.sheet->rowCount : d.sheet->columnCount;
    if (d.start > count)
        throw ApiError::invalidArgument(
            QStringLiteral("range.startIndex %1 is after the end of the sheet").arg(d.start));
    checkGrowth(count, qint64(d.end) - d.start);
    if (d.rows)
        d.sheet->insertRows(d.start, d.end - d.start);
    else
        d.sheet->insertColumns(d.start, d.end - d.start);
    checkCellLimit(ss);
    return {};
}

QJsonObject appendDimension(Spreadsheet &ss, const QJsonObject &req) {
    Sheet &s = sheetOf(ss, req.value(QLatin1String("sheetId")));
    const QString dim = req.value(QLatin1String("dimension")).toString();
    const int length = intMember(req, "length", 0);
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

QJsonObject updateSheetProperties(Spreadsheet &ss, const QJsonObject &req) {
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
            if (t.isEmpty() || ss.titleIndex(t, id) >= 0)
                throw titleTaken(t);
            ss.sheetById(id)->title = t;
        } else if (f == QLatin1String("gridProperties")) {
            rows = intMember(grid, "rowCount", 0);
            cols = intMember(grid, "columnCount", 0);
        } else if (f == QLatin1String("gridProperties.rowCount")) {
            rows = intMember(grid, "rowCount", 0);
        } else if (f == QLatin1String("gridProperties.columnCount")) {
            cols = intMember(grid, "columnCount", 0);
        } else if (f == QLatin1String("index")) {
            const int to = std::clamp(intMember(props, "index", 0), 0, int(ss.sheets.size()) - 1);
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
        t.removeRows(rows, t.rowCount);
    else
        t.rowCount = rows;
    if (cols < t.columnCount)
        t.removeColumns(cols, t.columnCount);
    else
        t.columnCount = cols;
    checkCellLimit(ss);
    return {};
}

// updateCells with a `start` coordinate and the mask "userEnteredValue": the rows' values as typed,
// an ExtendedValue each (stringValue stays text whatever it looks like, as in the service).
QJsonObject updateCells(Spreadsheet &ss, const QJsonObject &req) {
    if (!req.contains(QLatin1String("start")))
        throw ApiError::invalidArgument(str("updateCells needs a start coordinate"));
    if (req.value(QLatin1String("fields")).toString() != QLatin1String("userEnteredValue"))
        throw ApiError::invalidArgument(str("updateCells: only the field mask \"userEnteredValue\" is emulated"));
    const QJsonObject start = req.value(QLatin1String("start")).toObject();
    Sheet &sheet = sheetOf(ss, start.value(QLatin1String("sheetId")));
    const int r0 = intMember(start, "rowIndex", 0);
    const int c0 = intMember(start, "columnIndex", 0);
    const QJsonArray rows = req.value(QLatin1String("rows")).toArray();
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const QJsonArray values = rows[r].toObject().value(QLatin1String("values")).toArray();
        for (qsizetype c = 0; c < values.size(); ++c) {
            const int row = r0 + int(r);
            const int column = c0 + int(c);
            if (row < 0 || column < 0 || row >= sheet.rowCount || column >= sheet.columnCount)
                throw ApiError::invalidArgument(
                    QStringLiteral("Range (%1!R%2C%3) exceeds grid limits. Max rows: %4, max columns: %5")
                        .arg(sheet.title)
                        .arg(row + 1)
                        .arg(column + 1)
                        .arg(sheet.rowCount)
                        .arg(sheet.columnCount));
            const QJsonObject entered =
                values[c].toObject().value(QLatin1String("userEnteredValue")).toObject();
            Cell cell;
            if (entered.contains(QLatin1String("stringValue")))
                cell = parseInput(entered.value(QLatin1String("stringValue")), InputOption::Raw);
            else if (entered.contains(QLatin1String("numberValue")))
                cell = parseInput(entered.value(QLatin1String("numberValue")).toDouble(), InputOption::Raw);
            else if (entered.contains(QLatin1String("boolValue")))
                cell = parseInput(entered.value(QLatin1String("boolValue")).toBool(), InputOption::Raw);
            else if (entered.contains(QLatin1String("formulaValue")))
                cell = parseInput(entered.value(QLatin1String("formulaValue")), InputOption::UserEntered);
            checkCellText(cell);
            if (!cell.isEmpty() || sheet.peek(row, column))
                sheet.at(row, column) = cell;
        }
    }
    sheet.trim();
    return {};
}

// One cell of a worksheet as GridData shows it: the value as typed, its effective value and its text.
QJsonObject cellData(const Cell &cell) {
    QJsonObject value;
    switch (cell.kind) {
    case Cell::Kind::Empty:
        return {};
    case Cell::Kind::Number:
        value.insert(str("numberValue"), cell.number);
        break;
    case Cell::Kind::Bool:
        value.insert(str("boolValue"), cell.number != 0);
        break;
    case Cell::Kind::Text:
        value.insert(str("stringValue"), cell.text);
        break;
    case Cell::Kind::Error:
        value.insert(str("errorValue"), QJsonObject{{str("type"), str("ERROR")}, {str("message"), cell.text}});
        break;
    }
    QJsonObject entered = value;
    if (!cell.formula.isEmpty())
        entered = QJsonObject{{str("formulaValue"), cell.formula}};
    return QJsonObject{{str("userEnteredValue"), entered},
                       {str("effectiveValue"), value},
                       {str("formattedValue"), formattedText(cell)}};
}

// The spreadsheet after the requests, as includeSpreadsheetInResponse asks: with grid data of the
// whole worksheets named in responseRanges when responseIncludeGridData is set.
QJsonObject updatedSpreadsheet(const Spreadsheet &ss, const QJsonObject &body) {
    QJsonObject resource = spreadsheetJson(ss);
    if (!body.value(QLatin1String("responseIncludeGridData")).toBool())
        return resource;
    QJsonArray sheets = resource.value(QLatin1String("sheets")).toArray();
    for (const QJsonValue &rangeValue : body.value(QLatin1String("responseRanges")).toArray()) {
        const A1Range range = parseRange(ss, rangeValue.toString());
        const Sheet &sheet = ss.sheets.at(range.sheet);
        QJsonArray rowData;
        for (int r = 0; r <= sheet.lastRow(); ++r) {
            QJsonArray values;
            const int last = r < sheet.rows.size() ? int(sheet.rows.at(r).size()) - 1 : -1;
            for (int c = 0; c <= last; ++c) {
                const Cell *cell = sheet.peek(r, c);
                values.append(cell ? cellData(*cell) : QJsonObject());
            }
            rowData.append(values.isEmpty() ? QJsonObject() : QJsonObject{{str("values"), values}});
        }
        QJsonObject entry = sheets.at(range.sheet).toObject();
        entry.insert(str("data"), QJsonArray{QJsonObject{{str("rowData"), rowData}}});
        sheets.replace(range.sheet, entry);
    }
    resource.insert(str("sheets"), sheets);
    return resource;
}

struct RequestKind {
    const char *name;
    QJsonObject (*apply)(Spreadsheet &, const QJsonObject &);
};

const RequestKind kRequestKinds[] = {
    {"addSheet", addSheet},
    {"deleteSheet", deleteSheet},
    {"deleteDimension", deleteDimension},
    {"insertDimension", insertDimension},
    {"appendDimension", appendDimension},
    {"updateSheetProperties", updateSheetProperties},
    {"updateCells", updateCells},
};

} // namespace

QJsonObject batchUpdate(Spreadsheet &ss, const QJsonObject &body) {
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
        const auto found = std::find_if(std::begin(kRequestKinds), std::end(kRequestKinds),
                                        [&](const RequestKind &k) { return kind == QLatin1String(k.name); });
        if (found == std::end(kRequestKinds))
            throw ApiError::invalidArgument(QStringLiteral("Invalid JSON payload received. Unknown name "
                                                           "\"%1\" at 'requests[%2]': Cannot find field.")
                                                .arg(kind)
                                                .arg(i));
        try {
            replies.append(found->apply(work, req.begin().value().toObject()));
        } catch (ApiError &e) {
            e.message = QStringLiteral("Invalid requests[%1].%2: %3").arg(i).arg(kind, e.message);
            throw;
        }
    }
    ss = work;
    QJsonObject reply{{str("spreadsheetId"), ss.spreadsheetId}, {str("replies"), replies}};
    if (body.value(QLatin1String("includeSpreadsheetInResponse")).toBool())
        reply.insert(str("updatedSpreadsheet"), updatedSpreadsheet(ss, body));
    return reply;
}

} // namespace emu
