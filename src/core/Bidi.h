#pragma once

#include <QLocale>
#include <QString>

// Words from elsewhere (an event's name, a time as typed, "09:00 - 10:30") set into a sentence of
// the app's own. Written right to left, a neighbouring Arabic word or a neutral mark could reorder
// them ("10:30 - 09:00"); an isolate keeps each in its own direction. Only the drawn text gets the
// marks, and only in a right-to-left language: stored data and English texts stay as they are.
namespace Bidi {
inline QString isolated(const QString &text, const QLocale &locale = QLocale()) {
    if (text.isEmpty() || locale.textDirection() != Qt::RightToLeft)
        return text;
    return QChar(0x2068) + text + QChar(0x2069); // FIRST STRONG ISOLATE … POP DIRECTIONAL ISOLATE
}
} // namespace Bidi
