#pragma once

#include "Result.h"

#include <QList>
#include <QStringList>
#include <QStringView>

// The user directory's CSV: "," between cells, '"' around a cell (two of them inside stand for one),
// CR LF (or a bare LF) between lines. A line that yields no cells gives no row. An unquoted cell that
// reads as an integer or a decimal is normalised to the number's plain text (007 -> 7, 2.50 -> 2.5)
// by text rules, so that long digit strings keep every digit; quoted cells stay as written.
namespace CsvParser {

// Fails on an unterminated quoted cell: where such a cell ends cannot be known, so no row after its
// start can be trusted.
Result<QList<QStringList>> parse(QStringView text);

// Decodes the body as UTF-8 first; bytes that are not UTF-8 fail the whole body rather than being
// replaced, because replacement would let two different passwords compare equal.
Result<QList<QStringList>> parseUtf8(const QByteArray &body);

// The normalised text of `cell` when it reads as a number, else nullopt.
std::optional<QString> normalisedNumber(QStringView cell);

} // namespace CsvParser
