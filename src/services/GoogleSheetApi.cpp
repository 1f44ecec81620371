#include "GoogleSheetApi.h"

#include "Clock.h"
#include "Logging.h"
#include "ProcessState.h"
#include "PublishedCopy.h"
#include "Record.h"
#include "Settings.h"
#include "SheetValues.h"

#include <QDateTime>

#include <algorithm>

using Record::text;
namespace Key = Record::Key;

PerDevice<std::shared_ptr<SheetsConnection>> GoogleSheetApi::_gsheets;
PerDevice<std::shared_ptr<SheetsConnection>> GoogleSheetApi::_participantGsheets;
PerDevice<std::optional<Worksheet>> GoogleSheetApi::_scheduleSheet;
PerDevice<std::optional<Worksheet>> GoogleSheetApi::_feedbackSheet;
PerDevice<std::optional<Worksheet>> GoogleSheetApi::_guideSheet;
PerDevice<std::optional<Worksheet>> GoogleSheetApi::_complaintsSheet;
PerDevice<std::optional<Worksheet>> GoogleSheetApi::_gameSheet;
PerDevice<std::optional<Worksheet>> GoogleSheetApi::_ratingsSheet;
PerDevice<SharedRun<Result<bool>>> GoogleSheetApi::_initRun;
PerDevice<bool> GoogleSheetApi::_setUp;

