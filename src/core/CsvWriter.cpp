#include "CsvWriter.h"

namespace CsvWriter {

QString defused(const QString &text) {
    if (text.isEmpty())
        return text;
    const QChar first = text.at(0);
    if (first == u'=' || first == u'+' || first == u'-' || first == u'@' || first == u'\t' || first == u'\r')
        return QLatin1Char('\'') + text;
    return text;
}

QByteArray field(const QString &text) {
    const QString safe = defused(text);
    const bool quoted = safe.contains(u',') || safe.contains(u'"') || safe.contains(u'\n') ||
                        safe.contains(u'\r') || (!safe.isEmpty() && (safe.front().isSpace() || safe.back().isSpace()));
    if (!quoted)
        return safe.toUtf8();
    QString inner = safe;
    inner.replace(QLatin1String("\""), QLatin1String("\"\""));
    return '"' + inner.toUtf8() + '"';
}

QByteArray write(const QStringList &header, const QList<QStringList> &rows) {
    QByteArray out;
    const auto record = [&out](const QStringList &cells) {
        for (qsizetype i = 0; i < cells.size(); ++i) {
            if (i > 0)
                out += ',';
            out += field(cells.at(i));
        }
        out += "\r\n";
    };
    record(header);
    for (const QStringList &row : rows)
        record(row);
    return out;
}

} // namespace CsvWriter
