#include "RequestSchema.h"

#include "GoogleErrors.h"
#include "Text.h"

#include <QJsonArray>
#include <QStringList>

#include <vector>

namespace emu {

namespace {

// ---- request messages: the members the emulated methods take ----

struct Message;

struct Field {
    const char *name;                 // lowerCamel, as in JSON
    const Message *message = nullptr; // an object (or a list of them) checked member by member
    bool repeated = false;
};

struct Message {
    const char *type; // google.apps.sheets.v4.<type>
    std::vector<Field> fields;
};

// Members whose own content the emulator does not model (colours, data sources) are taken as they are.
const Message kGridProperties{"GridProperties",
                              {{"rowCount"},
                               {"columnCount"},
                               {"frozenRowCount"},
                               {"frozenColumnCount"},
                               {"hideGridlines"},
                               {"rowGroupControlAfter"},
                               {"columnGroupControlAfter"}}};
const Message kSheetProperties{"SheetProperties",
                               {{"sheetId"},
                                {"title"},
                                {"index"},
                                {"sheetType"},
                                {"gridProperties", &kGridProperties},
                                {"hidden"},
                                {"tabColor"},
                                {"tabColorStyle"},
                                {"rightToLeft"},
                                {"dataSourceSheetProperties"}}};
const Message kDimensionRange{"DimensionRange", {{"sheetId"}, {"dimension"}, {"startIndex"}, {"endIndex"}}};
const Message kAddSheet{"AddSheetRequest", {{"properties", &kSheetProperties}}};
const Message kDeleteSheet{"DeleteSheetRequest", {{"sheetId"}}};
const Message kDeleteDimension{"DeleteDimensionRequest", {{"range", &kDimensionRange}}};
const Message kInsertDimension{"InsertDimensionRequest",
                               {{"range", &kDimensionRange}, {"inheritFromBefore"}}};
const Message kAppendDimension{"AppendDimensionRequest", {{"sheetId"}, {"dimension"}, {"length"}}};
const Message kUpdateSheetProperties{"UpdateSheetPropertiesRequest",
                                     {{"properties", &kSheetProperties}, {"fields"}}};
const Message kGridCoordinate{"GridCoordinate", {{"sheetId"}, {"rowIndex"}, {"columnIndex"}}};
const Message kExtendedValue{"ExtendedValue",
                             {{"numberValue"}, {"stringValue"}, {"boolValue"}, {"formulaValue"}, {"errorValue"}}};
const Message kCellData{"CellData", {{"userEnteredValue", &kExtendedValue}}};
const Message kRowData{"RowData", {{"values", &kCellData, true}}};
const Message kUpdateCells{"UpdateCellsRequest", {{"rows", &kRowData, true}, {"fields"}, {"start", &kGridCoordinate}}};
// The request kinds of spreadsheets.batchUpdate the emulator implements.
const Message kRequest{"Request",
                       {{"addSheet", &kAddSheet},
                        {"deleteSheet", &kDeleteSheet},
                        {"deleteDimension", &kDeleteDimension},
                        {"insertDimension", &kInsertDimension},
                        {"appendDimension", &kAppendDimension},
                        {"updateSheetProperties", &kUpdateSheetProperties},
                        {"updateCells", &kUpdateCells}}};
const Message kBatchUpdateSpreadsheet{"BatchUpdateSpreadsheetRequest",
                                      {{"requests", &kRequest, true},
                                       {"includeSpreadsheetInResponse"},
                                       {"responseRanges"},
                                       {"responseIncludeGridData"}}};
const Message kValueRange{"ValueRange", {{"range"}, {"majorDimension"}, {"values"}}};
const Message kBatchUpdateValues{"BatchUpdateValuesRequest",
                                 {{"valueInputOption"},
                                  {"data", &kValueRange, true},
                                  {"includeValuesInResponse"},
                                  {"responseValueRenderOption"},
                                  {"responseDateTimeRenderOption"}}};
const Message kClearValues{"ClearValuesRequest", {}};
const Message kBatchClearValues{"BatchClearValuesRequest", {{"ranges"}}};

const Message *bodyMessage(const QString &endpoint) {
    static const std::pair<const char *, const Message *> bodies[] = {
        {"spreadsheets.batchUpdate", &kBatchUpdateSpreadsheet},
        {"values.update", &kValueRange},
        {"values.append", &kValueRange},
        {"values.batchUpdate", &kBatchUpdateValues},
        {"values.clear", &kClearValues},
        {"values.batchClear", &kBatchClearValues},
    };
    for (const auto &[name, message] : bodies)
        if (endpoint == QLatin1String(name))
            return message;
    return nullptr;
}

// "rowCount" -> "row_count", the proto name Google's JSON mapping takes as well.
QString snakeCase(const QString &camel) {
    QString out;
    for (const QChar c : camel) {
        if (c.isUpper())
            out += QLatin1Char('_') + c.toLower();
        else
            out += c;
    }
    return out;
}

bool sameName(const QString &given, const QString &camel) {
    return given == camel || given == snakeCase(camel);
}

QString unknownMember(const QString &name, const QString &at) {
    return at.isEmpty()
               ? QStringLiteral("Invalid JSON payload received. Unknown name \"%1\": Cannot find field.")
                     .arg(name)
               : QStringLiteral("Invalid JSON payload received. Unknown name \"%1\" at '%2': Cannot "
                                "find field.")
                     .arg(name, at);
}

struct Walk {
    QStringList messages; // one per unknown member, in order
    QJsonArray violations;

