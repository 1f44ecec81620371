#include "SheetsConnection.h"

#include "Device.h"
#include "Logging.h"
#include "Network.h"
#include "ProcessState.h"
#include "Settings.h"
#include "SheetValues.h"

#include <QCoroSignal>
#include <QCoroTimer>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

using namespace SheetValues;

const QStringList SheetsConnection::scopes{QStringLiteral("https://www.googleapis.com/auth/spreadsheets"),
                                           QStringLiteral("https://www.googleapis.com/auth/drive")};

std::optional<Worksheet> Spreadsheet::find(const QString &title) const {
    for (const Worksheet &sheet : worksheets)
        if (sheet.title == title)
            return sheet;
    for (const Worksheet &sheet : worksheets)
        if (sheet.title.compare(title, Qt::CaseInsensitive) == 0)
            return sheet;
    return std::nullopt;
}

namespace {

struct HttpReply {
    int status = 0; // 0: no HTTP answer at all
    QByteArray body;
    QString networkError;
    QByteArray retryAfter; // the Retry-After header, when the service sent one
    bool noConnection = false; // no server reached at all (Network::Reply::noConnection)
};

QCoro::Task<HttpReply> transfer(QNetworkRequest request, QByteArray verb, QByteArray body,
                                std::chrono::milliseconds deadline) {
    // The bearer token and the signed assertion go to the configured host only: a redirect is an
    // answer like any other (and a failure), never followed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    const QString host = request.url().host();
    Network::Request call;
    call.request = std::move(request);
    call.verb = std::move(verb);
    call.body = std::move(body);
    call.deadline = deadline;
    const Network::Reply reply = co_await Network::fetch(std::move(call));
    HttpReply result;
    result.status = reply.failure == Network::Reply::Failure::TimedOut ? 0 : reply.status;
    result.body = reply.body;
    result.retryAfter = reply.headers.value(QByteArrayLiteral("retry-after"));
    result.noConnection = reply.noConnection();
    if (result.status == 0)
        result.networkError = reply.failure == Network::Reply::Failure::TimedOut
                                  ? QStringLiteral("no answer from %1 within %2 s")
                                        .arg(host)
                                        .arg(double(deadline.count()) / 1000.0)
                                  : reply.errorText;
    co_return result;
}

// The service's own words for a refusal: {"error":{"message":…}} from the API, or
// {"error":"…","error_description":"…"} from the token endpoint.
QString serviceMessage(const HttpReply &reply) {
    const QJsonDocument doc = QJsonDocument::fromJson(reply.body);
    const QJsonValue error = doc.object().value(QStringLiteral("error"));
    if (error.isObject()) {
        const QString message = error.toObject().value(QStringLiteral("message")).toString();
        if (!message.isEmpty())
            return message;
    } else if (error.isString()) {
        const QString description = doc.object().value(QStringLiteral("error_description")).toString();
        return description.isEmpty() ? error.toString()
                                     : error.toString() + QStringLiteral(": ") + description;
    }
    return QStringLiteral("the service answered with HTTP status %1").arg(reply.status);
}

// A refusal as a caller hears it. A write's carries the HTTP status as well, for the log line that
// says why a write did not happen; a read's reaches the screens as the service put it. The
// service's words come first: namesMissingWorksheet() reads their start.
QString refusal(const HttpReply &reply, bool write) {
    const QString message = serviceMessage(reply);
    if (!write || message.contains(QLatin1String("HTTP status")))
        return message;
    return QStringLiteral("%1 (HTTP %2)").arg(message).arg(reply.status);
}

bool retryableStatus(int status) {
    return status == 429 || status == 408 || status >= 500;
}

QJsonArray jsonRow(const QStringList &values) {
    QJsonArray row;
    for (const QString &value : values)
        row.append(enteredValue(value));
    return row;
}

// Google's limits: 10 million cells a spreadsheet (so at most that many rows) and 18,278 columns (ZZZ).
// A grid size the service reports is held to them, so that row and column sums stay far inside an int
// whatever it sends.
constexpr double maxGridRows = 10'000'000;
constexpr double maxGridColumns = 18'278;

int gridCount(const QJsonObject &grid, const QString &key, double limit) {
    const double reported = grid.value(key).toDouble();
    return reported > 0 ? int(std::min(reported, limit)) : 0;
}

Worksheet worksheetFrom(const QJsonObject &properties) {
    Worksheet sheet;
    sheet.sheetId = properties.value(QStringLiteral("sheetId")).toVariant().toLongLong();
    sheet.title = properties.value(QStringLiteral("title")).toString();
    const QJsonObject grid = properties.value(QStringLiteral("gridProperties")).toObject();
    sheet.rowCount = gridCount(grid, QStringLiteral("rowCount"), maxGridRows);
    sheet.columnCount = gridCount(grid, QStringLiteral("columnCount"), maxGridColumns);
    return sheet;
}

const QString malformed = QStringLiteral("the Sheets service sent a malformed answer");

// The rows of a ValueRange; no "values" at all means no rows. Anything but arrays of cells is refused
// rather than read as fewer rows.
Result<QList<QStringList>> rowsOf(const QJsonValue &valueRange) {
    using R = Result<QList<QStringList>>;
    if (!valueRange.isObject())
        return R::failure(malformed);
    const QJsonValue values = valueRange.toObject().value(QStringLiteral("values"));
    QList<QStringList> rows;
    if (values.isUndefined() || values.isNull())
        return rows;
    if (!values.isArray())
        return R::failure(malformed);
    const QJsonArray array = values.toArray();
    rows.reserve(array.size());
    for (const QJsonValue &row : array) {
        if (!row.isArray())
            return R::failure(malformed);
        rows.append(rowTexts(row));
    }
    return rows;
}

// The first row number of an A1 range such as Sheet1!A5:F5 or 'a b'!A5.
int firstRowOf(const QString &range) {
    static const QRegularExpression cell(QStringLiteral("!\\$?[A-Za-z]*\\$?([0-9]+)"));
    const int bang = range.lastIndexOf(QLatin1Char('!'));
    const QRegularExpressionMatch match = cell.match(range, bang < 0 ? 0 : bang);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace

Result<std::shared_ptr<SheetsConnection>> SheetsConnection::fromSettings(const Settings &settings) {
    using R = Result<std::shared_ptr<SheetsConnection>>;
    const Result<QString> id = settings.spreadsheetId();
    if (!id)
        return R::failure(id.error(), id.status());
    const Result<QJsonObject> credentials = settings.serviceAccount();
    if (!credentials)
        return R::failure(credentials.error(), credentials.status());
    const auto account = ServiceAccount::fromJson(*credentials);
    if (!account)
        return R::failure(account.error(), account.status());
    const Result<QUrl> api = settings.sheetsApiUrl();
    if (!api)
        return R::failure(api.error(), api.status());
    return create(*account, *api, *id);
}

namespace {
// The device's connections, one per spreadsheet, with the settings they were made from.
using SharedConnections = QHash<QString, std::pair<QString, std::shared_ptr<SheetsConnection>>>;
PerDevice<SharedConnections> sharedConnections;
const bool sharedRegistered =
    ProcessState::add("shared spreadsheet connections", [] { sharedConnections = SharedConnections{}; });
} // namespace

Result<std::shared_ptr<SheetsConnection>> SheetsConnection::shared(const Settings &settings) {
    const Result<QString> id = settings.spreadsheetId();
    if (!id)
        return fromSettings(settings); // its failure names what is missing
    return shared(settings, *id);
}

Result<std::shared_ptr<SheetsConnection>> SheetsConnection::shared(const Settings &settings,
                                                                   const QString &spreadsheetId) {
    using R = Result<std::shared_ptr<SheetsConnection>>;
    const Result<QJsonObject> credentials = settings.serviceAccount();
    const Result<QUrl> api = settings.sheetsApiUrl();
    if (!credentials || !api)
        return fromSettings(settings);
    const QString key = api->toString() + QChar(0x1f) +
                        QString::fromUtf8(QJsonDocument(*credentials).toJson(QJsonDocument::Compact));
    SharedConnections &known = sharedConnections;
    const auto found = known.constFind(spreadsheetId);
    if (found != known.cend() && found->first == key)
        return found->second;
    const auto account = ServiceAccount::fromJson(*credentials);
    if (!account)
        return R::failure(account.error());
    const std::shared_ptr<SheetsConnection> made = create(*account, *api, spreadsheetId);
    known.insert(spreadsheetId, {key, made});
    return made;
}

std::shared_ptr<SheetsConnection> SheetsConnection::create(std::shared_ptr<const ServiceAccount> account,
                                                           QUrl apiBase, QString spreadsheetId,
                                                           Timings options) {
    return std::shared_ptr<SheetsConnection>(
        new SheetsConnection(std::move(account), std::move(apiBase), std::move(spreadsheetId), options));
}

SheetsConnection::SheetsConnection(std::shared_ptr<const ServiceAccount> account, QUrl apiBase,
                                   QString spreadsheetId, Timings options)
    : m_account(std::move(account))
    , m_apiBase(std::move(apiBase))
    , m_spreadsheetId(std::move(spreadsheetId))
    , m_options(options) {}

// ---- token ----------------------------------------------------------------------------------

void SheetsConnection::dropAccessToken() {
    m_token.clear();
    m_tokenExpiresAt = 0;
}

QCoro::Task<Result<QString>> SheetsConnection::accessToken() {
    auto self = shared_from_this();
    if (m_tokenFetching) {
        const quint64 generation = m_tokenGeneration;
        const Device::Resumption resumption;
        while (m_tokenFetching)
            co_await qCoro(this, &SheetsConnection::tokenSettled);
        resumption.resume();
        // The request this caller waited for failed: share its answer rather than ask again.
        if (m_token.isEmpty() && m_tokenGeneration != generation)
            co_return Result<QString>::failure(m_tokenError);
    }
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (!m_token.isEmpty() && now < m_tokenExpiresAt - m_options.tokenRenewMargin.count())
        co_return QString(m_token); // a copy: QCoro moves from a co_returned lvalue of another type

    m_tokenFetching = true;
    const Result<QString> token = co_await fetchToken();
    m_tokenFetching = false;
    ++m_tokenGeneration;
    m_tokenError = token ? QString() : token.error();
    Q_EMIT tokenSettled();
    co_return token;
}

QCoro::Task<Result<QString>> SheetsConnection::fetchToken() {
    using R = Result<QString>;
    auto self = shared_from_this();
    for (int attempt = 0;; ++attempt) {
        // The JWT's times are the real clock's, whatever the app's clock says: the token
        // endpoint refuses assertions outside a few minutes of its own time. Backdated a little
        // for clock skew.
        const qint64 issuedAt = QDateTime::currentSecsSinceEpoch() - 30;
        const Result<QByteArray> assertion = m_account->assertion(issuedAt, scopes);
        if (!assertion)
            co_return R::failure(assertion.error(), assertion.status());
        QNetworkRequest request(m_account->tokenUri());
        request.setHeader(QNetworkRequest::ContentTypeHeader,
                          QByteArrayLiteral("application/x-www-form-urlencoded"));
        const QByteArray form =
            QByteArrayLiteral("grant_type=") +
            QUrl::toPercentEncoding(QStringLiteral("urn:ietf:params:oauth:grant-type:jwt-bearer")) +
            QByteArrayLiteral("&assertion=") + QUrl::toPercentEncoding(QString::fromLatin1(*assertion));
        const QByteArray post("POST");
        const HttpReply reply = co_await transfer(request, post, form, m_options.sheetsTimeout);
        const bool transient = reply.status == 0 || retryableStatus(reply.status);
        // Without any server to reach, the caller hears so at once and tries again on its own schedule.
        if (transient && !reply.noConnection && attempt < m_options.maxRetries) {
            co_await backoff(attempt);
            continue;
        }
        if (reply.status == 0)
            co_return R::failure((reply.noConnection ? noConnectionMark : QString()) +
                                 QStringLiteral("cannot get an access token: %1").arg(reply.networkError));
        if (reply.status != 200)
            co_return R::failure(
                QStringLiteral("the token request was refused: %1").arg(serviceMessage(reply)));
        QJsonParseError parseError;
        const QJsonObject answer = QJsonDocument::fromJson(reply.body, &parseError).object();
        const QString token = answer.value(QStringLiteral("access_token")).toString();
        if (parseError.error != QJsonParseError::NoError || token.isEmpty()) {
            if (attempt < m_options.maxRetries) {
                co_await backoff(attempt);
                continue;
            }
            co_return R::failure(QStringLiteral("the token endpoint sent a malformed answer"));
        }
        qint64 expiresIn = answer.value(QStringLiteral("expires_in")).toVariant().toLongLong();
        if (expiresIn <= 0)
            expiresIn = 3600;
        m_token = token;
        m_tokenExpiresAt = QDateTime::currentSecsSinceEpoch() + expiresIn;
        co_return token;
    }
}

// ---- requests -------------------------------------------------------------------------------

namespace {
// Up to the base wait (at most a second) at random, so that devices refused at the same moment do not
// all come back at the same moment.
std::chrono::milliseconds jitter(const Timings &timings) {
    const qint64 bound = std::min<qint64>(timings.backoffBase.count(), 1000);
    return std::chrono::milliseconds(bound > 0 ? QRandomGenerator::global()->bounded(bound + 1) : 0);
}
} // namespace

std::chrono::milliseconds SheetsConnection::backoffWait(const Timings &timings, int attempt) {
    // The cap holds for the growing part only: waits at the cap keep their jitter.
    const qint64 grown = std::min<qint64>(
        timings.backoffBase.count() * (qint64(1) << std::clamp(attempt, 0, 20)), timings.backoffMax.count());
    return std::chrono::milliseconds(grown) + jitter(timings);
}

std::optional<std::chrono::milliseconds> SheetsConnection::retryAfter(const QByteArray &value,
                                                                      const QDateTime &now) {
    const QByteArray text = value.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    bool number = false;
    const qint64 seconds = text.toLongLong(&number);
    if (number)
        return seconds >= 0
                   ? std::optional(std::chrono::milliseconds(std::min<qint64>(seconds, 86400) * 1000))
                   : std::nullopt;
    // An HTTP date names its zone "GMT", which Qt's RFC 2822 reading does not take.
    QString date = QString::fromLatin1(text);
    if (date.endsWith(QLatin1String(" GMT")))
        date = date.chopped(4) + QStringLiteral(" +0000");
    const QDateTime at = QDateTime::fromString(date, Qt::RFC2822Date);
    if (!at.isValid())
        return std::nullopt;
    return std::chrono::milliseconds(std::clamp<qint64>(now.msecsTo(at), 0, qint64(86400) * 1000));
}

QCoro::Task<> SheetsConnection::pause(std::chrono::milliseconds wait) {
    const Device::Resumption resumption;
    co_await QCoro::sleepFor(wait);
    resumption.resume();
}

QCoro::Task<> SheetsConnection::backoff(int attempt) {
    co_await pause(backoffWait(m_options, attempt));
}

QCoro::Task<Result<QJsonObject>> SheetsConnection::call(ApiCall apiCall) {
    const QByteArray verb = apiCall.verb;
    const QString path = apiCall.path;
    const Query query = apiCall.query;
    const std::optional<QJsonObject> body = apiCall.body;
    const Kind kind = apiCall.kind;
    const bool once = apiCall.patience == Patience::Once;
    using R = Result<QJsonObject>;
    auto self = shared_from_this();

    QString url = m_apiBase.toString(QUrl::FullyEncoded | QUrl::RemoveQuery | QUrl::RemoveFragment);
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    url += QStringLiteral("/v4/spreadsheets/") + percentEncoded(m_spreadsheetId) + path;
    if (!query.isEmpty()) {
        QStringList parts;
        for (const auto &[key, value] : query)
            parts.append(percentEncoded(key) + QLatin1Char('=') + percentEncoded(value));
        url += QLatin1Char('?') + parts.join(QLatin1Char('&'));
    }
    const QUrl target = QUrl::fromEncoded(url.toLatin1(), QUrl::StrictMode);
    const QByteArray payload = body ? QJsonDocument(*body).toJson(QJsonDocument::Compact) : QByteArray();

    // The last word of a refusal, in the log with the request and its status (a refused read inside
    // a write, a row looked up before its deletion, is then diagnosed too).
    const auto refused = [this, &verb, &path, kind](const HttpReply &reply) {
        qCInfo(lcSheets).noquote() << QStringLiteral("The Sheets service refused %1 %2 (HTTP %3): %4")
                                          .arg(QString::fromLatin1(verb), path.isEmpty() ? QStringLiteral("/") : path)
                                          .arg(reply.status)
                                          .arg(serviceMessage(reply));
        const QString said = refusal(reply, kind == Kind::Write);
        // The worksheets known are no longer the spreadsheet's: the next lookUp() reads them again.
        if (namesMissingWorksheet(said))
            m_spreadsheet.reset();
        return R::failure(said, reply.status);
    };
    bool renewedToken = false;
    std::chrono::milliseconds waitedForQuota{0};
    for (int attempt = 0;; ++attempt) {
        // The service asked this connection to wait (Retry-After): nothing is sent before then. A caller
        // that cannot wait that long hears so at once.
        if (!m_quietUntil.hasExpired()) {
            const std::chrono::milliseconds left(m_quietUntil.remainingTime());
            if (once || left > m_options.backoffMax) {
                ++m_pushbacks;
                co_return R::failure(
                    QStringLiteral("the Sheets service asked to wait %1 s before the next request")
                        .arg((left.count() + 999) / 1000),
                    429);
            }
            co_await pause(left + jitter(m_options));
            // A timer may end a little early.
            while (!m_quietUntil.hasExpired())
                co_await pause(std::chrono::milliseconds(m_quietUntil.remainingTime() + 1));
        }
        const Result<QString> token = co_await accessToken();
        if (!token)
            co_return R::failure(token.error(), token.status());
        QNetworkRequest request(target);
        request.setRawHeader(QByteArrayLiteral("Authorization"),
                             QByteArrayLiteral("Bearer ") + token->toUtf8());
        if (body)
            request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        const HttpReply reply = co_await transfer(request, verb, payload, m_options.sheetsTimeout);
        // A quota refusal is worth waiting for until a new quota minute has begun.
        const bool canRetry = !once && (attempt < m_options.maxRetries ||
                                        (reply.status == 429 && waitedForQuota <= m_options.quotaWindow));

        if (reply.status == 429)
            ++m_pushbacks;
        if (reply.status == 429 || reply.status == 503) {
            if (const auto wait = retryAfter(reply.retryAfter, QDateTime::currentDateTimeUtc()))
                if (m_quietUntil.remainingTimeAsDuration() < *wait)
                    m_quietUntil.setRemainingTime(*wait);
        }
        // Sent again after the wait the service asked for, if it is not too long for this caller.
        const bool quiet = !m_quietUntil.hasExpired();
        if (reply.status == 0) {
            // No server at all: the caller hears so at once (a screen shows what it has, the outbox
            // keeps its writes) rather than after the whole back-off.
            if (reply.noConnection)
                co_return R::failure(noConnectionMark + reply.networkError);
            // A write that got no answer may have been applied: sending it again could write twice.
            if (kind == Kind::Read && canRetry) {
                co_await backoff(attempt);
                continue;
            }
            co_return R::failure(reply.networkError);
        }
        if (reply.status == 401 && !renewedToken) {
            // Refused before anything was done: a token revoked or expired early.
            renewedToken = true;
            dropAccessToken();
            continue;
        }
        if (canRetry && (reply.status == 429 || (kind == Kind::Read && retryableStatus(reply.status)))) {
            if (quiet) {
                const std::chrono::milliseconds left(m_quietUntil.remainingTime());
                if (left > m_options.backoffMax)
                    co_return refused(reply);
                if (reply.status == 429)
                    waitedForQuota += left;
                continue;
            }
            const std::chrono::milliseconds wait = backoffWait(m_options, attempt);
            if (reply.status == 429)
                waitedForQuota += wait;
            co_await pause(wait);
            continue;
        }
        // Refused for lack of right: said once, plainly; asking again would change nothing.
        if (reply.status == 403 && kind == Kind::Write)
            co_return R::failure(QStringLiteral("this device's account may not change the spreadsheet "
                                                "(it is not shared with it as an editor): ") +
                                 serviceMessage(reply));
        if (reply.status != 200)
            co_return refused(reply);
        QJsonParseError parseError;
        const QJsonDocument doc = QJsonDocument::fromJson(reply.body, &parseError);
        if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
            if (kind == Kind::Read && canRetry) {
                co_await backoff(attempt);
                continue;
            }
            co_return R::failure(malformed);
        }
        co_return doc.object();
    }
}

void SheetsConnection::remember(const Worksheet &sheet) {
    m_grids.insert(sheet.sheetId, sheet);
}

Worksheet SheetsConnection::known(const Worksheet &sheet) const {
    Worksheet result = sheet;
    const auto it = m_grids.constFind(sheet.sheetId);
    if (it != m_grids.constEnd()) {
        result.rowCount = it->rowCount;
        result.columnCount = it->columnCount;
    }
    return result;
}

// ---- spreadsheet ----------------------------------------------------------------------------

const QString SheetsConnection::noConnectionMark = QStringLiteral("no connection: ");

bool SheetsConnection::meansNoConnection(const QString &error) {
    return error.contains(noConnectionMark);
}

bool SheetsConnection::namesMissingWorksheet(const QString &error) {
    // The service's words when a range names an unknown title, or a request an unknown sheet id.
    return error.startsWith(QLatin1String("Unable to parse range")) ||
           error.contains(QLatin1String("No grid with id"));
}

QCoro::Task<Result<Spreadsheet>> SheetsConnection::open(Patience patience) {
    auto self = shared_from_this();
    // Named, not a temporary inside the co_await: GCC 12 may destroy such a temporary twice.
    auto started = std::make_shared<bool>(false);
    const std::function<QCoro::Task<Result<Spreadsheet>>()> start = [self, patience, started] {
        *started = true;
        return self->openNow(patience);
    };
    Result<Spreadsheet> opened = co_await m_opening.run(start);
    // Joined a read of one attempt that the quota pushed back: this caller waits as it would have.
    if (!*started && patience == Patience::Retry && pushedBack(opened)) {
        const std::function<QCoro::Task<Result<Spreadsheet>>()> again = [self] {
            return self->openNow(Patience::Retry);
        };
        opened = co_await m_opening.run(again);
    }
    co_return opened;
}

QCoro::Task<Result<Spreadsheet>> SheetsConnection::lookUp(Patience patience) {
    auto self = shared_from_this();
    if (m_spreadsheet) {
        Spreadsheet spreadsheet = *m_spreadsheet;
        for (Worksheet &sheet : spreadsheet.worksheets)
            sheet = known(sheet);
        co_return spreadsheet;
    }
    co_return co_await open(patience);
}

QCoro::Task<Result<Spreadsheet>> SheetsConnection::openNow(Patience patience) {
    auto self = shared_from_this();
    const ApiCall apiCall{
        QByteArrayLiteral("GET"),
        QString(),
        {{QStringLiteral("fields"), QStringLiteral("spreadsheetId,properties.title,"
                                                   "sheets.properties(sheetId,title,index,gridProperties)")}},
        std::nullopt,
        Kind::Read,
        patience};
    const Result<QJsonObject> answer = co_await call(apiCall);
    if (!answer)
        co_return Result<Spreadsheet>::failure(answer.error(), answer.status());
    Spreadsheet spreadsheet;
    spreadsheet.id = m_spreadsheetId;
    spreadsheet.title =
        answer->value(QStringLiteral("properties")).toObject().value(QStringLiteral("title")).toString();
    const QJsonValue sheets = answer->value(QStringLiteral("sheets"));
    if (!sheets.isArray()) // every spreadsheet has at least one worksheet
        co_return Result<Spreadsheet>::failure(malformed);
    for (const QJsonValue &sheet : sheets.toArray()) {
        const Worksheet worksheet =
            worksheetFrom(sheet.toObject().value(QStringLiteral("properties")).toObject());
        if (worksheet.title.isEmpty())
            continue;
        m_grids[worksheet.sheetId] = worksheet;
        spreadsheet.worksheets.append(worksheet);
    }
    m_spreadsheet = spreadsheet;
    co_return spreadsheet;
}

QCoro::Task<Result<QList<Worksheet>>> SheetsConnection::addWorksheets(QStringList titles, Patience patience) {
    using R = Result<QList<Worksheet>>;
    auto self = shared_from_this();
    QJsonArray requests;
    for (const QString &title : titles) {
        const QJsonObject grid{{QStringLiteral("rowCount"), 1000}, {QStringLiteral("columnCount"), 26}};
        requests.append(QJsonObject{{QStringLiteral("addSheet"),
                                     QJsonObject{{QStringLiteral("properties"),
                                                  QJsonObject{{QStringLiteral("title"), title},
                                                              {QStringLiteral("gridProperties"), grid}}}}}});
    }
    const Result<QJsonObject> answer = co_await batchUpdate(requests, {}, patience);
    if (!answer) {
        // Most likely a title another device has just taken: what is known of the worksheets is old.
        if (!pushedBack(answer))
            m_spreadsheet.reset();
        co_return R::failure(answer.error(), answer.status());
    }
    QList<Worksheet> added;
    const QJsonArray replies = answer->value(QStringLiteral("replies")).toArray();
    for (int i = 0; i < titles.size(); ++i) {
        Worksheet sheet = worksheetFrom(replies.at(i)
                                            .toObject()
                                            .value(QStringLiteral("addSheet"))
                                            .toObject()
                                            .value(QStringLiteral("properties"))
                                            .toObject());
        if (sheet.title.isEmpty())
            co_return R::failure(
                QStringLiteral("the Sheets service did not describe the added worksheet \"%1\"")
                    .arg(titles.at(i)));
        remember(sheet);
        added.append(sheet);
    }
    if (m_spreadsheet)
        m_spreadsheet->worksheets.append(added);
    co_return added;
}

QCoro::Task<Result<Worksheet>> SheetsConnection::addWorksheet(QString title) {
    auto self = shared_from_this();
    const QStringList titles{title};
    const Result<QList<Worksheet>> added = co_await addWorksheets(titles);
    if (!added)
        co_return Result<Worksheet>::failure(added.error(), added.status());
    co_return added->first();
}

QCoro::Task<Result<QList<Worksheet>>>
SheetsConnection::findOrAddWorksheets(Spreadsheet spreadsheet, QStringList titles, QStringList *created,
                                      Patience patience) {
    using R = Result<QList<Worksheet>>;
    auto self = shared_from_this();
    for (int round = 0;; ++round) {
        QStringList missing;
        for (const QString &title : titles)
            if (!spreadsheet.find(title))
                missing.append(title);
        if (missing.isEmpty()) {
            QList<Worksheet> found;
            for (const QString &title : titles)
                found.append(*spreadsheet.find(title));
            co_return found;
        }
        const Result<QList<Worksheet>> added = co_await addWorksheets(missing, patience);
        if (added) {
            spreadsheet.worksheets.append(*added);
            if (created)
                created->append(missing);
            continue;
        }
        if (round >= 2 || pushedBack(added))
            co_return R::failure(added.error(), added.status());
        const Result<Spreadsheet> reread = co_await open(patience);
        if (!reread)
            co_return R::failure(reread.error(), reread.status());
        bool anyAppeared = false;
        for (const QString &title : missing)
            anyAppeared = anyAppeared || reread->find(title).has_value();
        if (!anyAppeared)
            co_return R::failure(added.error(), added.status());
        spreadsheet = *reread;
    }
}

// ---- values ---------------------------------------------------------------------------------

QCoro::Task<Result<QList<QList<QStringList>>>> SheetsConnection::readRanges(QStringList ranges,
                                                                             Patience patience) {
    using R = Result<QList<QList<QStringList>>>;
    auto self = shared_from_this();
    QList<QList<QStringList>> result;
    if (ranges.isEmpty())
        co_return result;
    Query query;
    for (const QString &range : ranges)
        query.append({QStringLiteral("ranges"), range});
    query.append({QStringLiteral("majorDimension"), QStringLiteral("ROWS")});
    query.append({QStringLiteral("valueRenderOption"), QStringLiteral("UNFORMATTED_VALUE")});
    const ApiCall apiCall{QByteArrayLiteral("GET"), QStringLiteral("/values:batchGet"), query, std::nullopt,
                          Kind::Read, patience};
    const Result<QJsonObject> answer = co_await call(apiCall);
    if (!answer)
        co_return R::failure(answer.error(), answer.status());
    const QJsonArray valueRanges = answer->value(QStringLiteral("valueRanges")).toArray();
    if (valueRanges.size() != ranges.size())
        co_return R::failure(QStringLiteral("the Sheets service sent %1 ranges for %2 asked")
                                 .arg(valueRanges.size())
                                 .arg(ranges.size()));
    for (const QJsonValue &range : valueRanges) {
        Result<QList<QStringList>> rows = rowsOf(range);
        if (!rows)
            co_return R::failure(rows.error(), rows.status());
        result.append(rows.value());
    }
    co_return result;
}

SheetsConnection::ApiCall SheetsConnection::valuesGet(const QString &range, Patience patience) {
    return ApiCall{QByteArrayLiteral("GET"),
                   QStringLiteral("/values/") + percentEncoded(range),
                   {{QStringLiteral("majorDimension"), QStringLiteral("ROWS")},
                    {QStringLiteral("valueRenderOption"), QStringLiteral("UNFORMATTED_VALUE")}},
                   std::nullopt,
                   Kind::Read,
                   patience};
}

QCoro::Task<Result<QList<QStringList>>> SheetsConnection::readAllRows(Worksheet sheet, Patience patience) {
    auto self = shared_from_this();
    const ApiCall apiCall = valuesGet(quotedTitle(sheet.title), patience);
    const Result<QJsonObject> answer = co_await call(apiCall);
    if (!answer)
        co_return Result<QList<QStringList>>::failure(answer.error(), answer.status());
    co_return rowsOf(*answer);
}

QCoro::Task<Result<QStringList>> SheetsConnection::readRow(Worksheet sheet, int row, Patience patience) {
    auto self = shared_from_this();
    const ApiCall apiCall = valuesGet(rowRange(sheet.title, row), patience);
    const Result<QJsonObject> answer = co_await call(apiCall);
    if (!answer)
        co_return Result<QStringList>::failure(answer.error(), answer.status());
    const Result<QList<QStringList>> rows = rowsOf(*answer);
    if (!rows)
        co_return Result<QStringList>::failure(rows.error(), rows.status());
    co_return rows->isEmpty() ? QStringList() : rows->first();
}

QCoro::Task<Result<bool>> SheetsConnection::growGrid(Worksheet sheet, int rows, int columns, Patience patience) {
    auto self = shared_from_this();
    const Worksheet current = known(sheet);
    QJsonArray requests;
    if (rows > current.rowCount)
        requests.append(QJsonObject{{QStringLiteral("appendDimension"),
                                     QJsonObject{{QStringLiteral("sheetId"), sheet.sheetId},
                                                 {QStringLiteral("dimension"), QStringLiteral("ROWS")},
                                                 {QStringLiteral("length"), rows - current.rowCount}}}});
    if (columns > current.columnCount)
        requests.append(
            QJsonObject{{QStringLiteral("appendDimension"),
                         QJsonObject{{QStringLiteral("sheetId"), sheet.sheetId},
                                     {QStringLiteral("dimension"), QStringLiteral("COLUMNS")},
                                     {QStringLiteral("length"), columns - current.columnCount}}}});
    if (requests.isEmpty())
        co_return true;
    const Result<QJsonObject> answer = co_await batchUpdate(requests, {}, patience);
    if (!answer)
        co_return Result<bool>::failure(answer.error(), answer.status());
    Worksheet grown = current;
    grown.rowCount = std::max(rows, current.rowCount);
    grown.columnCount = std::max(columns, current.columnCount);
    remember(grown);
    co_return true;
}

QCoro::Task<Result<QJsonObject>> SheetsConnection::batchUpdate(QJsonArray requests, QJsonObject options,
                                                                Patience patience) {
    auto self = shared_from_this();
    QJsonObject body = options;
    body.insert(QStringLiteral("requests"), requests);
    const ApiCall apiCall{QByteArrayLiteral("POST"), QStringLiteral(":batchUpdate"), {}, body, Kind::Write, patience};
    co_return co_await call(apiCall);
}

QCoro::Task<Result<bool>> SheetsConnection::writeValueRanges(QJsonArray data, Patience patience) {
    auto self = shared_from_this();
    // One range is a values.update; several go together as one values.batchUpdate.
    const QJsonObject single = data.size() == 1 ? data.first().toObject() : QJsonObject();
    const ApiCall apiCall =
        data.size() == 1
            ? ApiCall{QByteArrayLiteral("PUT"),
                      QStringLiteral("/values/") +
                          percentEncoded(single.value(QStringLiteral("range")).toString()),
                      {{QStringLiteral("valueInputOption"), QStringLiteral("USER_ENTERED")}},
                      single,
                      Kind::Write,
                      patience}
            : ApiCall{QByteArrayLiteral("POST"),
                      QStringLiteral("/values:batchUpdate"),
                      {},
                      QJsonObject{{QStringLiteral("valueInputOption"), QStringLiteral("USER_ENTERED")},
                                  {QStringLiteral("data"), data}},
                      Kind::Write,
                      patience};
    const Result<QJsonObject> answer = co_await call(apiCall);
    if (!answer)
        co_return Result<bool>::failure(answer.error(), answer.status());
    co_return true;
}

QCoro::Task<Result<bool>> SheetsConnection::writeRows(QList<RowWrite> rows, Patience patience) {
    auto self = shared_from_this();
    if (rows.isEmpty())
        co_return true;
    QJsonArray data;
    for (const RowWrite &write : rows) {
        const Result<bool> grown = co_await growGrid(write.sheet, write.row, int(write.values.size()), patience);
        if (!grown)
            co_return grown;
        data.append(QJsonObject{{QStringLiteral("range"), cellRange(write.sheet.title, 1, write.row)},
                                {QStringLiteral("majorDimension"), QStringLiteral("ROWS")},
                                {QStringLiteral("values"), QJsonArray{jsonRow(write.values)}}});
    }
    co_return co_await writeValueRanges(data, patience);
}

QCoro::Task<Result<bool>> SheetsConnection::writeRow(Worksheet sheet, int row, QStringList values,
                                                     Patience patience) {
    return writeRows({RowWrite{std::move(sheet), row, std::move(values)}}, patience);
}

QCoro::Task<Result<bool>> SheetsConnection::writeCells(Worksheet sheet, QList<CellWrite> cells, Patience patience) {
    auto self = shared_from_this();
    if (cells.isEmpty())
        co_return true;
    int rows = 0;
    int columns = 0;
    QJsonArray data;
    for (const CellWrite &cell : cells) {
        rows = std::max(rows, cell.row);
        columns = std::max(columns, cell.column);
        data.append(QJsonObject{{QStringLiteral("range"), cellRange(sheet.title, cell.column, cell.row)},
                                {QStringLiteral("majorDimension"), QStringLiteral("ROWS")},
                                {QStringLiteral("values"), QJsonArray{jsonRow({cell.value})}}});
    }
    const Result<bool> grown = co_await growGrid(sheet, rows, columns, patience);
    if (!grown)
        co_return grown;
    co_return co_await writeValueRanges(data, patience);
}

QCoro::Task<Result<bool>> SheetsConnection::writeCell(Worksheet sheet, int column, int row, QString value,
                                                      Patience patience) {
    return writeCells(std::move(sheet), {CellWrite{column, row, std::move(value)}}, patience);
}

QCoro::Task<Result<int>> SheetsConnection::appendRowsAfter(Worksheet sheet, int rowsRead,
                                                           QList<QStringList> rows, Patience patience) {
    using R = Result<int>;
    auto self = shared_from_this();
    QJsonArray values;
    for (const QStringList &row : rows)
        values.append(jsonRow(row));
    // Anchored just below what was read: the service looks for the table from there, so a row that
    // another device appended meanwhile pushes this one further down instead of being overwritten,
    // and a blank row higher up is never mistaken for the end of the table.
    const QString range = cellRange(sheet.title, 1, rowsRead + 1);
    const ApiCall apiCall{QByteArrayLiteral("POST"),
                          QStringLiteral("/values/") + percentEncoded(range) + QStringLiteral(":append"),
                          {{QStringLiteral("valueInputOption"), QStringLiteral("USER_ENTERED")},
                           {QStringLiteral("insertDataOption"), QStringLiteral("INSERT_ROWS")}},
                          QJsonObject{{QStringLiteral("majorDimension"), QStringLiteral("ROWS")},
                                      {QStringLiteral("values"), values}},
                          Kind::Write,
                          patience};
    const Result<QJsonObject> answer = co_await call(apiCall);
    if (!answer)
        co_return R::failure(answer.error(), answer.status());
    const QString updated =
        answer->value(QStringLiteral("updates")).toObject().value(QStringLiteral("updatedRange")).toString();
    Worksheet grown = known(sheet);
    grown.rowCount += int(rows.size());
    remember(grown);
    const int first = firstRowOf(updated);
    co_return first > 0 ? first : rowsRead + 1;
}

QCoro::Task<Result<int>> SheetsConnection::appendRow(Worksheet sheet, QStringList values) {
    auto self = shared_from_this();
    const Result<QList<QStringList>> rows = co_await readAllRows(sheet);
    if (!rows)
        co_return Result<int>::failure(rows.error(), rows.status());
    const QList<QStringList> appended{values};
    co_return co_await appendRowsAfter(sheet, int(rows->size()), appended);
}

QCoro::Task<Result<bool>> SheetsConnection::appendRowMaps(Worksheet sheet, QList<QVariantMap> maps) {
    auto self = shared_from_this();
    const Result<QList<QStringList>> rows = co_await readAllRows(sheet);
    if (!rows)
        co_return Result<bool>::failure(rows.error(), rows.status());
    if (rows->isEmpty())
        co_return false;
    const QStringList header = rows->first();
    QList<QStringList> placed;
    for (const QVariantMap &map : maps) {
        QStringList row;
        for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
            const qsizetype column = header.indexOf(it.key());
            if (column < 0)
                continue;
            while (row.size() <= column)
                row.append(QString());
            row[column] = it.value().toString();
        }
        if (!row.isEmpty())
            placed.append(row);
    }
    if (placed.isEmpty())
        co_return true;
    const Result<int> appended = co_await appendRowsAfter(sheet, int(rows->size()), placed);
    if (!appended)
        co_return Result<bool>::failure(appended.error(), appended.status());
    co_return true;
}

