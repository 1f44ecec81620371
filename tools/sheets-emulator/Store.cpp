#include "Store.h"

#include "Text.h"

#include <QRandomGenerator>

namespace emu {

namespace {

constexpr qint64 kCellLimit = 10'000'000;

ApiError cellLimitError() {
    return ApiError::invalidArgument(str(
        "This action would increase the number of cells in the workbook above the limit of 10000000 cells."));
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

void Sheet::insertRows(int start, int count) {
    if (start < rows.size())
        rows.insert(start, count, QList<Cell>());
    rowCount += count;
}

void Sheet::removeRows(int start, int end) {
    if (start < rows.size())
        rows.remove(start, std::min<qsizetype>(end, rows.size()) - start);
    rowCount -= end - start;
}

void Sheet::insertColumns(int start, int count) {
    for (auto &row : rows)
        if (start < row.size())
            row.insert(start, count, Cell{});
    columnCount += count;
}

void Sheet::removeColumns(int start, int end) {
    for (auto &row : rows)
        if (start < row.size())
            row.remove(start, std::min<qsizetype>(end, row.size()) - start);
    columnCount -= end - start;
    trim();
}

bool Spreadsheet::isViewer(const QString &email, const QStringList &trusted) const {
    return viewers.contains(email, Qt::CaseInsensitive) && !isSharedWith(email, trusted);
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

const Sheet *Spreadsheet::sheetById(qint64 id) const {
    return const_cast<Spreadsheet *>(this)->sheetById(id);
}

int Spreadsheet::titleIndex(const QString &title, qint64 exceptId) const {
    for (int i = 0; i < sheets.size(); ++i)
        if (sheets[i].sheetId != exceptId && sheets[i].title.compare(title, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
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

QJsonObject sheetProperties(const Spreadsheet &ss, int index) {
    const Sheet &s = ss.sheets[index];
    return QJsonObject{{str("sheetId"), double(s.sheetId)},
                       {str("title"), s.title},
                       {str("index"), index},
                       {str("sheetType"), str("GRID")},
                       {str("gridProperties"),
                        QJsonObject{{str("rowCount"), s.rowCount}, {str("columnCount"), s.columnCount}}}};
}

QJsonObject spreadsheetJson(const Spreadsheet &ss) {
    QJsonArray sheets;
    for (int i = 0; i < ss.sheets.size(); ++i)
        sheets.append(QJsonObject{{str("properties"), sheetProperties(ss, i)}});
    return QJsonObject{
        {str("spreadsheetId"), ss.spreadsheetId},
        {str("properties"), QJsonObject{{str("title"), ss.title},
                                        {str("locale"), ss.locale},
                                        {str("autoRecalc"), str("ON_CHANGE")},
                                        {str("timeZone"), ss.timeZone}}},
        {str("sheets"), sheets},
        {str("spreadsheetUrl"),
         QStringLiteral("https://docs.google.com/spreadsheets/d/%1/edit").arg(ss.spreadsheetId)}};
}

void checkCellLimit(const Spreadsheet &ss) {
    qint64 cells = 0;
    for (const Sheet &s : ss.sheets)
        cells += qint64(s.rowCount) * s.columnCount;
    if (cells > kCellLimit)
        throw cellLimitError();
}

void checkGrowth(int current, qint64 added) {
    if (qint64(current) + added > kCellLimit)
        throw cellLimitError();
}

int intMember(const QJsonObject &o, const char *key, int fallback) {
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

} // namespace emu
