// Partial responses: the "fields" parameter ("sheets.properties(sheetId,title),spreadsheetId") keeps only
// the named members of a reply.
#pragma once

#include <QJsonObject>
#include <QString>

namespace emu {

// The members of `o` named by the mask; a blank mask keeps everything.
QJsonObject applyFieldMask(const QJsonObject &o, const QString &fields);

} // namespace emu