namespace {
const QString initFailure = QStringLiteral("Failed to initialize Google Sheets: ");

const QString notificationsTitle = QStringLiteral("notifications");
const QString scheduleTitle = QStringLiteral("schedule");
const QString feedbackTitle = QStringLiteral("feedback");
const QString guideTitle = QStringLiteral("guide");
const QString complaintsTitle = QStringLiteral("complaints");
const QString gameTitle = QStringLiteral("game");
const QString ratingsTitle = QStringLiteral("ratings");

const bool registered = ProcessState::add("spreadsheet records", &GoogleSheetApi::resetForTesting);


// A write's outcome for callers that only ask whether it happened. A write that did not happen says
// in the log what it was and why (the service's message and HTTP status, never a credential).
bool reported(const QString &what, const Result<bool> &written) {
    if (written.ok() && *written)
        return true;
    qCWarning(lcSheets).noquote() << QStringLiteral("Failed to %1: %2")
                                         .arg(what, written.ok() ? QStringLiteral("the service changed nothing")
                                                                 : written.error());
    return false;
}

QString cell(const QStringList &row, int column) {
    return column < row.size() ? row.at(column) : QString();
}

// The walk of the record operations: data rows from the top, the first whose id cell equals `id`
// (and whose `others` columns hold their texts); a row without an id cell ends the walk.
// Returns the 1-based row number, or 0 when there is none.
int recordRow(const QList<QStringList> &rows, int idColumn, const QString &id,
              const QList<std::pair<int, QString>> &others = {}) {
    for (qsizetype r = 1; r < rows.size(); ++r) {
        const QStringList &row = rows.at(r);
        if (row.size() <= idColumn)
            return 0;
        if (row.at(idColumn) != id)
            continue;
        const bool all = std::all_of(others.cbegin(), others.cend(), [&row](const auto &other) {
            return cell(row, other.first) == other.second;
        });
        if (all)
            return int(r) + 1;
    }
    return 0;
}

// Found on a fresh read and deleted by row number, checked (SheetsConnection::deleteRecordRow): a
// row another writer moved into its place is put back. A failure says why when no row matches; the
// service's failures come through.
QCoro::Task<Result<bool>> deleteMatching(std::shared_ptr<SheetsConnection> connection, Worksheet sheet,
                                         QVariantMap match) {
    const QString id = text(match, Key::id);
    auto why = std::make_shared<QString>();
    const SheetsConnection::RowLocator locate = [match, id, why](const QList<QStringList> &rows) {
        if (rows.isEmpty()) {
            *why = QStringLiteral("the worksheet is empty");
            return 0;
        }
        const QStringList &header = rows.first();
        const int idColumn = RowMaps::column(header, Key::id);
        if (idColumn < 0) {
            *why = QStringLiteral("the worksheet has no \"id\" column");
            return 0;
        }
        QList<std::pair<int, QString>> others;
        for (auto it = match.constBegin(); it != match.constEnd(); ++it) {
            if (it.key() == QLatin1String("id"))
                continue;
            // A column the worksheet does not have holds nothing to compare (it was never stored).
            const int column = RowMaps::column(header, it.key());
            if (column < 0)
                continue;
            others.append({column, it.value().toString()});
        }
        *why = QStringLiteral("no record with id \"%1\"").arg(id);
        return recordRow(rows, idColumn, id, others);
    };
    const Result<RowDeletion> deletion = co_await connection->deleteRecordRow(sheet, locate);
    if (!deletion)
        co_return Result<bool>::failure(deletion.error());
    logRowDeletion(sheet.title, *deletion);
    if (deletion->outcome == RowDeletion::Outcome::Gone)
        co_return Result<bool>::failure(*why);
    co_return true;
}

// The row holding the record `seen` ("id" finds it) rewritten with `values` placed by column name,
// only when each of its cells named in `seen` still holds what the organiser saw: another
// organiser's edit in between is never overwritten. Every other cell of the row is kept. A row that
// no longer holds what was seen but already holds every one of `values` is AlreadyThere: this very
// edit, sent before and its answer lost (or the same edit made elsewhere).
QCoro::Task<Result<GoogleSheetApi::Delivered>> rewriteRecord(std::shared_ptr<SheetsConnection> connection,
                                                             Worksheet sheet, QVariantMap seen, QVariantMap values,
                                                             SheetsConnection::Patience patience) {
    using Delivered = GoogleSheetApi::Delivered;
    using R = Result<Delivered>;
    const Result<QList<QStringList>> rows = co_await connection->readAllRows(sheet, patience);
    if (!rows)
        co_return R::failure(rows.error(), rows.status());
    if (rows->isEmpty())
        co_return Delivered::Gone;
    const QStringList &header = rows->first();
    const int idColumn = RowMaps::column(header, QStringLiteral("id"));
    const QString id = text(seen, QStringLiteral("id"));
    if (idColumn < 0 || id.isEmpty())
        co_return Delivered::Gone;
    const int row = recordRow(*rows, idColumn, id);
    if (row == 0)
        co_return Delivered::Gone;
    QStringList cells = rows->at(row - 1);
    const auto holdsAll = [&header, &cells](const QVariantMap &texts) {
        for (auto it = texts.constBegin(); it != texts.constEnd(); ++it) {
            const int column = RowMaps::column(header, it.key());
            if (column >= 0 && cell(cells, column) != it.value().toString())
                return false;
        }
        return true;
    };
    if (!holdsAll(seen))
        co_return holdsAll(values) ? Delivered::AlreadyThere : Delivered::Changed;
    for (auto it = values.constBegin(); it != values.constEnd(); ++it) {
        const int column = RowMaps::column(header, it.key());
        if (column < 0 || column == idColumn)
            continue;
        while (cells.size() <= column)
            cells.append(QString());
        cells[column] = it.value().toString();
    }
    const Result<bool> written = co_await connection->writeRow(sheet, row, cells, patience);
    if (!written)
        co_return R::failure(written.error(), written.status());
    co_return Delivered::Written;
}

// A user's rating of an event: their row (event_id and user_id) rewritten, or a new row appended.
// Refused on a worksheet without rows or without those columns: it could never take one.
QCoro::Task<Result<GoogleSheetApi::Delivered>> writeRating(std::shared_ptr<SheetsConnection> connection,
                                                           Worksheet sheet, QVariantMap rating,
                                                           SheetsConnection::Patience patience) {
    using Delivered = GoogleSheetApi::Delivered;
    using R = Result<Delivered>;
    const Result<QList<QStringList>> rows = co_await connection->readAllRows(sheet, patience);
    if (!rows)
        co_return R::failure(rows.error(), rows.status());
    if (rows->isEmpty())
        co_return Delivered::Refused;
    const QStringList &header = rows->first();
    const int eventColumn = RowMaps::column(header, QStringLiteral("event_id"));
    const int userColumn = RowMaps::column(header, QStringLiteral("user_id"));
    if (eventColumn < 0 || userColumn < 0)
        co_return Delivered::Refused;
    QStringList cells;
    int existing = 0;
    for (qsizetype r = 1; r < rows->size(); ++r) {
        const QStringList &row = rows->at(r);
        if (cell(row, eventColumn).trimmed() == text(rating, QStringLiteral("event_id")) &&
            cell(row, userColumn).trimmed() == text(rating, QStringLiteral("user_id"))) {
            existing = int(r) + 1;
            cells = row;
            break;
        }
    }
    // Placed by header text, so a worksheet whose columns were moved by hand still gets each value
    // under its name; the row keeps its id when it is rewritten.
    for (auto it = rating.constBegin(); it != rating.constEnd(); ++it) {
        const int column = RowMaps::column(header, it.key());
        if (column < 0 || (existing && it.key() == QLatin1String("id")))
            continue;
        while (cells.size() <= column)
            cells.append(QString());
        cells[column] = it.value().toString();
    }
    if (existing) {
        const Result<bool> written = co_await connection->writeRow(sheet, existing, cells, patience);
        if (!written)
            co_return R::failure(written.error(), written.status());
        co_return Delivered::Written;
    }
    QList<QStringList> newRows;
    newRows.append(cells);
    const int rowsRead = int(rows->size());
    const Result<int> appended = co_await connection->appendRowsAfter(sheet, rowsRead, newRows, patience);
    if (!appended)
        co_return R::failure(appended.error(), appended.status());
    co_return Delivered::Written;
}

// A player's leaderboard row (found by id) given the score, or a new row appended: sending it again
// writes no second row. Refused on a worksheet without rows or without its columns. What went wrong
// goes to `why` as the log names it.
QCoro::Task<Result<GoogleSheetApi::Delivered>> upsertScore(std::shared_ptr<SheetsConnection> connection,
                                                           Worksheet sheet, int score, QString userId,
                                                           QString userName, SheetsConnection::Patience patience,
                                                           std::shared_ptr<QString> why) {
    using Delivered = GoogleSheetApi::Delivered;
    using R = Result<Delivered>;
    const Result<QList<QStringList>> rows = co_await connection->readAllRows(sheet, patience);
    if (!rows)
        co_return R::failure(rows.error(), rows.status());
    if (rows->isEmpty()) {
        *why = QStringLiteral("the game sheet is empty");
        co_return Delivered::Refused;
    }
    const QStringList &header = rows->first();
    const int idColumn = RowMaps::column(header, Key::id);
    const int scoreColumn = RowMaps::column(header, Key::score);
    const int dateColumn = RowMaps::column(header, Key::dateOfUpdate);
    if (idColumn < 0 || scoreColumn < 0 || dateColumn < 0) {
        *why = QStringLiteral("Required columns not found in game sheet");
        co_return Delivered::Refused;
    }

    const QString scoreText = QString::number(score);
    for (qsizetype r = 1; r < rows->size(); ++r) {
        if (cell(rows->at(r), idColumn) != userId || rows->at(r).size() <= idColumn)
            continue;
        // Score and date in one request, so the row never shows a new score with an old date.
        const int row = int(r) + 1;
        const QList<CellWrite> cells{CellWrite{scoreColumn + 1, row, scoreText},
                                     CellWrite{dateColumn + 1, row, SheetValues::timestamp(Clock::now())}};
        const Result<bool> written = co_await connection->writeCells(sheet, cells, patience);
        if (!written)
            co_return R::failure(written.error(), written.status());
        co_return Delivered::Written;
    }
    const QList<QStringList> newRow{{userId, userName, scoreText, SheetValues::timestamp(Clock::now())}};
    const Result<int> appended = co_await connection->appendRowsAfter(sheet, int(rows->size()), newRow, patience);
    if (!appended)
        co_return R::failure(appended.error(), appended.status());
    co_return Delivered::Written;
}

// The complaint's status cell, found by id on a fresh read.
QCoro::Task<Result<bool>> writeStatus(std::shared_ptr<SheetsConnection> connection, Worksheet sheet,
                                      QString id, QString status) {
    const Result<QList<QStringList>> rows = co_await connection->readAllRows(sheet);
    if (!rows)
        co_return Result<bool>::failure(rows.error());
    if (rows->isEmpty())
        co_return Result<bool>::failure(QStringLiteral("the worksheet is empty"));
    const int idColumn = RowMaps::column(rows->first(), Key::id);
    const int statusColumn = RowMaps::column(rows->first(), Key::status);
    if (idColumn < 0 || statusColumn < 0)
        co_return Result<bool>::failure(QStringLiteral("the worksheet has no \"id\" or \"status\" column"));
    const int row = recordRow(*rows, idColumn, id);
    if (row == 0)
        co_return Result<bool>::failure(QStringLiteral("no record with id \"%1\"").arg(id));
    co_return co_await connection->writeCell(sheet, statusColumn + 1, row, status);
}
} // namespace

