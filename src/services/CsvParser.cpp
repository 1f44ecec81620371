#include "CsvParser.h"

Result<QList<QStringList>> CsvParser::parse(QStringView) {
    return QList<QStringList>();
}
Result<QList<QStringList>> CsvParser::parseUtf8(const QByteArray &) {
    return QList<QStringList>();
}
std::optional<QString> CsvParser::normalisedNumber(QStringView) {
    return std::nullopt;
}
