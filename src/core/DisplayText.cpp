#include "DisplayText.h"

#include <algorithm>

namespace {
bool reorders(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x202a && u <= 0x202e) || (u >= 0x2066 && u <= 0x2069);
}
} // namespace

QString DisplayText::isolated(const QString &text) {
    if (std::none_of(text.cbegin(), text.cend(), reorders))
        return text;
    QString out = text;
    out.removeIf(reorders);
    return out;
}

QString DisplayText::brief(const QString &text, qsizetype limit) {
    // Cut first: a megabyte is never scanned whole for what is not drawn.
    if (text.size() <= limit)
        return isolated(text);
    qsizetype end = std::max<qsizetype>(0, limit - 1);
    if (end > 0 && text.at(end - 1).isHighSurrogate())
        --end;
    return isolated(text.left(end)) + QChar(0x2026);
}