namespace {
// Row maps of the data rows; a row shorter than the header gives one only `keepingShort` (of the
// cells it has), and a blank row never.
QList<QVariantMap> rowMaps(const QList<QStringList> &rows, bool keepingShort) {
    QList<QVariantMap> maps;
    if (rows.isEmpty())
        return maps;
    QStringList keys;
    for (const QString &header : rows.first())
        keys.append(header.toLower());
    for (qsizetype r = 1; r < rows.size(); ++r) {
        const QStringList &row = rows.at(r);
        if (keepingShort ? row.isEmpty() : row.size() < keys.size())
            continue;
        QVariantMap map;
        for (qsizetype c = 0; c < keys.size() && c < row.size(); ++c)
            map.insert(keys.at(c), row.at(c));
        maps.append(map);
    }
    return maps;
}
} // namespace

QList<QVariantMap> RowMaps::fromRows(const QList<QStringList> &rows) {
    return rowMaps(rows, false);
}

QList<QVariantMap> RowMaps::fromRowsKeepingShort(const QList<QStringList> &rows) {
    return rowMaps(rows, true);
}

int RowMaps::column(const QStringList &header, const QString &name) {
    for (qsizetype c = 0; c < header.size(); ++c)
        if (header.at(c).toLower() == name)
            return int(c);
    return -1;
}

QStringList GoogleSheetApi::headerFor(const QString &title) {
    if (title == scheduleTitle)
        return {QStringLiteral("ID"),   QStringLiteral("Name"), QStringLiteral("Description"),
                QStringLiteral("Type"), QStringLiteral("Time"), QStringLiteral("Day")};
    if (title == feedbackTitle)
        return {Key::id, Key::message, Key::timestamp};
    if (title == guideTitle)
        return {Key::id, Key::category, Key::title,
                Key::description};
    if (title == complaintsTitle)
        return {Key::id,   Key::message,   Key::title,
                Key::type, Key::timestamp, Key::status};
    if (title == gameTitle)
        return {Key::id, Key::username, Key::score,
                Key::dateOfUpdate};
    if (title == ratingsTitle)
        return {Key::id,                 QStringLiteral("event_id"), QStringLiteral("user_id"),
                QStringLiteral("stars"), QStringLiteral("comment"),  Key::timestamp};
    return {};
}

void GoogleSheetApi::resetForTesting() {
    _initRun.current().forget();
    _setUp = false;
    _gsheets.reset();
    _participantGsheets.reset();
    _scheduleSheet.reset();
    _feedbackSheet.reset();
    _guideSheet.reset();
    _complaintsSheet.reset();
    _gameSheet.reset();
    _ratingsSheet.reset();
}

QCoro::Task<Result<Worksheet>> GoogleSheetApi::_getWorksheet(Spreadsheet spreadsheet, QString title) {
    if (!_gsheets)
        co_return Result<Worksheet>::failure(QStringLiteral("the spreadsheet is not open"));
    const QStringList titles{title};
    const std::shared_ptr<SheetsConnection> connection = _gsheets;
    const Result<QList<Worksheet>> sheets = co_await connection->findOrAddWorksheets(spreadsheet, titles);
    if (!sheets)
        co_return Result<Worksheet>::failure(sheets.error());
    co_return sheets->first();
}

QCoro::Task<Result<bool>> GoogleSheetApi::init(SheetsConnection::Patience patience) {
    using Patience = SheetsConnection::Patience;
    // The worksheets found by an earlier init of this process are still there unless a request says
    // otherwise (then _lookUpAgain runs the whole lookup again).
    if (_setUp && _gsheets && _scheduleSheet && _feedbackSheet && _guideSheet && _complaintsSheet &&
        _gameSheet && _ratingsSheet)
        co_return true;
    auto started = std::make_shared<bool>(false);
    const std::function<QCoro::Task<Result<bool>>()> start = [patience, started] {
        *started = true;
        return _runInit(patience);
    };
    Result<bool> done = co_await _initRun.current().run(start);
    // Joined a lookup of one attempt that the quota pushed back: this caller waits as it would have.
    if (!*started && patience == Patience::Retry && SheetsConnection::pushedBack(done)) {
        const std::function<QCoro::Task<Result<bool>>()> again = [] { return _runInit(Patience::Retry); };
        done = co_await _initRun.current().run(again);
    }
    co_return done;
}

QCoro::Task<bool> GoogleSheetApi::_lookUpAgain(SheetsConnection::Patience patience) {
    _setUp = false;
    const Result<bool> found = co_await init(patience);
    co_return found.ok();
}

template <typename T>
QCoro::Task<Result<T>> GoogleSheetApi::_attempt(std::optional<Worksheet> *handle, Operation<T> operation,
                                                SheetsConnection::Patience patience) {
    const Result<Worksheet> sheet = co_await _openOnDemand(handle, patience);
    if (!sheet)
        co_return Result<T>::failure(sheet.error(), sheet.status());
    const std::shared_ptr<SheetsConnection> connection = _connectionFor(handle);
    co_return co_await operation(connection, *sheet);
}

std::shared_ptr<SheetsConnection> GoogleSheetApi::_connectionFor(const std::optional<Worksheet> *handle) {
    const bool participants = handle == &_feedbackSheet || handle == &_complaintsSheet || handle == &_gameSheet ||
                              handle == &_ratingsSheet;
    const std::shared_ptr<SheetsConnection> split = _participantGsheets;
    return participants && split ? split : std::shared_ptr<SheetsConnection>(_gsheets);
}

template <typename T>
QCoro::Task<Result<T>> GoogleSheetApi::_onWorksheet(std::optional<Worksheet> *handle,
                                                    Operation<T> operation, SheetsConnection::Patience patience) {
    // Named first: g++ 12 destroys a std::function made from a lambda inside a co_await twice.
    const std::function<QCoro::Task<Result<T>>()> attempt = [handle, operation, patience] {
        return _attempt<T>(handle, operation, patience);
    };
    const std::function<QCoro::Task<bool>()> lookUpAgain = [patience] { return _lookUpAgain(patience); };
    co_return co_await retryingOnMissingWorksheet<T>(attempt, lookUpAgain);
}