QCoro::Task<Result<bool>> SheetsConnection::appendRowMap(Worksheet sheet, QVariantMap map) {
    return appendRowMaps(std::move(sheet), {std::move(map)});
}

QCoro::Task<Result<bool>> SheetsConnection::deleteRow(Worksheet sheet, int row, Patience patience) {
    auto self = shared_from_this();
    const QJsonObject range{{QStringLiteral("sheetId"), sheet.sheetId},
                            {QStringLiteral("dimension"), QStringLiteral("ROWS")},
                            {QStringLiteral("startIndex"), row - 1},
                            {QStringLiteral("endIndex"), row}};
    const QJsonArray requests{
        QJsonObject{{QStringLiteral("deleteDimension"), QJsonObject{{QStringLiteral("range"), range}}}}};
    const Result<QJsonObject> answer = co_await batchUpdate(requests, {}, patience);
    if (!answer)
        co_return Result<bool>::failure(answer.error(), answer.status());
    auto it = m_grids.find(sheet.sheetId);
    if (it != m_grids.end())
        it->rowCount = std::max(0, it->rowCount - 1);
    co_return true;
}

// ---- checked deletion ---------------------------------------------------------------------------

namespace {
// Cells without the trailing empty ones, as values.get gives them.
QJsonArray trimmed(QJsonArray cells) {
    while (!cells.isEmpty() && (cells.last().isNull() || cells.last().toString(QStringLiteral("x")).isEmpty()))
        cells.removeLast();
    return cells;
}

QList<QStringList> textsOf(const QList<QJsonArray> &rows) {
    QList<QStringList> texts;
    texts.reserve(rows.size());
    for (const QJsonArray &row : rows)
        texts.append(rowTexts(row));
    return texts;
}

// A cell of GridData as values.get would give it under UNFORMATTED_VALUE.
QJsonValue effectiveValue(const QJsonObject &cellData) {
    const QJsonObject value = cellData.value(QStringLiteral("effectiveValue")).toObject();
    if (value.contains(QStringLiteral("numberValue")))
        return value.value(QStringLiteral("numberValue"));
    if (value.contains(QStringLiteral("boolValue")))
        return value.value(QStringLiteral("boolValue"));
    if (value.contains(QStringLiteral("stringValue")))
        return value.value(QStringLiteral("stringValue"));
    if (value.contains(QStringLiteral("errorValue")))
        return cellData.value(QStringLiteral("formattedValue")).toString();
    return QString();
}

// The cell to type back: the value as it was read, as the service's own types (a text that looks
// like a number stays text).
QJsonObject enteredCell(const QJsonValue &value) {
    QJsonObject entered;
    if (value.isDouble())
        entered.insert(QStringLiteral("numberValue"), value);
    else if (value.isBool())
        entered.insert(QStringLiteral("boolValue"), value);
    else if (value.isString() && !value.toString().isEmpty())
        entered.insert(QStringLiteral("stringValue"), value);
    else
        return {};
    return QJsonObject{{QStringLiteral("userEnteredValue"), entered}};
}
} // namespace

