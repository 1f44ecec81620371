// The emulator's documents on disk: seeds (worksheets given as entered "rows") and the state file (stored
// "cells"), and the crash-safe way the state file is rewritten.
#pragma once

#include "Store.h"

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace emu {

// Adds the spreadsheets of a seed or state document to `store`, replacing those with the same id. Throws
// std::runtime_error with a readable message on malformed input, and then adds nothing.
void loadDocument(Store &store, const QJsonObject &doc);
QJsonObject saveDocument(const Store &store);

// Temp file, fsync, rename, fsync of the folder: a crash leaves either the old or the new content. On
// failure returns false and sets `error` to the system's reason.
bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error);

} // namespace emu