QCoro::Task<Result<bool>> GoogleSheetApi::_runInit(SheetsConnection::Patience patience) {
    using R = Result<bool>;
    if (!_gsheets) {
        Result<std::shared_ptr<SheetsConnection>> made = SheetsConnection::shared(Settings::current());
        if (!made)
            co_return R::failure(initFailure + made.error());
        _gsheets = *made;
    }
    const std::shared_ptr<SheetsConnection> connection = _gsheets;
    // What participants write may live in a spreadsheet of its own, shared with their account as
    // editors while they only read the main one.
    const QString participantId = Settings::current().participantSpreadsheetId();
    if (participantId.isEmpty()) {
        _participantGsheets.reset();
    } else if (!_participantGsheets) {
        Result<std::shared_ptr<SheetsConnection>> made = SheetsConnection::shared(Settings::current(), participantId);
        if (!made)
            co_return R::failure(initFailure + made.error());
        _participantGsheets = *made;
    }

    // Known from an earlier lookup of this run unless a request found a worksheet gone since.
    const Result<Spreadsheet> spreadsheet = co_await connection->lookUp(patience);
    if (!spreadsheet)
        co_return R::failure(initFailure + spreadsheet.error(), spreadsheet.status());

    QStringList created;
    if (participantId.isEmpty()) {
        const QStringList titles{notificationsTitle, scheduleTitle, feedbackTitle, guideTitle,
                                 complaintsTitle,    gameTitle,     ratingsTitle};
        const Result<QList<Worksheet>> sheets =
            co_await connection->findOrAddWorksheets(*spreadsheet, titles, &created, patience);
        if (!sheets)
            co_return R::failure(initFailure + sheets.error(), sheets.status());
        _scheduleSheet = sheets->at(1);
        _feedbackSheet = sheets->at(2);
        _guideSheet = sheets->at(3);
        _complaintsSheet = sheets->at(4);
        _gameSheet = sheets->at(5);
        _ratingsSheet = sheets->at(6);
    } else {
        const QStringList mainTitles{notificationsTitle, scheduleTitle, guideTitle};
        const Result<QList<Worksheet>> sheets =
            co_await connection->findOrAddWorksheets(*spreadsheet, mainTitles, &created, patience);
        if (!sheets)
            co_return R::failure(initFailure + sheets.error(), sheets.status());
        _scheduleSheet = sheets->at(1);
        _guideSheet = sheets->at(2);
        const std::shared_ptr<SheetsConnection> participants = _participantGsheets;
        const Result<Spreadsheet> theirs = co_await participants->lookUp(patience);
        if (!theirs)
            co_return R::failure(initFailure + theirs.error(), theirs.status());
        const QStringList participantTitles{feedbackTitle, complaintsTitle, gameTitle, ratingsTitle};
        const Result<QList<Worksheet>> written =
            co_await participants->findOrAddWorksheets(*theirs, participantTitles, &created, patience);
        if (!written)
            co_return R::failure(initFailure + written.error(), written.status());
        _feedbackSheet = written->at(0);
        _complaintsSheet = written->at(1);
        _gameSheet = written->at(2);
        _ratingsSheet = written->at(3);
    }

    // Row 1 of every worksheet that was already there, in one read per spreadsheet; a worksheet made
    // just now is known to be empty.
    const QList<Worksheet> all{*_feedbackSheet,   *_scheduleSheet, *_guideSheet,
                               *_complaintsSheet, *_gameSheet,     *_ratingsSheet};
    QList<std::pair<std::shared_ptr<SheetsConnection>, QList<Worksheet>>> bySpreadsheet;
    if (participantId.isEmpty())
        bySpreadsheet.append({connection, all});
    else
        bySpreadsheet = {{connection, {*_scheduleSheet, *_guideSheet}},
                         {_participantGsheets, {*_feedbackSheet, *_complaintsSheet, *_gameSheet, *_ratingsSheet}}};
    for (const auto &[owner, withHeaders] : bySpreadsheet) {
        const Result<bool> checked = co_await writeMissingHeaders(owner, withHeaders, created, patience);
        if (!checked)
            co_return R::failure(initFailure + checked.error(), checked.status());
    }
    _setUp = true;
    co_return true;
}

QCoro::Task<Result<bool>> GoogleSheetApi::writeMissingHeaders(std::shared_ptr<SheetsConnection> connection,
                                                              QList<Worksheet> withHeaders, QStringList created,
                                                              SheetsConnection::Patience patience) {
    QStringList ranges;
    QStringList toRead;
    for (const Worksheet &sheet : withHeaders) {
        if (created.contains(sheet.title))
            continue;
        ranges.append(SheetValues::rowRange(sheet.title, 1));
        toRead.append(sheet.title);
    }
    const Result<QList<QList<QStringList>>> firstRows = co_await connection->readRanges(ranges, patience);
    if (!firstRows)
        co_return Result<bool>::failure(firstRows.error(), firstRows.status());

    QList<SheetsConnection::RowWrite> headers;
    for (const Worksheet &sheet : withHeaders) {
        const qsizetype read = toRead.indexOf(sheet.title);
        bool empty = read < 0;
        if (!empty) {
            const QList<QStringList> &rows = firstRows->at(read);
            empty = rows.isEmpty() || rows.first().isEmpty();
        }
        if (empty)
            headers.append({sheet, 1, headerFor(sheet.title)});
    }
    co_return co_await connection->writeRows(headers, patience);
}

QCoro::Task<Result<Worksheet>> GoogleSheetApi::_openOnDemand(std::optional<Worksheet> *handle,
                                                             SheetsConnection::Patience patience) {
    if (!*handle || !_gsheets) {
        const Result<bool> opened = co_await init(patience);
        // Only a push-back's status goes on: a lookup refused otherwise says nothing of the operation.
        if (!opened)
            co_return Result<Worksheet>::failure(opened.error(), SheetsConnection::pushedBack(opened) ? 429 : 0);
    }
    if (!*handle || !_gsheets)
        co_return Result<Worksheet>::failure(initFailure + QStringLiteral("the worksheet is not available"));
    co_return Worksheet(**handle); // a copy: QCoro moves from a co_returned lvalue of another type
}

QCoro::Task<GoogleSheetApi::Records> GoogleSheetApi::_readRecords(std::optional<Worksheet> *handle) {
    const Operation<QList<QStringList>> read = [](std::shared_ptr<SheetsConnection> connection,
                                                  Worksheet sheet) { return connection->readAllRows(sheet); };
    const Result<QList<QStringList>> rows = co_await _onWorksheet<QList<QStringList>>(handle, read);
    if (!rows)
        co_return Records::failure(rows.error());
    co_return RowMaps::fromRows(*rows);
}

QCoro::Task<Result<bool>> GoogleSheetApi::_appendRecord(std::optional<Worksheet> *handle, QStringList row) {
    const Operation<int> append = [row](std::shared_ptr<SheetsConnection> connection, Worksheet sheet) {
        return connection->appendRow(sheet, row);
    };
    const Result<int> appended = co_await _onWorksheet<int>(handle, append);
    if (!appended)
        co_return Result<bool>::failure(appended.error());
    co_return true;
}

// `match` maps lower-cased column names to the texts the row must hold. Rows are walked from the
// top and the walk stops at a row without an id cell: the records end there, and what lies below
// (notes typed into the sheet by hand) is not a record to delete.
QCoro::Task<Result<bool>> GoogleSheetApi::_deleteRecord(std::optional<Worksheet> *handle, QVariantMap match) {
    const Operation<bool> remove = [match](std::shared_ptr<SheetsConnection> connection, Worksheet sheet) {
        return deleteMatching(connection, sheet, match);
    };
    co_return co_await _onWorksheet<bool>(handle, remove);
}

