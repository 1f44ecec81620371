#include "Persistence.h"

#include "Text.h"
#include "Values.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <unistd.h>

namespace emu {

namespace {

// Compact storage form of a cell: {"n":1.5,"f":"=3/2"}, {"s":"text"}, {"b":true}, {"e":"#NAME?"}.
QJsonValue cellToJson(const Cell &c) {
    if (c.kind == Cell::Kind::Empty)
        return QJsonValue::Null;
    QJsonObject o;
    switch (c.kind) {
    case Cell::Kind::Number:
        o.insert(QStringLiteral("n"), c.number);
        break;
    case Cell::Kind::Bool:
        o.insert(QStringLiteral("b"), c.number != 0);
        break;
    case Cell::Kind::Text:
        o.insert(QStringLiteral("s"), c.text);
        break;
    case Cell::Kind::Error:
        o.insert(QStringLiteral("e"), c.text);
        break;
    case Cell::Kind::Empty:
        break;
    }
    if (!c.formula.isEmpty())
        o.insert(QStringLiteral("f"), c.formula);
    if (!c.display.isEmpty())
        o.insert(QStringLiteral("d"), c.display);
    if (c.dateTime)
        o.insert(QStringLiteral("t"), true);
    return o;
}

Cell cellFromJson(const QJsonValue &json) {
    Cell c;
    const QJsonObject o = json.toObject();
    if (o.contains(QLatin1String("n")) && o.value(QLatin1String("n")).isDouble()) {
        c.kind = Cell::Kind::Number;
        c.number = o.value(QLatin1String("n")).toDouble();
    } else if (o.contains(QLatin1String("b"))) {
        c.kind = Cell::Kind::Bool;
        c.number = o.value(QLatin1String("b")).toBool() ? 1 : 0;
    } else if (o.contains(QLatin1String("s"))) {
        c.kind = Cell::Kind::Text;
        c.text = o.value(QLatin1String("s")).toString();
        if (c.text.isEmpty())
            c.kind = Cell::Kind::Empty;
    } else if (o.contains(QLatin1String("e"))) {
        c.kind = Cell::Kind::Error;
        c.text = o.value(QLatin1String("e")).toString();
    } else {
        return c;
    }
    c.formula = o.value(QLatin1String("f")).toString();
    c.display = o.value(QLatin1String("d")).toString();
    c.dateTime = o.value(QLatin1String("t")).toBool();
    return c;
}

[[noreturn]] void fail(const QString &message) {
    throw std::runtime_error(message.toStdString());
}

Sheet sheetFromJson(const Spreadsheet &ss, const QJsonObject &so) {
    Sheet s;
    s.title = so.value(QLatin1String("title")).toString();
    if (s.title.isEmpty())
        fail(QStringLiteral("a worksheet of \"%1\" lacks its \"title\"").arg(ss.spreadsheetId));
    if (ss.titleIndex(s.title) >= 0)
        fail(QStringLiteral("worksheet \"%1\" is listed twice").arg(s.title));
    s.sheetId = so.contains(QLatin1String("sheetId")) ? qint64(so.value(QLatin1String("sheetId")).toDouble())
                                                      : qint64(ss.sheets.size());
    if (ss.sheetById(s.sheetId))
        fail(QStringLiteral("sheetId %1 is used twice").arg(s.sheetId));
    s.rowCount = intMember(so, "rowCount", 1000);
    s.columnCount = intMember(so, "columnCount", 26);
    if (s.rowCount <= 0 || s.columnCount <= 0)
        fail(QStringLiteral("worksheet \"%1\" has an empty grid").arg(s.title));
    if (so.contains(QLatin1String("cells"))) {
        const QJsonArray rows = so.value(QLatin1String("cells")).toArray();
        for (qsizetype r = 0; r < rows.size(); ++r) {
            const QJsonArray cells = rows[r].toArray();
            for (qsizetype c = 0; c < cells.size(); ++c) {
                const Cell cell = cellFromJson(cells[c]);
                if (!cell.isEmpty())
                    s.at(int(r), int(c)) = cell;
            }
        }
    } else {
        const InputOption opt = so.value(QLatin1String("valueInputOption")).toString() == QLatin1String("RAW")
                                    ? InputOption::Raw
                                    : InputOption::UserEntered;
        ValueBlock block;
        for (const QJsonValue &row : so.value(QLatin1String("rows")).toArray()) {
            if (!row.isArray())
                fail(QStringLiteral("worksheet \"%1\": every row must be an array").arg(s.title));
            QList<QJsonValue> line;
            for (const QJsonValue &x : row.toArray())
                line.append(x);
            block.append(line);
        }
        writeBlock(s, 0, 0, block, opt);
    }
    s.trim();
    s.rowCount = std::max(s.rowCount, s.lastRow() + 1);
    s.columnCount = std::max(s.columnCount, s.lastColumn() + 1);
    return s;
}

} // namespace

void loadDocument(Store &store, const QJsonObject &doc) {
    const QJsonValue list = doc.value(QLatin1String("spreadsheets"));
    if (!list.isArray())
        fail(str("\"spreadsheets\" must be an array"));
    std::map<QString, Spreadsheet> loaded;
    for (const QJsonValue &v : list.toArray()) {
        const QJsonObject o = v.toObject();
        Spreadsheet ss;
        ss.spreadsheetId = o.value(QLatin1String("spreadsheetId")).toString();
        if (ss.spreadsheetId.isEmpty())
            fail(str("a spreadsheet lacks its \"spreadsheetId\""));
        if (loaded.count(ss.spreadsheetId))
            fail(QStringLiteral("spreadsheet \"%1\" is listed twice").arg(ss.spreadsheetId));
        ss.title = o.value(QLatin1String("title")).toString(ss.title);
        ss.locale = o.value(QLatin1String("locale")).toString(ss.locale);
        ss.timeZone = o.value(QLatin1String("timeZone")).toString(ss.timeZone);
        ss.publishId = o.value(QLatin1String("publishId")).toString();
        if (ss.publishId.isEmpty())
            ss.publishId = Store::newPublishId();
        ss.sharedWithTrusted =
            o.value(QLatin1String("sharedWithTrusted"))
                .toBool(!o.contains(QLatin1String("sharedWith")) && !o.contains(QLatin1String("viewers")));
        for (const QJsonValue &e : o.value(QLatin1String("sharedWith")).toArray())
            ss.sharedWith.append(e.toString());
        for (const QJsonValue &e : o.value(QLatin1String("viewers")).toArray())
            ss.viewers.append(e.toString());
        for (const QJsonValue &sv : o.value(QLatin1String("sheets")).toArray())
            ss.sheets.append(sheetFromJson(ss, sv.toObject()));
        if (ss.sheets.isEmpty())
            fail(QStringLiteral("spreadsheet \"%1\" has no worksheet").arg(ss.spreadsheetId));
        loaded[ss.spreadsheetId] = ss;
    }
    for (auto &[id, ss] : loaded)
        store.spreadsheets[id] = ss;
}

QJsonObject saveDocument(const Store &store) {
    QJsonArray list;
    for (const auto &[id, ss] : store.spreadsheets) {
        QJsonArray sheets;
        for (const Sheet &s : ss.sheets) {
            QJsonArray rows;
            for (const auto &row : s.rows) {
                QJsonArray cells;
                for (const Cell &c : row)
                    cells.append(cellToJson(c));
                rows.append(cells);
            }
            sheets.append(QJsonObject{{str("sheetId"), double(s.sheetId)},
                                      {str("title"), s.title},
                                      {str("rowCount"), s.rowCount},
                                      {str("columnCount"), s.columnCount},
                                      {str("cells"), rows}});
        }
        list.append(QJsonObject{{str("spreadsheetId"), id},
                                {str("title"), ss.title},
                                {str("locale"), ss.locale},
                                {str("timeZone"), ss.timeZone},
                                {str("publishId"), ss.publishId},
                                {str("sharedWithTrusted"), ss.sharedWithTrusted},
                                {str("sharedWith"), QJsonArray::fromStringList(ss.sharedWith)},
                                {str("viewers"), QJsonArray::fromStringList(ss.viewers)},
                                {str("sheets"), sheets}});
    }
    return QJsonObject{{str("version"), 1}, {str("spreadsheets"), list}};
}

namespace {

bool writeAll(int fd, const QByteArray &data) {
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, size_t(data.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += n;
    }
    return true;
}

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &data, QString *error) {
    const QByteArray target = QFile::encodeName(path);
    const QByteArray tmp = target + ".tmp";
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool ok = fd >= 0 && writeAll(fd, data) && ::fsync(fd) == 0;
    if (fd >= 0)
        ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(tmp.constData(), target.constData()) == 0;
    if (ok) {
        const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
        const int dfd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd >= 0) {
            ::fsync(dfd);
            ::close(dfd);
        }
    } else {
        *error = QString::fromLocal8Bit(strerror(errno));
        ::unlink(tmp.constData());
    }
    return ok;
}

} // namespace emu
