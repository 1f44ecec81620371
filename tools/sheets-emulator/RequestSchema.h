// What Google's front end takes before a method runs: the query parameters of each method (a form body's
// fields count as query parameters), and the members of each request body. Names may be spelt lowerCamel
// or in the proto's snake_case; both checks put them in lowerCamel. Anything else is refused with Google's
// 400 INVALID_ARGUMENT texts ("Invalid JSON payload received. Unknown name ..."), so that a client mistake
// fails here as it would against Google.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <utility>

namespace emu {

using QueryItems = QList<std::pair<QString, QString>>; // in request order

// A query string or a form body (application/x-www-form-urlencoded), decoded; repeats are kept, in order.
QueryItems parseQuery(const QByteArray &text);

// Both throw ApiError. `endpoint` is the method's name ("values.get", "spreadsheets.batchUpdate", ...).
void checkQuery(const QString &endpoint, QueryItems &items);
QJsonObject checkBody(const QString &endpoint, const QJsonObject &body);

} // namespace emu