QCoro::Task<GoogleSheetApi::Edit> GoogleSheetApi::_updateRecord(std::optional<Worksheet> *handle,
                                                                 QVariantMap seen, QVariantMap values) {
    const Operation<Delivered> rewrite = [seen, values](std::shared_ptr<SheetsConnection> connection,
                                                        Worksheet sheet) {
        return rewriteRecord(connection, sheet, seen, values, SheetsConnection::Patience::Retry);
    };
    const Result<Delivered> edited = co_await _onWorksheet<Delivered>(handle, rewrite);
    const QString what = QStringLiteral("edit the record %1").arg(seen.value(QStringLiteral("id")).toString());
    if (!edited) {
        reported(what, Result<bool>::failure(edited.error()));
        co_return Edit::Failed;
    }
    switch (*edited) {
    case Delivered::Written:
        co_return Edit::Saved;
    case Delivered::Gone:
        reported(what, Result<bool>::failure(QStringLiteral("no row holds its id any more")));
        co_return Edit::Gone;
    default:
        // The row holds something else than was seen (even when it is what this edit would write).
        reported(what, Result<bool>::failure(QStringLiteral("its row was changed meanwhile")));
        co_return Edit::Changed;
    }
}

// ---- events ---------------------------------------------------------------------------------

QCoro::Task<GoogleSheetApi::Records> GoogleSheetApi::getEvents() {
    return _readRecordsOrCopy(&_scheduleSheet, scheduleTitle);
}

QCoro::Task<bool> GoogleSheetApi::addEvent(QVariantMap event) {
    const QString name = text(event, Key::name);
    const QStringList row{SheetValues::identifier(Clock::nowMSecsSinceEpoch()), name,
                          text(event, Key::description), text(event, Key::type),
                          text(event, Key::time), text(event, Key::day)};
    const Result<bool> added = co_await _appendRecord(&_scheduleSheet, row);
    co_return reported(QStringLiteral("add the event \"%1\"").arg(name), added);
}

QCoro::Task<bool> GoogleSheetApi::deleteEvent(QString id) {
    const QVariantMap match{{Key::id, id}};
    const Result<bool> deleted = co_await _deleteRecord(&_scheduleSheet, match);
    co_return reported(QStringLiteral("delete the event %1").arg(id), deleted);
}

QCoro::Task<GoogleSheetApi::Edit> GoogleSheetApi::updateEvent(QVariantMap seen, QVariantMap values) {
    return _updateRecord(&_scheduleSheet, seen, values);
}

// ---- guide ----------------------------------------------------------------------------------

QCoro::Task<GoogleSheetApi::Records> GoogleSheetApi::getGuideItems() {
    return _readRecords(&_guideSheet);
}

QCoro::Task<bool> GoogleSheetApi::addGuideItem(QString category, QString title, QString description) {
    const QStringList row{SheetValues::identifier(Clock::nowMSecsSinceEpoch()), category, title, description};
    const Result<bool> added = co_await _appendRecord(&_guideSheet, row);
    co_return reported(QStringLiteral("add the guide item \"%1\"").arg(title), added);
}

QCoro::Task<bool> GoogleSheetApi::addGuideItems(QList<GuideItem> items) {
    // One identifier a millisecond apart for each, so that items added together stay apart.
    const qint64 now = Clock::nowMSecsSinceEpoch();
    QList<QStringList> rows;
    for (qsizetype i = 0; i < items.size(); ++i)
        rows.append({SheetValues::identifier(now + i), items.at(i).category, items.at(i).title,
                     items.at(i).description});
    const Operation<int> append = [rows](std::shared_ptr<SheetsConnection> connection,
                                         Worksheet sheet) -> QCoro::Task<Result<int>> {
        const Result<QList<QStringList>> read = co_await connection->readAllRows(sheet);
        if (!read)
            co_return Result<int>::failure(read.error());
        co_return co_await connection->appendRowsAfter(sheet, int(read->size()), rows);
    };
    const Result<int> appended = co_await _onWorksheet<int>(&_guideSheet, append);
    co_return appended.ok();
}

QCoro::Task<bool> GoogleSheetApi::deleteGuideItem(QString id) {
    const QVariantMap match{{Key::id, id}};
    const Result<bool> deleted = co_await _deleteRecord(&_guideSheet, match);
    co_return reported(QStringLiteral("delete the guide item %1").arg(id), deleted);
}

QCoro::Task<GoogleSheetApi::Edit> GoogleSheetApi::updateGuideItem(QVariantMap seen, QVariantMap values) {
    return _updateRecord(&_guideSheet, seen, values);
}

// ---- complaints -----------------------------------------------------------------------------

QCoro::Task<GoogleSheetApi::Records> GoogleSheetApi::getComplaints() {
    const Records records = co_await _readRecords(&_complaintsSheet);
    if (!records)
        co_return records;
    co_return newestFirst(*records);
}

QList<QVariantMap> GoogleSheetApi::newestFirst(const QList<QVariantMap> &complaints) {
    // Complaints whose stamp cannot be read go last, in worksheet order: treating them as equal to
    // everything would not be an ordering, and sorting with it is undefined.
    QList<std::pair<QDateTime, QVariantMap>> keyed;
    for (const QVariantMap &record : complaints)
        keyed.append(
            {QDateTime::fromString(text(record, Key::timestamp), Qt::ISODateWithMs), record});
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
        if (a.first.isValid() != b.first.isValid())
            return a.first.isValid();
        return a.first.isValid() && a.first > b.first;
    });
    QList<QVariantMap> sorted;
    for (const auto &entry : keyed)
        sorted.append(entry.second);
    return sorted;
}

QCoro::Task<bool> GoogleSheetApi::addComplaint(QString message, QString title, QString type) {
    const QString id = SheetValues::identifier(Clock::nowMSecsSinceEpoch());
    const QString stamp = SheetValues::timestamp(Clock::now());
    const QStringList row{id, message, title, type, stamp, QStringLiteral("ongoing")};
    const Result<bool> added = co_await _appendRecord(&_complaintsSheet, row);
    co_return reported(QStringLiteral("add a complaint"), added);
}

QCoro::Task<bool> GoogleSheetApi::updateComplaintStatus(QString id, QString status) {
    const Operation<bool> write = [id, status](std::shared_ptr<SheetsConnection> connection,
                                               Worksheet sheet) {
        return writeStatus(connection, sheet, id, status);
    };
    const Result<bool> written = co_await _onWorksheet<bool>(&_complaintsSheet, write);
    co_return reported(QStringLiteral("set the status of the complaint %1 to \"%2\"").arg(id, status), written);
}