void logRowDeletion(const QString &title, const RowDeletion &deletion) {
    for (const QStringList &row : deletion.restored)
        qCInfo(lcSheets).noquote() << QStringLiteral("A deletion in \"%1\" took another row (%2): put back")
                                          .arg(title, Logging::escaped(row.join(QStringLiteral(" | "))));
    if (deletion.outcome == RowDeletion::Outcome::Deleted)
        qCDebug(lcSheets).noquote() << QStringLiteral("Deleted from \"%1\": %2")
                                           .arg(title, Logging::escaped(deletion.removed.join(QStringLiteral(" | "))));
    else
        qCDebug(lcSheets).noquote() << QStringLiteral("Nothing to delete in \"%1\": the record is gone").arg(title);
}

QCoro::Task<Result<QList<QJsonArray>>> SheetsConnection::readAllCells(Worksheet sheet, Patience patience) {
    using R = Result<QList<QJsonArray>>;
    auto self = shared_from_this();
    const ApiCall apiCall = valuesGet(quotedTitle(sheet.title), patience);
    const Result<QJsonObject> answer = co_await call(apiCall);
    if (!answer)
        co_return R::failure(answer.error(), answer.status());
    const QJsonValue values = answer->value(QStringLiteral("values"));
    QList<QJsonArray> rows;
    if (values.isUndefined() || values.isNull())
        co_return rows;
    if (!values.isArray())
        co_return R::failure(malformed);
    for (const QJsonValue &row : values.toArray()) {
        if (!row.isArray())
            co_return R::failure(malformed);
        rows.append(trimmed(row.toArray()));
    }
    co_return rows;
}

