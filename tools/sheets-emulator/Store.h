// The emulated spreadsheets: their worksheets and cells, A1 ranges, and the Sheets API v4 operations
// on them. Not thread-safe: the server applies one request at a time.
#pragma once

#include "CellValue.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <map>

namespace emu {

// A failure with Google's error shape {"error":{"code","message","status","details"}}.
struct ApiError {
    int code;
    QString status;
    QString message;
    QJsonArray details = {};

    QJsonObject toJson() const;
    static ApiError invalidArgument(const QString &message) {
        return {400, QStringLiteral("INVALID_ARGUMENT"), message};
    }
};

struct Sheet {
    qint64 sheetId = 0;
    QString title;
    int rowCount = 1000;
    int columnCount = 26;
    QList<QList<Cell>> rows; // rows[r][c], only as far as cells were ever written

    const Cell *peek(int r, int c) const;
    Cell &at(int r, int c);
    void trim();
    int lastRow() const;    // index of the last row with content, -1 when blank
    int lastColumn() const; // index of the last column with content, -1 when blank
};

struct Spreadsheet {
    QString spreadsheetId;
    QString title = QStringLiteral("Untitled spreadsheet");
    QString locale = QStringLiteral("en_US");
    QString timeZone = QStringLiteral("Etc/GMT");
    QString publishId;
    bool sharedWithTrusted = true; // every account given on the command line may edit it
    QStringList sharedWith;        // further accounts with edit rights
    QList<Sheet> sheets;           // in index order

    bool isSharedWith(const QString &email, const QStringList &trusted) const;
    Sheet *sheetById(qint64 id);
};

// A parsed A1 range; indices are 0-based, the end is inclusive.
struct A1Range {
    int sheet = 0; // index into Spreadsheet::sheets
    bool wholeSheet = true;
    int r0 = 0, c0 = 0, r1 = 0, c1 = 0;
    bool openRow = true, openCol = true; // the end row / column is not given (bounded by the grid)
    bool single = false;                 // one cell: an anchor for writes
};

struct Bounds {
    int r0, c0, r1, c1;
};

QString columnLetters(int index);
QString quoteSheetTitle(const QString &title);
QString rangeText(const Sheet &sheet, const Bounds &b, bool single = false);

struct ValueOptions {
    RenderOption render = RenderOption::Formatted;
    DateTimeRender dateTime = DateTimeRender::SerialNumber;
    bool columns = false; // majorDimension COLUMNS
};

class Store {
public:
    std::map<QString, Spreadsheet> spreadsheets;

    Spreadsheet *find(const QString &id);
    Spreadsheet &createEmpty(const QString &id);
    static QString newPublishId();

    // Loads a seed or a state document (sheets given as "rows" of entered values or stored "cells").
    // Throws std::runtime_error with a readable message on malformed input.
    void load(const QJsonObject &doc);
    QJsonObject save() const;

    // The API operations. `params` holds the query parameters; they throw ApiError.
    static A1Range parseRange(const Spreadsheet &ss, const QString &text);
    static QJsonObject spreadsheetJson(const Spreadsheet &ss, const QString &fields);
    static QJsonObject batchUpdate(Spreadsheet &ss, const QJsonObject &body);
    static QJsonObject valuesGet(const Spreadsheet &ss, const QString &range, const ValueOptions &opt);
    static QJsonObject valuesUpdate(Spreadsheet &ss, const QString &range,
                                    const QMultiMap<QString, QString> &params, const QJsonObject &body);
    static QJsonObject valuesAppend(Spreadsheet &ss, const QString &range,
                                    const QMultiMap<QString, QString> &params, const QJsonObject &body);
    static QJsonObject valuesBatchUpdate(Spreadsheet &ss, const QJsonObject &body);
    static QJsonObject valuesClear(Spreadsheet &ss, const QString &range);
    static ValueOptions valueOptions(const QMultiMap<QString, QString> &params, const QString &prefix = {});
    static QString csv(const Sheet &sheet);
};

} // namespace emu