QCoro::Task<bool> GoogleSheetApi::deleteComplaint(QString id) {
    const QVariantMap match{{Key::id, id}};
    const Result<bool> deleted = co_await _deleteRecord(&_complaintsSheet, match);
    co_return reported(QStringLiteral("delete the complaint %1").arg(id), deleted);
}

// ---- feedback -------------------------------------------------------------------------------

QCoro::Task<GoogleSheetApi::Records> GoogleSheetApi::getFeedbackData() {
    return _readRecords(&_feedbackSheet);
}

QCoro::Task<bool> GoogleSheetApi::addFeedback(QString id, QString message) {
    const QVariantMap record{{Key::id, id},
                             {Key::message, message},
                             {Key::timestamp, SheetValues::timestamp(Clock::now())}};
    const Operation<bool> append = [record](std::shared_ptr<SheetsConnection> connection, Worksheet sheet) {
        return connection->appendRowMap(sheet, record);
    };
    const Result<bool> appended = co_await _onWorksheet<bool>(&_feedbackSheet, append);
    co_return reported(QStringLiteral("add feedback"), appended);
}

QCoro::Task<bool> GoogleSheetApi::deleteFeedback(QString id) {
    const QVariantMap match{{Key::id, id}};
    const Result<bool> deleted = co_await _deleteRecord(&_feedbackSheet, match);
    co_return reported(QStringLiteral("delete the feedback of %1").arg(id), deleted);
}

QCoro::Task<bool> GoogleSheetApi::deleteFeedback(QString id, QString message, QString timestamp) {
    const QVariantMap match{{Key::id, id},
                            {Key::message, message},
                            {Key::timestamp, timestamp}};
    const Result<bool> deleted = co_await _deleteRecord(&_feedbackSheet, match);
    co_return reported(QStringLiteral("delete the feedback of %1 stamped %2").arg(id, timestamp), deleted);
}

// ---- ratings --------------------------------------------------------------------------------

namespace {
// A rating as it is written: its id and time are those of the moment it goes.
QVariantMap newRating(const QString &eventId, const QString &userId, int stars, const QString &comment) {
    return {{QStringLiteral("id"), SheetValues::identifier(Clock::nowMSecsSinceEpoch())},
            {QStringLiteral("event_id"), eventId},
            {QStringLiteral("user_id"), userId},
            {QStringLiteral("stars"), QString::number(stars)},
            {QStringLiteral("comment"), comment},
            {QStringLiteral("timestamp"), SheetValues::timestamp(Clock::now())}};
}
} // namespace

QCoro::Task<bool> GoogleSheetApi::rateEvent(QString eventId, QString userId, int stars, QString comment) {
    if (eventId.isEmpty() || userId.isEmpty() || stars < 1 || stars > 5)
        co_return false;
    const QVariantMap rating = newRating(eventId, userId, stars, comment);
    const Operation<Delivered> write = [rating](std::shared_ptr<SheetsConnection> connection, Worksheet sheet) {
        return writeRating(connection, sheet, rating, SheetsConnection::Patience::Retry);
    };
    const Result<Delivered> written = co_await _onWorksheet<Delivered>(&_ratingsSheet, write);
    const Result<bool> saved = written ? Result<bool>(*written == Delivered::Written) : Result<bool>::failure(written.error());
    co_return reported(QStringLiteral("save the rating of event %1").arg(eventId), saved);
}

QCoro::Task<GoogleSheetApi::Records> GoogleSheetApi::getRatings() {
    const Operation<QList<QStringList>> read = [](std::shared_ptr<SheetsConnection> connection,
                                                  Worksheet sheet) { return connection->readAllRows(sheet); };
    const Result<QList<QStringList>> rows = co_await _onWorksheet<QList<QStringList>>(&_ratingsSheet, read);
    if (!rows)
        co_return Records::failure(rows.error());
    co_return RowMaps::fromRowsKeepingShort(*rows);
}

// ---- leaderboard ----------------------------------------------------------------------------

QCoro::Task<bool> GoogleSheetApi::updatePlayerScore(int score, QString userId, QString userName) {
    auto why = std::make_shared<QString>();
    const Result<Delivered> written = co_await _scoreOn(score, userId, userName, SheetsConnection::Patience::Retry, why);
    if (written && *written == Delivered::Written)
        co_return true;
    qCWarning(lcSheets).noquote() << QStringLiteral("Error updating player score: ") +
                                         (written ? *why : written.error());
    co_return false;
}

QCoro::Task<Result<GoogleSheetApi::Delivered>> GoogleSheetApi::_scoreOn(int score, QString userId, QString userName,
                                                                        SheetsConnection::Patience patience,
                                                                        std::shared_ptr<QString> why) {
    const Operation<Delivered> write = [score, userId, userName, patience,
                                        why](std::shared_ptr<SheetsConnection> connection, Worksheet sheet) {
        return upsertScore(connection, sheet, score, userId, userName, patience, why);
    };
    co_return co_await _onWorksheet<Delivered>(&_gameSheet, write, patience);
}

QCoro::Task<GoogleSheetApi::Records> GoogleSheetApi::getLeaderboard() {
    const Result<Worksheet> sheet = co_await _openOnDemand(&_gameSheet);
    if (!sheet)
        co_return Records::failure(sheet.error());
    const std::shared_ptr<SheetsConnection> connection = _connectionFor(&_gameSheet);
    const Result<QList<QStringList>> rows = co_await connection->readAllRows(*sheet);
    if (!rows)
        co_return Records::failure(rows.error());
    QList<QVariantMap> players;
    if (rows->isEmpty())
        co_return players;
    const QStringList &header = rows->first();
    const int idColumn = RowMaps::column(header, Key::id);
    const int nameColumn = RowMaps::column(header, Key::username);
    const int scoreColumn = RowMaps::column(header, Key::score);
    if (idColumn < 0 || scoreColumn < 0)
        co_return Records::failure(QStringLiteral("Required columns not found in game sheet"));
    // By column, not as row maps: a row whose trailing cells are empty still counts.
    for (qsizetype r = 1; r < rows->size(); ++r) {
        const QStringList &row = rows->at(r);
        const QString id = cell(row, idColumn).trimmed();
        if (id.isEmpty())
            continue;
        players.append({{Key::id, id},
                        {Key::username, nameColumn < 0 ? QString() : cell(row, nameColumn)},
                        {Key::score, cell(row, scoreColumn)}});
    }
    co_return players;
}

// ---- inbox ----------------------------------------------------------------------------------