QCoro::Task<Result<QList<QJsonArray>>> SheetsConnection::deleteRowReading(Worksheet sheet, int row,
                                                                           Patience patience) {
    using R = Result<QList<QJsonArray>>;
    auto self = shared_from_this();
    const QJsonObject range{{QStringLiteral("sheetId"), sheet.sheetId},
                            {QStringLiteral("dimension"), QStringLiteral("ROWS")},
                            {QStringLiteral("startIndex"), row - 1},
                            {QStringLiteral("endIndex"), row}};
    const QJsonArray requests{
        QJsonObject{{QStringLiteral("deleteDimension"), QJsonObject{{QStringLiteral("range"), range}}}}};
    const QJsonObject options{{QStringLiteral("includeSpreadsheetInResponse"), true},
                              {QStringLiteral("responseRanges"), QJsonArray{quotedTitle(sheet.title)}},
                              {QStringLiteral("responseIncludeGridData"), true}};
    const Result<QJsonObject> answer = co_await batchUpdate(requests, options, patience);
    if (!answer)
        co_return R::failure(answer.error(), answer.status());
    auto it = m_grids.find(sheet.sheetId);
    if (it != m_grids.end())
        it->rowCount = std::max(0, it->rowCount - 1);
    const QJsonArray sheets =
        answer->value(QStringLiteral("updatedSpreadsheet")).toObject().value(QStringLiteral("sheets")).toArray();
    for (const QJsonValue &entry : sheets) {
        const QJsonObject object = entry.toObject();
        if (object.value(QStringLiteral("properties")).toObject().value(QStringLiteral("sheetId")).toInteger(-1) !=
            sheet.sheetId)
            continue;
        const QJsonArray data = object.value(QStringLiteral("data")).toArray();
        QList<QJsonArray> rows;
        for (const QJsonValue &rowData :
             data.isEmpty() ? QJsonArray() : data.first().toObject().value(QStringLiteral("rowData")).toArray()) {
            QJsonArray cells;
            for (const QJsonValue &cell : rowData.toObject().value(QStringLiteral("values")).toArray())
                cells.append(effectiveValue(cell.toObject()));
            rows.append(trimmed(cells));
        }
        while (!rows.isEmpty() && rows.last().isEmpty())
            rows.removeLast();
        co_return rows;
    }
    co_return R::failure(malformed);
}

