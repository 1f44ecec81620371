#include "GoogleSheetsService.h"

#include "CsvParser.h"
#include "Network.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <QCoroNetworkReply>

#include <memory>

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

GoogleSheetsService::GoogleSheetsService(Result<QUrl> directoryUrl, int timeoutMs)
    : m_directoryUrl(std::move(directoryUrl))
    , m_timeoutMs(timeoutMs) {}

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

    QNetworkRequest request(*m_directoryUrl);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> reply(
        Network::manager().get(request), [](QNetworkReply *r) { r->deleteLater(); });
    QNetworkReply *raw = reply.get();

    struct Transfer {
        QByteArray body;
        bool tooLarge = false;
        bool timedOut = false;
    };
    auto transfer = std::make_shared<Transfer>();
    // One deadline for the whole answer, body included: a server that trickles bytes must not keep
    // the login waiting past it.
    QTimer::singleShot(timeoutMs, raw, [raw, transfer] {
        if (!raw->isFinished()) {
            transfer->timedOut = true;
            raw->abort();
        }
    });
    // The body is taken as it arrives (after any decompression) and cut off once over the cap.
    auto refuse = [raw, transfer] {
        transfer->tooLarge = true;
        transfer->body.clear();
        raw->abort();
    };
    QObject::connect(raw, &QNetworkReply::metaDataChanged, raw, [raw, transfer, refuse] {
        const QVariant length = raw->header(QNetworkRequest::ContentLengthHeader);
        if (!transfer->tooLarge && length.isValid() && length.toLongLong() > maxBodyBytes)
            refuse();
    });
    QObject::connect(raw, &QNetworkReply::readyRead, raw, [raw, transfer, refuse] {
        if (transfer->tooLarge)
            return;
        transfer->body += raw->readAll();
        if (transfer->body.size() > maxBodyBytes)
            refuse();
    });

    co_await qCoro(raw).waitForFinished();

    if (transfer->timedOut)
        co_return fail(timeoutText(timeoutMs));
    if (transfer->tooLarge)
        co_return fail(tooLargeText());
    const QVariant status = raw->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && status.toInt() != 200)
        co_return fail(QStringLiteral("Failed to load data: ") + QString::number(status.toInt()));
    // Any transfer error, even after a 200, means the body may be cut short: a cut row must not count.
    if (raw->error() != QNetworkReply::NoError)
        co_return fail(raw->errorString());
    if (!status.isValid())
        co_return fail(QStringLiteral("the directory sent no HTTP status"));

    transfer->body += raw->readAll();
    if (transfer->body.size() > maxBodyBytes)
        co_return fail(tooLargeText());
    const QByteArray body = std::move(transfer->body);
    qCDebug(lcSession) << "User directory received," << body.size() << "bytes";
    Result<Rows> rows = CsvParser::parseUtf8(body);
    if (!rows)
        co_return fail(rows.error());
    co_return rows;
}
