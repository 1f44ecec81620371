#include "GoogleSheetsService.h"

#include "CsvParser.h"
#include "Timings.h"

#include <algorithm>
#include <iterator>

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

// The media type of a Content-Type header, without its parameters.
QString mediaType(const QByteArray &contentType) {
    return QString::fromLatin1(contentType.split(';').constFirst().trimmed().toLower());
}

// A page of a sign-in form or a captive portal rather than an export: no directory's header row
// starts like this.
bool startsLikeHtml(const QByteArray &body) {
    qsizetype at = body.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (at < body.size() && (body[at] == ' ' || body[at] == '\t' || body[at] == '\r' || body[at] == '\n'))
        ++at;
    const QByteArray head = body.mid(at, 16).toLower();
    static const char *const starts[] = {"<!doctype html", "<html", "<head", "<body", "<!--", "<?xml"};
    return std::any_of(std::begin(starts), std::end(starts),
                       [&](const char *start) { return head.startsWith(start); });
}

} // namespace

GoogleSheetsService::GoogleSheetsService(Result<QUrl> directoryUrl)
    : m_directoryUrl(std::move(directoryUrl))
    , m_timeoutMs(int(Timings::current().directoryTimeout.count())) {}

Network::Request GoogleSheetsService::publishedCsvRequest(const QUrl &url,
                                                          std::chrono::milliseconds deadline) {
    Network::Request request;
    request.request = QNetworkRequest(url);
    request.request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.deadline = deadline;
    request.maxBodyBytes = maxBodyBytes;
    request.maxRedirects = maxRedirects;
    return request;
}

QCoro::Task<Result<QString>> GoogleSheetsService::fetchText() {
    // Nothing of `this` is used after the first suspension: the owner may be gone by then.
    const int timeoutMs = m_timeoutMs;
    qCDebug(lcSession) << "Fetching the user directory";
    auto fail = [](const QString &text) {
        qCCritical(lcSession).noquote() << QStringLiteral("Error fetching data: ") + text;
        return Result<QString>::failure(text);
    };
    if (!m_directoryUrl)
        co_return fail(m_directoryUrl.error());

    Network::Reply reply =
        co_await Network::fetch(publishedCsvRequest(*m_directoryUrl, std::chrono::milliseconds(timeoutMs)));

    if (reply.failure == Network::Reply::Failure::TimedOut)
        co_return fail(timeoutText(timeoutMs));
    if (reply.failure == Network::Reply::Failure::TooLarge)
        co_return fail(tooLargeText());
    if (reply.failure == Network::Reply::Failure::Redirect)
        co_return fail(QStringLiteral("the directory link ") + reply.errorText);
    if (reply.status != 0 && reply.status != 200)
        co_return fail(QStringLiteral("Failed to load data: ") + QString::number(reply.status));
    // Any transfer error, even after a 200, means the body may be cut short: a cut row must not count.
    if (reply.failure == Network::Reply::Failure::Transfer)
        co_return fail(reply.errorText);
    if (reply.status == 0)
        co_return fail(QStringLiteral("the directory sent no HTTP status"));

    const QByteArray body = std::move(reply.body);
    qCDebug(lcSession) << "User directory received," << body.size() << "bytes";
    const QString type = mediaType(reply.headers.value("content-type"));
    if (type == QLatin1String("text/html") || type == QLatin1String("application/xhtml+xml") ||
        startsLikeHtml(body))
        co_return fail(QStringLiteral("the directory link returned a web page, not CSV (%1)")
                           .arg(type.isEmpty() ? QStringLiteral("no content type") : type));
    Result<QString> text = CsvParser::decodeUtf8(body);
    if (!text)
        co_return fail(text.error());
    co_return text;
}

QCoro::Task<Result<QList<QStringList>>> GoogleSheetsService::fetchSheetData() {
    const Result<QString> text = co_await fetchText();
    if (!text)
        co_return Result<Rows>::failure(text.error());
    Result<Rows> rows = CsvParser::parse(*text);
    if (!rows)
        qCCritical(lcSession).noquote() << QStringLiteral("Error fetching data: ") + rows.error();
    co_return rows;
}
