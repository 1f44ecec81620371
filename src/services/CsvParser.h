#pragma once

#include "Result.h"

#include <QList>
#include <QStringList>
#include <QStringView>

// The user directory's CSV: "," between cells, '"' around a cell (two of them inside stand for one),
// CR LF, a bare LF or a bare CR between lines. A line that yields no cells gives no row. An unquoted
// cell that reads as an integer or a decimal is normalised to the number's plain text (007 -> 7,
// 2.50 -> 2.5) by text rules, so that long digit strings keep every digit; quoted cells stay as
// written.
namespace CsvParser {

// Reads the rows of a text one at a time, so that a caller keeps only what it needs of each.
class Reader {
public:
    // Keeps at most `maxCells` cells of a row; the rest are read past without being built. -1 keeps
    // every cell. The text must outlive the reader.
    explicit Reader(QStringView text, qsizetype maxCells = -1);

    // The next row into `row`; false at the end of the text or on a failure (then error() says why).
    bool next(QStringList &row);
    // Why reading stopped before the end; empty when it did not. After a failure no row is trusted:
    // where an unterminated quoted cell ends cannot be known.
    const QString &error() const { return m_error; }

private:
    bool atLineEnd(qsizetype at) const;
    void skipLineEnd();
    // Reads one cell from the current position into `cell` (nullptr: read past it).
    bool readCell(QString *cell);

    QStringView m_text;
    qsizetype m_maxCells;
    qsizetype m_at = 0;
    qsizetype m_line = 1;
    QString m_error;
};

// Every row of `text`. Fails on an unterminated quoted cell.
Result<QList<QStringList>> parse(QStringView text);

// Bytes that are not UTF-8 fail the whole body rather than being replaced, because replacement would
// let two different passwords compare equal. A byte-order mark is dropped.
Result<QString> decodeUtf8(const QByteArray &body);

// decodeUtf8, then parse.
Result<QList<QStringList>> parseUtf8(const QByteArray &body);

// The normalised text of `cell` when it reads as a number, else nullopt.
std::optional<QString> normalisedNumber(QStringView cell);

} // namespace CsvParser
