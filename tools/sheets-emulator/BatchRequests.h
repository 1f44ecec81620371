// spreadsheets.batchUpdate: the worksheet and grid requests, applied all or nothing.
#pragma once

#include "Store.h"

#include <QJsonObject>

namespace emu {

// Applies {"requests":[...]} and returns {"spreadsheetId","replies"}. Throws ApiError; `ss` is then
// unchanged.
QJsonObject batchUpdate(Spreadsheet &ss, const QJsonObject &body);

} // namespace emu