namespace {
QCoro::Task<Result<QList<QList<QStringList>>>> readAll(std::shared_ptr<SheetsConnection> connection,
                                                       Worksheet feedback, QList<std::optional<Worksheet>> others) {
    QStringList ranges{SheetValues::quotedTitle(feedback.title)};
    for (const std::optional<Worksheet> &other : others) {
        if (!other)
            co_return Result<QList<QList<QStringList>>>::failure(
                initFailure + QStringLiteral("the worksheet is not available"));
        ranges.append(SheetValues::quotedTitle(other->title));
    }
    co_return co_await connection->readRanges(ranges);
}
} // namespace

QCoro::Task<Result<GoogleSheetApi::InboxRecords>> GoogleSheetApi::getFeedbackAndComplaints() {
    using R = Result<InboxRecords>;
    // The four worksheets travel in one batchGet; the other handles ride along with the
    // feedback's (init sets them all, and a gone worksheet makes the whole lookup run again).
    const Operation<QList<QList<QStringList>>> read =
        [](std::shared_ptr<SheetsConnection> connection,
           Worksheet feedback) -> QCoro::Task<Result<QList<QList<QStringList>>>> {
        const std::shared_ptr<SheetsConnection> programme = _gsheets;
        // Named, not braced inside the co_await (g++ 12).
        QList<std::optional<Worksheet>> others{_complaintsSheet.current(), _ratingsSheet.current()};
        if (connection == programme) {
            others.append(_scheduleSheet.current());
            Result<QList<QList<QStringList>>> together = co_await readAll(connection, feedback, others);
            co_return together;
        }
        // What participants wrote lives in their spreadsheet, the events in the programme's: one
        // batchGet each.
        Result<QList<QList<QStringList>>> theirs = co_await readAll(connection, feedback, others);
        if (!theirs)
            co_return theirs;
        const std::optional<Worksheet> schedule = _scheduleSheet.current();
        if (!schedule)
            co_return Result<QList<QList<QStringList>>>::failure(initFailure +
                                                                 QStringLiteral("the worksheet is not available"));
        const Result<QList<QStringList>> events = co_await programme->readAllRows(*schedule);
        if (!events)
            co_return Result<QList<QList<QStringList>>>::failure(events.error());
        QList<QList<QStringList>> all = *theirs;
        all.append(*events);
        co_return all;
    };
    const Result<QList<QList<QStringList>>> both =
        co_await _onWorksheet<QList<QList<QStringList>>>(&_feedbackSheet, read);
    if (!both)
        co_return R::failure(both.error());
    InboxRecords records;
    records.feedback = RowMaps::fromRowsKeepingShort(both->value(0));
    records.complaints = newestFirst(RowMaps::fromRowsKeepingShort(both->value(1)));
    records.ratings = RowMaps::fromRowsKeepingShort(both->value(2));
    records.events = RowMaps::fromRowsKeepingShort(both->value(3));
    co_return records;
}

// ---- writes delivered exactly once -------------------------------------------------------------

std::optional<Worksheet> *GoogleSheetApi::_handleFor(const QString &title) {
    if (title == scheduleTitle)
        return &_scheduleSheet;
    if (title == QLatin1String("feedback"))
        return &_feedbackSheet;
    if (title == QLatin1String("guide"))
        return &_guideSheet;
    if (title == QLatin1String("complaints"))
        return &_complaintsSheet;
    if (title == QLatin1String("game"))
        return &_gameSheet;
    return nullptr;
}

namespace {
// The first data row holding every text of `match` in the columns the header has; 0 when none (or
// when the header has none of the columns, so nothing can be recognised).
int rowHolding(const QList<QStringList> &rows, const QVariantMap &match) {
    if (rows.isEmpty())
        return 0;
    QList<std::pair<int, QString>> columns;
    for (auto it = match.constBegin(); it != match.constEnd(); ++it) {
        const int column = RowMaps::column(rows.first(), it.key());
        if (column >= 0)
            columns.append({column, it.value().toString()});
    }
    if (columns.isEmpty())
        return 0;
    for (qsizetype r = 1; r < rows.size(); ++r) {
        const QStringList &row = rows.at(r);
        const bool all = std::all_of(columns.cbegin(), columns.cend(), [&row](const auto &column) {
            return cell(row, column.first) == column.second;
        });
        if (all)
            return int(r) + 1;
    }
    return 0;
}
} // namespace

namespace {
using Delivered = GoogleSheetApi::Delivered;

QCoro::Task<Result<Delivered>> writeOnceOn(std::shared_ptr<SheetsConnection> connection, Worksheet sheet,
                                           QStringList positional, QVariantMap byHeader, QVariantMap match) {
    using R = Result<Delivered>;
    // One attempt: the outbox paces its own tries, spread out when the quota pushes back.
    const Result<QList<QStringList>> rows =
        co_await connection->readAllRows(sheet, SheetsConnection::Patience::Once);
    if (!rows)
        co_return R::failure(rows.error(), rows.status());
    if (rowHolding(*rows, match) > 0)
        co_return Delivered::AlreadyThere;
    QStringList values = positional;
    if (values.isEmpty()) {
        if (rows->isEmpty())
            co_return Delivered::Refused;
        const QStringList &header = rows->first();
        for (qsizetype c = 0; c < header.size(); ++c)
            values.append(byHeader.value(header.at(c)).toString());
        while (!values.isEmpty() && values.last().isEmpty())
            values.removeLast();
        if (values.isEmpty())
            co_return Delivered::Refused;
    }
    const QList<QStringList> newRows{values};
    const Result<int> appended =
        co_await connection->appendRowsAfter(sheet, int(rows->size()), newRows, SheetsConnection::Patience::Once);
    if (!appended)
        co_return R::failure(appended.error(), appended.status());
    co_return Delivered::Written;
}

QCoro::Task<Result<Delivered>> deleteOnceOn(std::shared_ptr<SheetsConnection> connection, Worksheet sheet,
                                            QVariantMap snapshot, bool idRepeats) {
    using R = Result<Delivered>;
    // What the rows said when the record could not be located: gone, changed, or no id column.
    auto verdict = std::make_shared<Delivered>(Delivered::Gone);
    const SheetsConnection::RowLocator locate = [snapshot, idRepeats, verdict](const QList<QStringList> &rows) {
        *verdict = Delivered::Gone;
        if (rows.isEmpty())
            return 0;
        const int idColumn = RowMaps::column(rows.first(), QStringLiteral("id"));
        if (idColumn < 0) {
            *verdict = Delivered::Refused;
            return 0;
        }
        if (recordRow(rows, idColumn, text(snapshot, QStringLiteral("id"))) == 0)
            return 0;
        // The row that still holds what the organiser saw (ids typed twice by hand: that one of them).
        const int row = rowHolding(rows, snapshot);
        if (row == 0 && !idRepeats)
            *verdict = Delivered::Changed;
        return row;
    };
    // Checked, as every deletion is: a row number read goes stale when another writer deletes above
    // it before ours lands. One attempt per request: the outbox paces its own tries.
    const Result<RowDeletion> deletion =
        co_await connection->deleteRecordRow(sheet, locate, 3, SheetsConnection::Patience::Once);
    if (!deletion)
        co_return R::failure(deletion.error(), deletion.status());
    logRowDeletion(sheet.title, *deletion);
    if (deletion->outcome == RowDeletion::Outcome::Deleted)
        co_return Delivered::Written;
    co_return *verdict;
}
} // namespace

