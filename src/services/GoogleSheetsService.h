#pragma once

#include "Logging.h"
#include "Network.h"
#include "Result.h"

#include <QList>
#include <QLoggingCategory>
#include <QStringList>
#include <QUrl>

#include <chrono>

#include <QCoroTask>

// Reads the user directory: the CSV export of the users worksheet, fetched with a plain HTTP GET.
class GoogleSheetsService {
public:
    // A directory is a few thousand rows at most (2 MiB holds some 25,000 of a congress's); anything
    // larger is not one and is refused unread.
    static constexpr qint64 maxBodyBytes = 2 * 1024 * 1024;
    // Google's published link redirects once; a sign-in page a few times more.
    static constexpr int maxRedirects = 10;

    // The request for a published CSV link ("Publish to web"), the directory's or a worksheet's: always
    // from the network, within `deadline`, the body capped and Google's redirects followed.
    static Network::Request publishedCsvRequest(const QUrl &url, std::chrono::milliseconds deadline);

    // Waits for the directory as long as Timings::current().directoryTimeout says.
    explicit GoogleSheetsService(Result<QUrl> directoryUrl);

    // The directory's text, once the answer has passed every check: status 200, whole, not a web
    // page, within the size cap, UTF-8. Failures are logged as they happen.
    QCoro::Task<Result<QString>> fetchText();
    // Every row of the directory, header row included, each a list of cell texts.
    QCoro::Task<Result<QList<QStringList>>> fetchSheetData();

    const Result<QUrl> &directoryUrl() const { return m_directoryUrl; }
    int timeoutMs() const { return m_timeoutMs; }
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    const QLoggingCategory &logger() const { return lcSession(); }

private:
    Result<QUrl> m_directoryUrl;
    int m_timeoutMs;
};
