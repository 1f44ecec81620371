#include "GoogleSheetsService.h"

#include "CsvParser.h"
#include "Network.h"
#include "Timings.h"

namespace {

using Rows = QList<QStringList>;

QString timeoutText(int ms) {
    if (ms % 1000 == 0)
        return QStringLiteral("no answer within %1 s").arg(ms / 1000);
    return QStringLiteral("no answer within %1 ms").arg(ms);
}

QString tooLargeText() {
    return QStringLiteral("the directory is larger than %1 MiB")
        .arg(GoogleSheetsService::maxBodyBytes / (1024 * 1024));
}

} // namespace

GoogleSheetsService::GoogleSheetsService(Result<QUrl> directoryUrl)
    : m_directoryUrl(std::move(directoryUrl))
    , m_timeoutMs(int(Timings::current().directoryTimeout.count())) {}

QCoro::Task<Result<QList<QStringList>>> GoogleSheetsService::fetchSheetData() {
    // Nothing of `this` is used after the first suspension: the owner may be gone by then.
    const int timeoutMs = m_timeoutMs;
    qCDebug(lcSession) << "Fetching the user directory";
    auto fail = [](const QString &text) {
        qCCritical(lcSession).noquote() << QStringLiteral("Error fetching data: ") + text;
        return Result<Rows>::failure(text);
    };
    if (!m_directoryUrl)
        co_return fail(m_directoryUrl.error());

    Network::Request request;
    request.request = QNetworkRequest(*m_directoryUrl);
    request.request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.deadline = std::chrono::milliseconds(timeoutMs);
    request.maxBodyBytes = maxBodyBytes;
    Network::Reply reply = co_await Network::fetch(std::move(request));

    if (reply.failure == Network::Reply::Failure::TimedOut)
        co_return fail(timeoutText(timeoutMs));
    if (reply.failure == Network::Reply::Failure::TooLarge)
        co_return fail(tooLargeText());
    if (reply.status != 0 && reply.status != 200)
        co_return fail(QStringLiteral("Failed to load data: ") + QString::number(reply.status));
    // Any transfer error, even after a 200, means the body may be cut short: a cut row must not count.
    if (reply.failure == Network::Reply::Failure::Transfer)
        co_return fail(reply.errorText);
    if (reply.status == 0)
        co_return fail(QStringLiteral("the directory sent no HTTP status"));

    const QByteArray body = std::move(reply.body);
    qCDebug(lcSession) << "User directory received," << body.size() << "bytes";
    Result<Rows> rows = CsvParser::parseUtf8(body);
    if (!rows)
        co_return fail(rows.error());
    co_return rows;
}