QCoro::Task<Result<GoogleSheetApi::Delivered>> GoogleSheetApi::writeOnce(QString title, QStringList positional,
                                                                         QVariantMap byHeader,
                                                                         QVariantMap match) {
    std::optional<Worksheet> *handle = _handleFor(title);
    if (!handle)
        co_return Result<Delivered>::failure(QStringLiteral("no worksheet \"%1\"").arg(title));
    const Operation<Delivered> write = [positional, byHeader, match](std::shared_ptr<SheetsConnection> connection,
                                                                     Worksheet sheet) {
        return writeOnceOn(connection, sheet, positional, byHeader, match);
    };
    co_return co_await _onWorksheet<Delivered>(handle, write, SheetsConnection::Patience::Once);
}

QCoro::Task<Result<GoogleSheetApi::Delivered>> GoogleSheetApi::deleteOnce(QString title, QVariantMap snapshot,
                                                                          bool idRepeats) {
    std::optional<Worksheet> *handle = _handleFor(title);
    if (!handle)
        co_return Result<Delivered>::failure(QStringLiteral("no worksheet \"%1\"").arg(title));
    const Operation<Delivered> remove = [snapshot, idRepeats](std::shared_ptr<SheetsConnection> connection,
                                                              Worksheet sheet) {
        return deleteOnceOn(connection, sheet, snapshot, idRepeats);
    };
    co_return co_await _onWorksheet<Delivered>(handle, remove, SheetsConnection::Patience::Once);
}

QCoro::Task<Result<GoogleSheetApi::Delivered>> GoogleSheetApi::setStatusOnce(QString id, QString seen, QString status) {
    const Operation<Delivered> write = [id, seen, status](std::shared_ptr<SheetsConnection> connection,
                                                          Worksheet sheet) -> QCoro::Task<Result<Delivered>> {
        using R = Result<Delivered>;
        // One attempt: the outbox paces its own tries.
        const Result<QList<QStringList>> rows =
            co_await connection->readAllRows(sheet, SheetsConnection::Patience::Once);
        if (!rows)
            co_return R::failure(rows.error(), rows.status());
        if (rows->isEmpty())
            co_return Delivered::Gone;
        const int idColumn = RowMaps::column(rows->first(), Key::id);
        const int statusColumn = RowMaps::column(rows->first(), Key::status);
        if (idColumn < 0 || statusColumn < 0)
            co_return Delivered::Refused;
        const int row = recordRow(*rows, idColumn, id);
        if (row == 0)
            co_return Delivered::Gone;
        const auto shown = [](const QString &value) { return value.isEmpty() ? QStringLiteral("ongoing") : value; };
        const QString now = shown(cell(rows->at(row - 1), statusColumn));
        if (now == shown(status))
            co_return Delivered::AlreadyThere;
        if (now != shown(seen))
            co_return Delivered::Changed;
        const Result<bool> written =
            co_await connection->writeCell(sheet, statusColumn + 1, row, status, SheetsConnection::Patience::Once);
        if (!written)
            co_return R::failure(written.error(), written.status());
        co_return Delivered::Written;
    };
    co_return co_await _onWorksheet<Delivered>(&_complaintsSheet, write, SheetsConnection::Patience::Once);
}

QCoro::Task<Result<GoogleSheetApi::Delivered>> GoogleSheetApi::editOnce(QString title, QVariantMap seen,
                                                                        QVariantMap values) {
    std::optional<Worksheet> *handle = _handleFor(title);
    if (!handle)
        co_return Result<Delivered>::failure(QStringLiteral("no worksheet \"%1\"").arg(title));
    const Operation<Delivered> rewrite = [seen, values](std::shared_ptr<SheetsConnection> connection,
                                                        Worksheet sheet) {
        return rewriteRecord(connection, sheet, seen, values, SheetsConnection::Patience::Once);
    };
    co_return co_await _onWorksheet<Delivered>(handle, rewrite, SheetsConnection::Patience::Once);
}

QCoro::Task<Result<GoogleSheetApi::Delivered>> GoogleSheetApi::rateOnce(QString eventId, QString userId, int stars,
                                                                        QString comment) {
    // A rating no screen would make (a stored item of another version, say) could never go.
    if (eventId.isEmpty() || userId.isEmpty() || stars < 1 || stars > 5)
        co_return Delivered::Refused;
    const QVariantMap rating = newRating(eventId, userId, stars, comment);
    const Operation<Delivered> write = [rating](std::shared_ptr<SheetsConnection> connection, Worksheet sheet) {
        return writeRating(connection, sheet, rating, SheetsConnection::Patience::Once);
    };
    co_return co_await _onWorksheet<Delivered>(&_ratingsSheet, write, SheetsConnection::Patience::Once);
}

QCoro::Task<Result<GoogleSheetApi::Delivered>> GoogleSheetApi::scoreOnce(int score, QString userId, QString userName) {
    auto why = std::make_shared<QString>();
    const Result<Delivered> written = co_await _scoreOn(score, userId, userName, SheetsConnection::Patience::Once, why);
    if (written && *written == Delivered::Refused)
        qCWarning(lcSheets).noquote() << QStringLiteral("Error updating player score: ") + *why;
    co_return written;
}

// ---- published copies ---------------------------------------------------------------------------

QCoro::Task<GoogleSheetApi::Records> GoogleSheetApi::_readRecordsOrCopy(std::optional<Worksheet> *handle,
                                                                        QString title) {
    // Named first: g++ 12 destroys a std::function made from a lambda inside a co_await twice.
    const std::function<QCoro::Task<PublishedCopy::Rows>()> throughApi = [handle] {
        const Operation<QList<QStringList>> read = [](std::shared_ptr<SheetsConnection> connection,
                                                      Worksheet sheet) {
            return connection->readAllRows(sheet);
        };
        return _onWorksheet<QList<QStringList>>(handle, read);
    };
    const PublishedCopy::Rows rows = co_await PublishedCopy::readEither(title, throughApi);
    if (!rows)
        co_return Records::failure(rows.error());
    co_return RowMaps::fromRows(*rows);
}
