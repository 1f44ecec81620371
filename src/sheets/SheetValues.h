#pragma once

#include <QDateTime>
#include <QJsonValue>
#include <QString>
#include <QStringList>

// How cell values travel between the app and the spreadsheet, and how ranges are written.
namespace SheetValues {

// A value read with UNFORMATTED_VALUE as text: strings as they are, booleans as TRUE/FALSE, numbers
// in plain decimal (a 13-digit identifier stays 13 digits, 2.5 stays 2.5), anything else as "".
QString cellText(const QJsonValue &value);
QStringList rowTexts(const QJsonValue &row);

// True for a number in its one canonical decimal spelling ("42", "-7", "2.5", never "007", "2.50",
// "+3" or "1e5") with at most 15 significant digits, so that the sheet stores it as a number and
// reads it back as the very same text.
bool isPlainDecimal(const QString &text);

// The value to send under USER_ENTERED so that the cell holds what was meant: plain decimals go as
// they are (they become numbers), "" clears the cell, and every other text gets a leading apostrophe,
// which stores it as literal text instead of a date, time, percentage, boolean or formula.
QString enteredValue(const QString &text);

// A1 notation.
QString quotedTitle(const QString &title);       // 'Jon''s Data'
QString columnLetters(int column);               // 1 -> A, 27 -> AA
QString rowRange(const QString &title, int row); // 'title'!A5:5
QString cellRange(const QString &title, int column, int row);
QString percentEncoded(const QString &text); // every reserved character encoded

// Record stamps: milliseconds since the epoch, and local ISO 8601 time without a zone, to the
// millisecond (three more digits only when the source carries microseconds, which QDateTime does not).
QString identifier(qint64 msecsSinceEpoch);
QString timestamp(const QDateTime &localTime);

} // namespace SheetValues
