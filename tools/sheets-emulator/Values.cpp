#include "Values.h"

#include "A1Range.h"
#include "GoogleErrors.h"
#include "Text.h"

#include <QJsonArray>
#include <QSet>

#include <optional>

namespace emu {

namespace {

QString paramValue(const QueryParams &params, const char *key, const QString &fallback = {}) {
    const auto it = params.constFind(QLatin1String(key));
    return it == params.cend() ? fallback : it.value();
}

bool paramTrue(const QueryParams &params, const char *key) {
    return paramValue(params, key).compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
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
    return invalidValue(field, str("type.googleapis.com/google.protobuf.ListValue"), v);
}

// The cells of a ValueRange body as rows; absent cells of ragged rows are Undefined (left alone).
ValueBlock bodyBlock(const QJsonObject &body, const QString &field) {
    const QJsonValue values = body.value(QLatin1String("values"));
    if (values.isUndefined() || values.isNull())
        return {};
    if (!values.isArray())
        throw listValueError(field, values);
    const QJsonArray outer = values.toArray();
    ValueBlock lines;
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
        ValueBlock rows(height);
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

WriteCount blockSize(const ValueBlock &block) {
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

QJsonObject updateReply(const Spreadsheet &ss, const Sheet &sheet, const Bounds &written, const WriteCount &n,
                        const QueryParams &params) {
    QJsonObject o{{str("spreadsheetId"), ss.spreadsheetId},
                  {str("updatedRange"), rangeText(sheet, written)},
                  {str("updatedRows"), n.rows},
                  {str("updatedColumns"), n.columns},
                  {str("updatedCells"), n.cells}};
    if (paramTrue(params, "includeValuesInResponse"))
        o.insert(str("updatedData"),
                 valueRange(sheet, written, false, valueOptions(params, str("response"))));
    return o;
}

QJsonObject updateOne(Spreadsheet &ss, const QString &range, const QJsonObject &body, InputOption opt,
                      const QueryParams &params, const QString &field) {
    const A1Range r = parseRange(ss, range);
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

void writeBlock(Sheet &sheet, int r0, int c0, const ValueBlock &block, InputOption opt) {
    // Refused before anything is written, as the service does.
    for (const auto &row : block)
        for (const QJsonValue &v : row)
            if (v.isString() && v.toString().size() > kCellTextLimit)
                checkCellText(parseInput(v, InputOption::Raw));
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

ValueOptions valueOptions(const QueryParams &params, const QString &prefix) {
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

QJsonObject valuesGet(const Spreadsheet &ss, const QString &range, const ValueOptions &opt) {
    const A1Range r = parseRange(ss, range);
    const Sheet &sheet = ss.sheets[r.sheet];
    return valueRange(sheet, resolve(sheet, r, false), r.single, opt);
}

QJsonObject valuesUpdate(Spreadsheet &ss, const QString &range, const QueryParams &params,
                         const QJsonObject &body) {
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

QJsonObject valuesAppend(Spreadsheet &ss, const QString &range, const QueryParams &params,
                         const QJsonObject &body) {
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
        sheet.insertRows(tr, height);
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

QJsonObject valuesBatchUpdate(Spreadsheet &ss, const QJsonObject &body) {
    const QJsonValue optValue = body.value(QLatin1String("valueInputOption"));
    const InputOption opt = inputOption(optValue.toString(), optValue.isString());
    QueryParams params;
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

QJsonObject valuesClear(Spreadsheet &ss, const QString &range) {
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

QJsonObject valuesBatchClear(Spreadsheet &ss, const QJsonObject &body) {
    Spreadsheet work = ss;
    QJsonArray cleared;
    for (const QJsonValue &r : body.value(QLatin1String("ranges")).toArray())
        cleared.append(valuesClear(work, r.toString()).value(QLatin1String("clearedRange")));
    ss = work;
    return QJsonObject{{str("spreadsheetId"), ss.spreadsheetId}, {str("clearedRanges"), cleared}};
}

} // namespace emu
