// The emulated spreadsheets: their worksheets and cells, and the error shape of the API. Not thread-safe:
// the server applies one request at a time.
#pragma once

#include "CellValue.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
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

    // Grid changes; the cells after the start move along.
    void insertRows(int start, int count);
    void removeRows(int start, int end);
    void insertColumns(int start, int count);
    void removeColumns(int start, int end);
};

struct Spreadsheet {
    QString spreadsheetId;
    QString title = QStringLiteral("Untitled spreadsheet");
    QString locale = QStringLiteral("en_US");
    QString timeZone = QStringLiteral("Etc/GMT");
    QString publishId;
    bool sharedWithTrusted = true; // every account given on the command line may edit it
    QStringList sharedWith;        // further accounts with edit rights
    QStringList viewers;           // accounts that may read but not change it
    QList<Sheet> sheets;           // in index order

    bool isSharedWith(const QString &email, const QStringList &trusted) const;
    // Shared as a viewer only (and not as an editor).
    bool isViewer(const QString &email, const QStringList &trusted) const;
    Sheet *sheetById(qint64 id);
    const Sheet *sheetById(qint64 id) const;
    // Index of the worksheet with this title (compared case-insensitively, as the service does), or -1.
    int titleIndex(const QString &title, qint64 exceptId = -1) const;
};

class Store {
public:
    std::map<QString, Spreadsheet> spreadsheets;

    Spreadsheet *find(const QString &id);
    Spreadsheet &createEmpty(const QString &id);
    static QString newPublishId();
};

// The spreadsheet resource as spreadsheets.get returns it, and one worksheet's "properties".
QJsonObject spreadsheetJson(const Spreadsheet &ss);
QJsonObject sheetProperties(const Spreadsheet &ss, int index);

// The service's limit of 10 million cells per spreadsheet. Both throw ApiError; checkGrowth is called before
// a grid grows, so that the counts never overflow and no huge insertion is attempted.
void checkCellLimit(const Spreadsheet &ss);
void checkGrowth(int current, qint64 added);

// An integer member given as a JSON number or a numeric string (as the API accepts both).
int intMember(const QJsonObject &o, const char *key, int fallback);

} // namespace emu
