#include "Logging.h"

#include <algorithm>

Q_LOGGING_CATEGORY(lcApp, "talvor.app")
Q_LOGGING_CATEGORY(lcSettings, "talvor.settings")
Q_LOGGING_CATEGORY(lcPlatform, "talvor.platform")
Q_LOGGING_CATEGORY(lcSession, "talvor.session")
Q_LOGGING_CATEGORY(lcSheets, "talvor.sheets")
Q_LOGGING_CATEGORY(lcNotifications, "talvor.notifications")
Q_LOGGING_CATEGORY(lcUi, "talvor.ui")

namespace {
bool needsEscape(char16_t c) {
    return c < 0x20 || c == 0x7f || (c >= 0x80 && c < 0xa0) || (c >= 0x202a && c <= 0x202e) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0x200e || c == 0x200f || c == 0x061c;
}

QtMessageHandler previousHandler = nullptr;

void escapingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    const QString safe = Logging::escaped(message);
    if (previousHandler)
        previousHandler(type, context, safe);
}
} // namespace

QString Logging::escaped(const QString &text) {
    const bool clean = std::none_of(text.cbegin(), text.cend(), [](QChar c) { return needsEscape(c.unicode()); });
    if (clean)
        return text;
    QString out;
    out.reserve(text.size() + 16);
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!needsEscape(u)) {
            out.append(c);
        } else if (u == u'\n') {
            out.append(QLatin1String("\\n"));
        } else if (u == u'\r') {
            out.append(QLatin1String("\\r"));
        } else if (u == u'\t') {
            out.append(QLatin1String("\\t"));
        } else if (u < 0x100) {
            out.append(QStringLiteral("\\x%1").arg(int(u), 2, 16, QLatin1Char('0')));
        } else {
            out.append(QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0')));
        }
    }
    return out;
}

void Logging::install() {
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    previousHandler = qInstallMessageHandler(&escapingHandler);
}
