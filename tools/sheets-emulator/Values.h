// spreadsheets.values: reading, writing, appending and clearing cell values through A1 ranges.
#pragma once

#include "Store.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMultiMap>
#include <QString>

namespace emu {

struct ValueOptions {
    RenderOption render = RenderOption::Formatted;
    DateTimeRender dateTime = DateTimeRender::SerialNumber;
    bool columns = false; // majorDimension COLUMNS
};

using QueryParams = QMultiMap<QString, QString>;

// valueRenderOption, dateTimeRenderOption and majorDimension of a query; with the prefix "response", the
// responseValueRenderOption and responseDateTimeRenderOption of a write. Throws ApiError for unknown values.
ValueOptions valueOptions(const QueryParams &params, const QString &prefix = {});

// The operations; `params` holds the query parameters. They throw ApiError and change nothing then.
QJsonObject valuesGet(const Spreadsheet &ss, const QString &range, const ValueOptions &opt);
QJsonObject valuesUpdate(Spreadsheet &ss, const QString &range, const QueryParams &params,
                         const QJsonObject &body);
QJsonObject valuesAppend(Spreadsheet &ss, const QString &range, const QueryParams &params,
                         const QJsonObject &body);
QJsonObject valuesBatchUpdate(Spreadsheet &ss, const QJsonObject &body);
QJsonObject valuesClear(Spreadsheet &ss, const QString &range);
QJsonObject valuesBatchClear(Spreadsheet &ss, const QJsonObject &body);

// Rows of values written from (r0, c0); null and absent cells leave a cell as it is.
using ValueBlock = QList<QList<QJsonValue>>;
void writeBlock(Sheet &sheet, int r0, int c0, const ValueBlock &block, InputOption opt);

// The write calls (SheetsApi.cpp), also replayed from the journal: their endpoint names, one call
// applied to a spreadsheet (throws ApiError), its query as JSON and back, and the body that gives the
// same result when applied again (a new worksheet keeps the id it was given).
bool isWriteEndpoint(const QString &endpoint);
QJsonObject applyWrite(Spreadsheet &ss, const QString &endpoint, const QString &range, const QueryParams &params,
                       const QJsonObject &body);
QJsonArray paramsJson(const QueryParams &params);
QueryParams paramsFrom(const QJsonArray &json);
QJsonObject replayable(const QString &endpoint, QJsonObject body, const QJsonObject &result);

} // namespace emu