    QJsonObject message(const Message &m, const QJsonObject &in, const QString &at) {
        QJsonObject out;
        for (auto it = in.begin(); it != in.end(); ++it) {
            const Field *field = nullptr;
            for (const Field &f : m.fields)
                if (sameName(it.key(), QLatin1String(f.name)))
                    field = &f;
            if (!field) {
                messages.append(unknownMember(it.key(), at));
                violations.append(fieldViolation(messages.last(), at));
                continue;
            }
            const QString path =
                (at.isEmpty() ? QString() : at + QLatin1Char('.')) + snakeCase(QLatin1String(field->name));
            out.insert(QLatin1String(field->name), member(*field, it.value(), path));
        }
        return out;
    }

    QJsonValue member(const Field &field, const QJsonValue &value, const QString &path) {
        if (!field.message || value.isNull())
            return value;
        const QString type =
            QStringLiteral("type.googleapis.com/google.apps.sheets.v4.") + QLatin1String(field.message->type);
        if (!field.repeated) {
            if (!value.isObject())
                throw invalidValue(path, type, value);
            return message(*field.message, value.toObject(), path);
        }
        if (!value.isArray())
            throw invalidValue(path, type, value);
        QJsonArray out;
        const QJsonArray list = value.toArray();
        for (qsizetype i = 0; i < list.size(); ++i) {
            const QString element = QStringLiteral("%1[%2]").arg(path).arg(i);
            if (!list[i].isObject())
                throw invalidValue(element, type, list[i]);
            out.append(message(*field.message, list[i].toObject(), element));
        }
        return out;
    }
};

// ---- query parameters ----

// Google's standard parameters, taken by every method.
const char *const kStandardParameters[] = {
    "$.xgafv",     "access_token", "alt",       "callback",        "fields",    "key",
    "oauth_token", "prettyPrint",  "quotaUser", "upload_protocol", "uploadType"};

QStringList methodParameters(const QString &endpoint) {
    const QStringList reads{str("majorDimension"), str("valueRenderOption"), str("dateTimeRenderOption")};
    const QStringList writes{str("valueInputOption"), str("includeValuesInResponse"),
                             str("responseValueRenderOption"), str("responseDateTimeRenderOption")};
    if (endpoint == QLatin1String("spreadsheets.get"))
        return {str("ranges"), str("includeGridData"), str("excludeTablesInBandedRanges")};
    if (endpoint == QLatin1String("values.get"))
        return reads;
    if (endpoint == QLatin1String("values.batchGet"))
        return reads + QStringList{str("ranges")};
    if (endpoint == QLatin1String("values.update"))
        return writes;
    if (endpoint == QLatin1String("values.append"))
        return writes + QStringList{str("insertDataOption")};
    return {}; // the others take all their input in the body
}

QString unknownParameter(const QString &name) {
    return QStringLiteral("Invalid JSON payload received. Unknown name \"%1\": Cannot bind query parameter. "
                          "Field '%1' could not be found in request message.")
        .arg(name);
}

} // namespace

QueryItems parseQuery(const QByteArray &text) {
    QueryItems items;
    for (const QByteArray &pair : text.split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype eq = pair.indexOf('=');
        QByteArray k = eq < 0 ? pair : pair.left(eq), v = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        k.replace('+', ' ');
        v.replace('+', ' ');
        items.append({QString::fromUtf8(QByteArray::fromPercentEncoding(k)),
                      QString::fromUtf8(QByteArray::fromPercentEncoding(v))});
    }
    return items;
}

void checkQuery(const QString &endpoint, QueryItems &items) {
    const QStringList parameters = methodParameters(endpoint);
    QStringList messages;
    QJsonArray violations;
    for (auto &[name, value] : items) {
        bool known = false;
        for (const char *standard : kStandardParameters)
            known = known || name == QLatin1String(standard);
        for (const QString &p : parameters) {
            if (sameName(name, p)) {
                name = p;
                known = true;
            }
        }
        if (!known) {
            messages.append(unknownParameter(name));
            violations.append(fieldViolation(messages.last()));
        }
    }
    if (!messages.isEmpty())
        throw badRequest(messages.join(QLatin1Char('\n')), violations);
}

QJsonObject checkBody(const QString &endpoint, const QJsonObject &body) {
    const Message *m = bodyMessage(endpoint);
    if (!m)
        return body;
    Walk walk;
    const QJsonObject out = walk.message(*m, body, {});
    if (!walk.messages.isEmpty())
        throw badRequest(walk.messages.join(QLatin1Char('\n')), walk.violations);
    return out;
}

} // namespace emu
