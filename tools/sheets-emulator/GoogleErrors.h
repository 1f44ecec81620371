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
// A google.rpc.ErrorInfo detail; "service" defaults to sheets.googleapis.com.
QJsonObject errorInfo(const char *reason, const QJsonObject &metadata = {});

} // namespace emu
