#pragma once

#include <QLoggingCategory>

// One category per subsystem; the message texts themselves are the system's own.
Q_DECLARE_LOGGING_CATEGORY(lcApp)
Q_DECLARE_LOGGING_CATEGORY(lcSettings)
Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
Q_DECLARE_LOGGING_CATEGORY(lcSession)
Q_DECLARE_LOGGING_CATEGORY(lcSheets)
Q_DECLARE_LOGGING_CATEGORY(lcNotifications)
Q_DECLARE_LOGGING_CATEGORY(lcUi)

namespace Logging {
// Text from outside made safe for a log line: control characters (terminal escapes, line breaks,
// C1 controls) and direction controls become visible escapes (\x1b, \n, \u202e), so a value can
// neither steer a terminal nor forge or reorder lines.
QString escaped(const QString &text);
// Escapes every message of the process this way before Qt writes it (start-up calls it once).
void install();
} // namespace Logging
