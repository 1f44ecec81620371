#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Comma-separated values as RFC 4180 has them: UTF-8, CR LF after every record, a field quoted when
// it holds a comma, a quote, a line break or blanks at its ends, quotes inside doubled.
namespace CsvWriter {
// A text a spreadsheet program would run as a formula (=, +, -, @, a tab or a carriage return
// first) gets a leading apostrophe, so opening the file never runs what someone typed.
QString defused(const QString &text);
QByteArray field(const QString &text);
QByteArray write(const QStringList &header, const QList<QStringList> &rows);
} // namespace CsvWriter
