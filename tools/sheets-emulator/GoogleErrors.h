// Google's canonical error statuses, the messages its front end gives with them, and the detail objects
// that travel in an error body.
#pragma once

#include "Store.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace emu {

const char *statusName(int httpCode);    // "INVALID_ARGUMENT", "UNAUTHENTICATED", ...
const char *statusMessage(int httpCode); // "Internal error encountered.", ...

ApiError apiError(int httpCode, const QString &message, const QJsonArray &details = {});
// A 400 INVALID_ARGUMENT with a google.rpc.BadRequest detail listing the violations, as Google's front end
// refuses input; a violation names the field unless it is the request itself.
ApiError badRequest(const QString &message, const QJsonArray &violations);
QJsonObject fieldViolation(const QString &description, const QString &field = {});
// "Invalid value at 'data.values' (type.googleapis.com/google.protobuf.ListValue), "x"": a value of the wrong
// kind for the field's type.
ApiError invalidValue(const QString &field, const QString &type, const QJsonValue &value);

// A google.rpc.ErrorInfo detail; "service" defaults to sheets.googleapis.com.
QJsonObject errorInfo(const char *reason, const QJsonObject &metadata = {});

} // namespace emu