QCoro::Task<Result<bool>> SheetsConnection::insertRowCells(Worksheet sheet, int row, QJsonArray cells) {
    auto self = shared_from_this();
    QJsonArray values;
    for (const QJsonValue &cell : cells)
        values.append(enteredCell(cell));
    const QJsonObject range{{QStringLiteral("sheetId"), sheet.sheetId},
                            {QStringLiteral("dimension"), QStringLiteral("ROWS")},
                            {QStringLiteral("startIndex"), row - 1},
                            {QStringLiteral("endIndex"), row}};
    const QJsonObject start{{QStringLiteral("sheetId"), sheet.sheetId},
                            {QStringLiteral("rowIndex"), row - 1},
                            {QStringLiteral("columnIndex"), 0}};
    // One request: the row never stands empty for another writer to take.
    const QJsonArray requests{
        QJsonObject{{QStringLiteral("insertDimension"),
                     QJsonObject{{QStringLiteral("range"), range}, {QStringLiteral("inheritFromBefore"), row > 1}}}},
        QJsonObject{{QStringLiteral("updateCells"),
                     QJsonObject{{QStringLiteral("start"), start},
                                 {QStringLiteral("rows"), QJsonArray{QJsonObject{{QStringLiteral("values"), values}}}},
                                 {QStringLiteral("fields"), QStringLiteral("userEnteredValue")}}}}};
    const Result<QJsonObject> answer = co_await batchUpdate(requests);
    if (!answer)
        co_return Result<bool>::failure(answer.error());
    auto it = m_grids.find(sheet.sheetId);
    if (it != m_grids.end())
        it->rowCount += 1;
    co_return true;
}

