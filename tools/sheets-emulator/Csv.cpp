#include "Csv.h"

#include <QStringList>

namespace emu {

QString csvText(const Sheet &sheet) {
    // Rows are padded to a common width; no line break follows the last record.
    const int width = sheet.lastColumn() + 1;
    QStringList records;
    for (int r = 0; r <= sheet.lastRow(); ++r) {
        QStringList fields;
        for (int c = 0; c < width; ++c) {
            const Cell *cell = sheet.peek(r, c);
            QString t = cell ? formattedText(*cell) : QString();
            if (t.contains(QLatin1Char(',')) || t.contains(QLatin1Char('"')) ||
                t.contains(QLatin1Char('\n')) || t.contains(QLatin1Char('\r'))) {
                t.replace(QLatin1Char('"'), QLatin1String("\"\""));
                t = QLatin1Char('"') + t + QLatin1Char('"');
            }
            fields.append(t);
        }
        records.append(fields.join(QLatin1Char(',')));
    }
    return records.join(QLatin1String("\r\n"));
}

} // namespace emu
