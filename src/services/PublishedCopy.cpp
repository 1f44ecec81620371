#include "PublishedCopy.h"

#include "AppServices.h"
#include "CsvParser.h"
#include "GoogleSheetsService.h"
#include "Logging.h"
#include "Network.h"
#include "Settings.h"
#include "Timings.h"

bool PublishedCopy::configured(const QString &title) {
    return Settings::current().publishedWorksheetUrl(title).ok();
}

bool PublishedCopy::preferred(const QString &title) {
    if (!configured(title))
        return false;
    return AppServices::userProvider().role().toLower() != QLatin1String("admin");
}

QCoro::Task<Result<QList<QStringList>>> PublishedCopy::read(QString title) {
    using R = Result<QList<QStringList>>;
    const Result<QUrl> url = Settings::current().publishedWorksheetUrl(title);
    if (!url)
        co_return R::failure(url.error());
    const QString what = QStringLiteral("the published copy of \"%1\"").arg(title);
    // A published link like the directory's, read the same way.
    const Network::Reply reply = co_await Network::fetch(
        GoogleSheetsService::publishedCsvRequest(*url, Timings::current().directoryTimeout));
    switch (reply.failure) {
    case Network::Reply::Failure::TimedOut:
        co_return R::failure(QStringLiteral("%1 did not come within %2 s")
                                 .arg(what)
                                 .arg(double(Timings::current().directoryTimeout.count()) / 1000.0));
    case Network::Reply::Failure::TooLarge:
        co_return R::failure(QStringLiteral("%1 is larger than %2 MiB")
                                 .arg(what)
                                 .arg(GoogleSheetsService::maxBodyBytes >> 20));
    case Network::Reply::Failure::Transfer:
    case Network::Reply::Failure::Redirect:
    case Network::Reply::Failure::Cancelled:
        co_return R::failure(QStringLiteral("%1 could not be read: %2").arg(what, reply.errorText));
    case Network::Reply::Failure::None:
        break;
    }
    if (reply.status != 200)
        co_return R::failure(QStringLiteral("%1 answered with HTTP status %2").arg(what).arg(reply.status));
    // A worksheet no longer published leads to a sign-in page, with status 200.
    const QByteArray type = reply.headers.value(QByteArrayLiteral("content-type")).toLower();
    if (!type.startsWith("text/csv"))
        co_return R::failure(
            QStringLiteral("%1 is not CSV (%2)")
                .arg(what, type.isEmpty() ? QStringLiteral("no type") : QString::fromLatin1(type)));
    Result<QList<QStringList>> parsed = CsvParser::parseUtf8(reply.body);
    if (!parsed)
        co_return R::failure(QStringLiteral("%1 is not readable CSV: %2").arg(what, parsed.error()));
    // The copy pads every row to the widest; the API leaves trailing empty cells out, and the rows
    // are the same either way.
    QList<QStringList> rows = std::move(parsed.value());
    for (QStringList &row : rows)
        while (!row.isEmpty() && row.last().isEmpty())
            row.removeLast();
    while (!rows.isEmpty() && rows.last().isEmpty())
        rows.removeLast();
    co_return rows;
}

QCoro::Task<PublishedCopy::Rows> PublishedCopy::readEither(QString title,
                                                           std::function<QCoro::Task<Rows>()> throughApi) {
    const bool copyFirst = preferred(title);
    if (copyFirst) {
        Rows copied = co_await read(title);
        if (copied)
            co_return copied;
        qCDebug(lcSheets).noquote() << QStringLiteral("Reading the spreadsheet instead: ") + copied.error();
    }
    Rows rows = co_await throughApi();
    if (rows || copyFirst || !configured(title))
        co_return rows;
    Rows copied = co_await read(title);
    co_return copied ? copied : rows;
}
