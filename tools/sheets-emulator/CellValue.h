// Cell values as the spreadsheet service stores them: typed input parsing (USER_ENTERED / RAW) and
// rendering for the three value render options. Formulas are evaluated in Formula.cpp.
#pragma once

#include <QJsonValue>
#include <QString>

#include <optional>

namespace emu {

struct Cell {
    enum class Kind : quint8 { Empty, Number, Text, Bool, Error };
    Kind kind = Kind::Empty;
    double number = 0;     // Number, and Bool (0 or 1)
    QString text;          // Text, or the error code of an Error ("#NAME?")
    QString formula;       // the formula as entered ("=3/2"), empty for plain values
    QString display;       // fixed display text when the cell carries a number format (date, %, $, 1,000)
    bool dateTime = false; // the number is a date/time serial: FORMATTED_STRING applies to it

    bool isEmpty() const { return kind == Kind::Empty; }
};

enum class InputOption { Raw, UserEntered };
enum class RenderOption { Formatted, Unformatted, Formula };
enum class DateTimeRender { SerialNumber, FormattedString };

// Parses one value of a request body. A JSON null must be handled by the caller (it leaves a cell as it is).
Cell parseInput(const QJsonValue &value, InputOption option);

// The service's limit on the text of one cell.
constexpr qsizetype kCellTextLimit = 50000;
// Throws ApiError (400 INVALID_ARGUMENT, Google's text) for a cell over the limit.
void checkCellText(const Cell &cell);

// What values.get returns for the cell under the given options.
QJsonValue renderCell(const Cell &cell, RenderOption render, DateTimeRender dateTime);

// The displayed text (FORMATTED_VALUE, the published CSV).
QString formattedText(const Cell &cell);

// The "Automatic" number format of an en_US spreadsheet.
QString generalNumberText(double value);

// An en_US number as typed (53, 007, 2.50, .5, 1e3, 2,000,000.01, 10%, $5, -$1,234.5), with the display
// format it implies; nothing for other text.
std::optional<Cell> parseNumber(const QString &text);

// Days since 1899-12-30 of a civil date (the spreadsheet serial number of that day).
qint64 serialDay(int year, int month, int day);

} // namespace emu