QCoro::Task<Result<RowDeletion>> SheetsConnection::deleteRecordRow(Worksheet sheet, RowLocator locate,
                                                                   int attempts, Patience patience) {
    using R = Result<RowDeletion>;
    auto self = shared_from_this();
    RowDeletion report;
    QJsonArray record; // the record's cells as first found
    for (int attempt = 0; attempt < std::max(1, attempts); ++attempt) {
        const Result<QList<QJsonArray>> before = co_await readAllCells(sheet, patience);
        if (!before)
            co_return R::failure(before.error(), before.status());
        const int row = locate(textsOf(*before));
        if (row < 2 || row > before->size()) {
            // Not found: untouched when it never was; deleted meanwhile (by us before a restore, or by
            // another writer) otherwise, which is what was asked.
            report.outcome = report.attempts > 0 ? RowDeletion::Outcome::Deleted : RowDeletion::Outcome::Gone;
            co_return report;
        }
        const QJsonArray wanted = before->at(row - 1);
        if (record.isEmpty())
            record = wanted;
        ++report.attempts;
        const Result<QList<QJsonArray>> after = co_await deleteRowReading(sheet, row, patience);
        if (!after)
            co_return R::failure(after.error(), after.status());
        // Line the rows left up with those read: other writers only delete rows and append at the
        // end, so the rows left are those read, in order, minus the deleted ones, plus new ones below.
        QList<int> missing;   // indices into `before`
        QList<int> survivors; // rows left above each missing one
        qsizetype next = 0;
        for (qsizetype i = 0; i < before->size(); ++i) {
            if (next < after->size() && after->at(next) == before->at(i)) {
                ++next;
                continue;
            }
            missing.append(int(i));
            survivors.append(int(next));
        }
        // What our deletion took stood at `row` just before it: a missing row with row - 1 rows left
        // above. Another writer's deletion next to it can leave two candidates; a row that is not the
        // record is then taken to be ours, so that nothing is lost.
        int mistaken = -1;
        bool tookRecord = false;
        for (qsizetype m = 0; m < missing.size(); ++m) {
            if (survivors.at(m) != row - 1)
                continue;
            if (before->at(missing.at(m)) == wanted)
                tookRecord = true;
            else
                mistaken = missing.at(m);
        }
        if (mistaken < 0 && (tookRecord || locate(textsOf(*after)) == 0)) {
            report.outcome = RowDeletion::Outcome::Deleted;
            report.removed = rowTexts(wanted);
            co_return report;
        }
        if (mistaken < 0)
            continue; // the record is still there and what went cannot be told: read and try again
        const QJsonArray wrong = before->at(mistaken);
        const Result<bool> restored = co_await insertRowCells(sheet, row, wrong);
        if (!restored)
            co_return R::failure(QStringLiteral("A row was deleted by mistake and could not be put back: ") +
                                 restored.error());
        report.restored.append(rowTexts(wrong));
    }
    co_return R::failure(QStringLiteral("The row could not be deleted: the worksheet kept changing."));
}

QCoro::Task<Result<bool>> SheetsConnection::mayChange(Worksheet sheet) {
    auto self = shared_from_this();
    const QJsonObject properties{{QStringLiteral("sheetId"), sheet.sheetId}, {QStringLiteral("title"), sheet.title}};
    const QJsonArray requests{QJsonObject{
        {QStringLiteral("updateSheetProperties"),
         QJsonObject{{QStringLiteral("properties"), properties}, {QStringLiteral("fields"), QStringLiteral("title")}}}}};
    const Result<QJsonObject> answer = co_await batchUpdate(requests);
    if (answer)
        co_return true;
    if (answer.error().startsWith(QLatin1String("this device's account may not change the spreadsheet")))
        co_return false;
    co_return Result<bool>::failure(answer.error());
}
