#include "Server.h"

#include <httplib.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QUrl>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace emu {

namespace {

QString q(const std::string &s) {
    return QString::fromStdString(s);
}
std::string s(const QString &v) {
    return v.toStdString();
}
QString str(const char *v) {
    return QString::fromLatin1(v);
}

const QString kScopePrefix = str("https://www.googleapis.com/auth/");
const QString kGoogleTokenUri = str("https://oauth2.googleapis.com/token");

const char *statusName(int code) {
    switch (code) {
    case 400:
        return "INVALID_ARGUMENT";
    case 401:
        return "UNAUTHENTICATED";
    case 403:
        return "PERMISSION_DENIED";
    case 404:
        return "NOT_FOUND";
    case 409:
        return "ABORTED";
    case 429:
        return "RESOURCE_EXHAUSTED";
    case 500:
        return "INTERNAL";
    case 501:
        return "NOT_IMPLEMENTED";
    case 503:
        return "UNAVAILABLE";
    case 504:
        return "DEADLINE_EXCEEDED";
    default:
        return "UNKNOWN";
    }
}

const char *statusMessage(int code) {
    switch (code) {
    case 401:
        return "Request had invalid authentication credentials. Expected OAuth 2 access token, login cookie "
               "or other "
               "valid authentication credential. See "
               "https://developers.google.com/identity/sign-in/web/devconsole-project.";
    case 403:
        return "The caller does not have permission";
    case 404:
        return "Requested entity was not found.";
    case 429:
        return "Quota exceeded for quota metric 'Read requests' and limit 'Read requests per minute per "
               "user' of service "
               "'sheets.googleapis.com' for consumer 'project_number:000000000000'.";
    case 500:
        return "Internal error encountered.";
    case 503:
        return "The service is currently unavailable.";
    case 504:
        return "The request timed out. Please try again.";
    default:
        return "Request failed.";
    }
}

std::map<QString, QString> parseForm(const std::string &body) {
    std::map<QString, QString> out;
    for (const QByteArray &pair : QByteArray::fromStdString(body).split('&')) {
        if (pair.isEmpty())
            continue;
        const qsizetype eq = pair.indexOf('=');
        QByteArray k = eq < 0 ? pair : pair.left(eq), v = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        k.replace('+', ' ');
        v.replace('+', ' ');
        out[QString::fromUtf8(QByteArray::fromPercentEncoding(k))] =
            QString::fromUtf8(QByteArray::fromPercentEncoding(v));
    }
    return out;
}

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

ApiError apiError(int code, const QString &message, const QJsonArray &details = {}) {
    return ApiError{code, QString::fromLatin1(statusName(code)), message, details};
}

QJsonObject errorInfo(const char *reason, const QJsonObject &metadata = {}) {
    QJsonObject meta = metadata;
    if (!meta.contains(QLatin1String("service")))
        meta.insert(str("service"), str("sheets.googleapis.com"));
    return QJsonObject{{str("@type"), str("type.googleapis.com/google.rpc.ErrorInfo")},
                       {str("reason"), QString::fromLatin1(reason)},
                       {str("domain"), str("googleapis.com")},
                       {str("metadata"), meta}};
}

} // namespace

struct Server::Call {
    const httplib::Request &req;
    QString method;
    QString path;
    QMultiMap<QString, QString> params;
    QStringList ranges; // repeated "ranges" parameters in request order
    QString endpoint;
    QString spreadsheetId;
    QString range;
    bool pretty = true;
};

Server::Server(Config config)
    : m_config(std::move(config))
    , m_http(std::make_unique<httplib::Server>()) {}

Server::~Server() = default;

qint64 Server::now() const {
    return QDateTime::currentSecsSinceEpoch() + m_clockOffset;
}

const Account *Server::account(const QString &email) const {
    for (const Account &a : m_config.accounts)
        if (a.email == email)
            return &a;
    return nullptr;
}

void Server::prepare() {
    auto readJson = [](const QString &path) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error(s(QStringLiteral("cannot read %1: %2").arg(path, f.errorString())));
        QJsonParseError pe;
        const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &pe);
        if (!doc.isObject())
            throw std::runtime_error(
                s(QStringLiteral("%1 is not a JSON object (%2)").arg(path, pe.errorString())));
        return doc.object();
    };
    const bool haveState = !m_config.statePath.isEmpty() && QFileInfo::exists(m_config.statePath);
    if (haveState && !m_config.reset) {
        // A state that cannot be read is left untouched for the user to inspect.
        const QJsonObject doc = readJson(m_config.statePath);
        try {
            m_store.load(doc);
        } catch (const std::runtime_error &e) {
            throw std::runtime_error(s(m_config.statePath) + ": " + e.what());
        }
        for (const QJsonValue &t : doc.value(QLatin1String("tokens")).toArray()) {
            const QJsonObject o = t.toObject();
            TokenInfo info{o.value(QLatin1String("email")).toString(),
                           {},
                           qint64(o.value(QLatin1String("expires")).toDouble())};
            for (const QJsonValue &sc : o.value(QLatin1String("scopes")).toArray())
                info.scopes.append(sc.toString());
            m_tokens[o.value(QLatin1String("sha256")).toString().toLatin1()] = info;
        }
    } else if (!m_config.seedPath.isEmpty()) {
        const QJsonObject seed = readJson(m_config.seedPath);
        try {
            m_store.load(seed);
        } catch (const std::runtime_error &e) {
            throw std::runtime_error(s(m_config.seedPath) + ": " + e.what());
        }
    }
    for (const QString &id : m_config.spreadsheetIds)
        if (!m_store.find(id))
            m_store.createEmpty(id);
    QString err;
    if (!persist(&err))
        throw std::runtime_error(s(err));
}

int Server::bind() {
    m_http->new_task_queue = [] { return new httplib::ThreadPool(64); };
    m_http->set_keep_alive_max_count(100000);
    m_http->set_keep_alive_timeout(5);
    m_http->set_tcp_nodelay(true); // headers and body go out in separate writes: no Nagle delay between them
    m_http->set_payload_max_length(64 * 1024 * 1024);
    auto h = [this](const httplib::Request &req, httplib::Response &res) { handle(req, res); };
    m_http->Get(".*", h);
    m_http->Post(".*", h);
    m_http->Put(".*", h);
    m_http->Patch(".*", h);
    m_http->Delete(".*", h);
    // The library listens with a backlog of 5; dozens of clients connecting at once (the concurrency
    // tests, a test run on a busy machine) overflow it and lose connections. Keep the socket so the
    // backlog can be raised once it listens.
    auto listening = std::make_shared<socket_t>(INVALID_SOCKET);
    m_http->set_socket_options([listening](socket_t sock) {
        httplib::default_socket_options(sock);
        *listening = sock;
    });
    bool bound = false;
    if (m_config.port == 0) {
        m_config.port = m_http->bind_to_any_port("127.0.0.1");
        bound = m_config.port > 0;
    } else {
        bound = m_http->bind_to_port("127.0.0.1", m_config.port);
    }
    if (!bound)
        return -1;
    if (*listening != INVALID_SOCKET)
        ::listen(*listening, SOMAXCONN);
    return m_config.port;
}

void Server::run() {
    m_http->listen_after_bind();
}

void Server::stop() {
    m_http->stop();
}

bool Server::persist(QString *error) {
    if (m_config.statePath.isEmpty())
        return true;
    QJsonObject doc = m_store.save();
    QJsonArray tokens;
    const qint64 t = now();
    for (auto it = m_tokens.begin(); it != m_tokens.end();) {
        if (it->second.expires < t) {
            it = m_tokens.erase(it);
            continue;
        }
        tokens.append(QJsonObject{{str("sha256"), QString::fromLatin1(it->first)},
                                  {str("email"), it->second.email},
                                  {str("scopes"), QJsonArray::fromStringList(it->second.scopes)},
                                  {str("expires"), double(it->second.expires)}});
        ++it;
    }
    doc.insert(str("tokens"), tokens);
    const QByteArray data = QJsonDocument(doc).toJson(QJsonDocument::Compact);
    // Temp file, fsync, rename, fsync of the folder: a crash leaves either the old or the new state.
    const QByteArray path = QFile::encodeName(m_config.statePath);
    const QByteArray tmp = path + ".tmp";
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool ok = fd >= 0 && writeAll(fd, data) && ::fsync(fd) == 0;
    if (fd >= 0)
        ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(tmp.constData(), path.constData()) == 0;
    if (ok) {
        const QByteArray dir = QFile::encodeName(QFileInfo(m_config.statePath).absolutePath());
        const int dfd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd >= 0) {
            ::fsync(dfd);
            ::close(dfd);
        }
    } else {
        *error = QStringLiteral("cannot write the state file %1: %2")
                     .arg(m_config.statePath, QString::fromLocal8Bit(strerror(errno)));
        ::unlink(tmp.constData());
    }
    return ok;
}

Server::Reply Server::json(int status, const QJsonObject &o, bool pretty) {
    Reply r;
    r.status = status;
    r.body = QJsonDocument(o).toJson(pretty ? QJsonDocument::Indented : QJsonDocument::Compact);
    return r;
}

Server::Reply Server::error(const ApiError &e, bool pretty) {
    Reply r = json(e.code, e.toJson(), pretty);
    if (e.code == 401)
        r.headers.emplace("WWW-Authenticate",
                          "Bearer realm=\"https://accounts.google.com/\", error=\"invalid_token\"");
    return r;
}

Server::Reply Server::oauthError(const QString &err, const QString &description, int status) {
    return json(status, QJsonObject{{str("error"), err}, {str("error_description"), description}});
}

QString Server::hostOf(const httplib::Request &req) const {
    const std::string host = req.get_header_value("Host");
    return host.empty() ? QStringLiteral("127.0.0.1:%1").arg(m_config.port) : q(host);
}

QString Server::publishUrl(const Spreadsheet &ss, const Sheet &sheet) const {
    return QStringLiteral("http://127.0.0.1:%1/spreadsheets/d/e/%2/pub?gid=%3&single=true&output=csv")
        .arg(m_config.port)
        .arg(ss.publishId)
        .arg(sheet.sheetId);
}

void Server::handle(const httplib::Request &req, httplib::Response &res) {
    const auto started = std::chrono::steady_clock::now();
    Reply reply;
    const QString path = q(req.path);
    if (path.startsWith(QLatin1String("/__emulator/"))) {
        std::lock_guard lock(m_mutex);
        reply = control(req);
    } else {
        Call call{req, q(req.method), path, {}, {}, {}, {}, {}, true};
        for (const auto &[k, v] : req.params) {
            call.params.insert(q(k), q(v));
            if (k == "ranges")
                call.ranges.append(q(v));
        }
        call.pretty = call.params.value(str("prettyPrint")) != QLatin1String("false");
        // Classify for the counters and the fault filters.
        if (path == QLatin1String("/token")) {
            call.endpoint = str("token");
        } else if (path.startsWith(QLatin1String("/v4/spreadsheets/"))) {
            const QString rest = path.mid(17);
            const qsizetype slash = rest.indexOf(QLatin1Char('/'));
            QString id = slash < 0 ? rest : rest.left(slash);
            const QString tail = slash < 0 ? QString() : rest.mid(slash + 1);
            if (slash < 0) {
                if (id.endsWith(QLatin1String(":batchUpdate"))) {
                    id.chop(12);
                    call.endpoint = str("spreadsheets.batchUpdate");
                } else {
                    call.endpoint = str("spreadsheets.get");
                }
            } else if (tail == QLatin1String("values:batchGet")) {
                call.endpoint = str("values.batchGet");
            } else if (tail == QLatin1String("values:batchUpdate")) {
                call.endpoint = str("values.batchUpdate");
            } else if (tail == QLatin1String("values:batchClear")) {
                call.endpoint = str("values.batchClear");
            } else if (tail.startsWith(QLatin1String("values/"))) {
                call.range = tail.mid(7);
                const qsizetype colon = call.range.lastIndexOf(QLatin1Char(':'));
                const QString verb = colon < 0 ? QString() : call.range.mid(colon + 1);
                if (verb == QLatin1String("append") || verb == QLatin1String("clear")) {
                    call.endpoint = QStringLiteral("values.") + verb;
                    call.range.truncate(colon);
                } else {
                    call.endpoint =
                        call.method == QLatin1String("PUT") ? str("values.update") : str("values.get");
                }
            } else {
                call.endpoint = str("unknown");
            }
            call.spreadsheetId = id;
        } else if (path.startsWith(QLatin1String("/spreadsheets/d/"))) {
            call.endpoint =
                path.endsWith(QLatin1String("/export")) ? str("csv.export") : str("csv.published");
        } else if (path.startsWith(QLatin1String("/sheets-content/"))) {
            call.endpoint = str("csv.content");
        } else {
            call.endpoint = str("unknown");
        }

        int latency = 0;
        {
            std::lock_guard lock(m_mutex);
            const auto it = m_latencyByEndpoint.find(call.endpoint);
            latency = it != m_latencyByEndpoint.end() ? it->second : m_latencyMs;
        }
        if (latency > 0) // outside the lock: a slow request must not hold up the others
            std::this_thread::sleep_for(std::chrono::milliseconds(latency));

        std::lock_guard lock(m_mutex);
        ++m_total;
        ++m_byEndpoint[call.endpoint];
        bool injected = false;
        for (qsizetype i = 0; i < m_faults.size(); ++i) {
            Fault &f = m_faults[i];
            if (!f.endpoint.isEmpty() && f.endpoint != call.endpoint)
                continue;
            if (f.rawBody) {
                reply.status = f.status;
                reply.body = f.body;
            } else if (call.endpoint == QLatin1String("token")) {
                reply = oauthError(f.status >= 500 ? str("internal_failure") : str("invalid_grant"),
                                   QString::fromLatin1(statusMessage(f.status)), f.status);
            } else {
                QJsonArray details;
                if (f.status == 429)
                    details.append(errorInfo("RATE_LIMIT_EXCEEDED"));
                reply = error(apiError(f.status, QString::fromLatin1(statusMessage(f.status)), details),
                              call.pretty);
            }
            if (--f.remaining <= 0)
                m_faults.removeAt(i);
            injected = true;
            break;
        }
        if (!injected) {
            try {
                reply = dispatch(call);
            } catch (const ApiError &e) {
                reply = error(e, call.pretty);
            }
        }
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        m_log.append(QJsonObject{{str("seq"), double(++m_sequence)},
                                 {str("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
                                 {str("method"), call.method},
                                 {str("path"), call.path},
                                 {str("endpoint"), call.endpoint},
                                 {str("status"), reply.status},
                                 {str("injected"), injected},
                                 {str("ms"), ms}});
        if (m_log.size() > 20000)
            m_log.remove(0, m_log.size() - 20000);
        if (m_config.verbose)
            std::fprintf(stderr, "%s %s -> %d\n", req.method.c_str(), req.path.c_str(), reply.status);
    }
    res.status = reply.status;
    for (const auto &[k, v] : reply.headers)
        res.set_header(k, v);
    res.set_content(reply.body.toStdString(), reply.contentType.toStdString());
}

Server::Reply Server::dispatch(Call &call) {
    if (call.endpoint == QLatin1String("token")) {
        if (call.method != QLatin1String("POST"))
            return oauthError(str("invalid_request"), str("Only POST is supported."), 405);
        return token(call);
    }
    if (call.endpoint.startsWith(QLatin1String("csv.")))
        return published(call);
    if (call.endpoint == QLatin1String("unknown") || call.path.startsWith(QLatin1String("/v4/")) == false)
        return error(apiError(404, str("Method not found.")), call.pretty);
    return api(call);
}

Server::Reply Server::token(const Call &call) {
    const auto form = parseForm(call.req.body);
    const auto field = [&](const char *k) {
        const auto it = form.find(QString::fromLatin1(k));
        return it == form.end() ? QString() : it->second;
    };
    const QString grant = field("grant_type");
    if (grant.isEmpty())
        return oauthError(str("invalid_request"), str("Missing required parameter: grant_type"));
    if (grant != QLatin1String("urn:ietf:params:oauth:grant-type:jwt-bearer"))
        return oauthError(str("unsupported_grant_type"), QStringLiteral("Invalid grant_type: %1").arg(grant));
    const QByteArray assertion = field("assertion").toLatin1();
    if (assertion.isEmpty())
        return oauthError(str("invalid_request"), str("Missing required parameter: assertion"));
    const QList<QByteArray> parts = assertion.split('.');
    bool ok1 = false, ok2 = false, ok3 = false;
    QByteArray headerJson, claimsJson, signature;
    if (parts.size() == 3) {
        headerJson = base64UrlDecode(parts[0], &ok1);
        claimsJson = base64UrlDecode(parts[1], &ok2);
        signature = base64UrlDecode(parts[2], &ok3);
    }
    const QJsonDocument headerDoc = QJsonDocument::fromJson(headerJson);
    const QJsonDocument claimsDoc = QJsonDocument::fromJson(claimsJson);
    if (!ok1 || !ok2 || !ok3 || !headerDoc.isObject() || !claimsDoc.isObject())
        return oauthError(str("invalid_grant"), str("Invalid JWT: Failed to parse the JWT."));
    const QJsonObject header = headerDoc.object(), claims = claimsDoc.object();
    if (header.value(QLatin1String("alg")).toString() != QLatin1String("RS256"))
        return oauthError(str("invalid_grant"), str("Invalid JWT Signature."));
    const Account *acc = account(claims.value(QLatin1String("iss")).toString());
    if (!acc)
        return oauthError(str("invalid_grant"), str("Invalid grant: account not found"));
    if (!verifyRs256(acc->key.get(), parts[0] + '.' + parts[1], signature))
        return oauthError(str("invalid_grant"), str("Invalid JWT Signature."));
    const QString aud = claims.value(QLatin1String("aud")).toString();
    const QStringList audiences{kGoogleTokenUri, str("https://www.googleapis.com/oauth2/v4/token"),
                                str("https://accounts.google.com/o/oauth2/token"),
                                QStringLiteral("http://127.0.0.1:%1/token").arg(m_config.port),
                                QStringLiteral("http://localhost:%1/token").arg(m_config.port)};
    if (!audiences.contains(aud))
        return oauthError(str("invalid_grant"),
                          str("Invalid JWT: Failed audience check. The right audience is ") +
                              kGoogleTokenUri);
    const QJsonValue iatV = claims.value(QLatin1String("iat")), expV = claims.value(QLatin1String("exp"));
    const double iat = iatV.toDouble(-1), exp = expV.toDouble(-1);
    const qint64 t = now();
    constexpr qint64 skew = 300; // Google tolerates a few minutes of clock difference
    if (!iatV.isDouble() || !expV.isDouble() || iat != std::floor(iat) || exp != std::floor(exp) ||
        exp <= iat || exp - iat > 3600 || iat > t + skew || exp < t - skew)
        return oauthError(
            str("invalid_grant"),
            str("Invalid JWT: Token must be a short-lived token (60 minutes) and in a reasonable "
                "timeframe. Check your iat and exp values in the JWT claim."));
    const QStringList scopes =
        claims.value(QLatin1String("scope")).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool scopesOk = !scopes.isEmpty();
    for (const QString &sc : scopes)
        scopesOk = scopesOk && sc.startsWith(kScopePrefix) && sc.size() > kScopePrefix.size();
    if (!scopesOk)
        return oauthError(str("invalid_scope"), str("Invalid OAuth scope or ID token audience provided."));
    const QByteArray accessToken = randomAccessToken();
    m_tokens[sha256Hex(accessToken)] = TokenInfo{acc->email, scopes, t + 3599};
    QString err;
    if (!persist(&err))
        return oauthError(str("internal_failure"), str("Internal error encountered."), 500);
    return json(200, QJsonObject{{str("access_token"), QString::fromLatin1(accessToken)},
                                 {str("expires_in"), 3599},
                                 {str("token_type"), str("Bearer")}});
}

std::optional<Server::Reply> Server::quotaCheck(const QString &email, bool write) {
    if (!m_quotas)
        return std::nullopt;
    const Account *acc = account(email);
    const QString project = acc ? acc->projectId : QString();
    const QString number = acc && !acc->clientId.isEmpty() ? acc->clientId.left(12) : str("000000000000");
    const qint64 minute = now() / 60;
    const char *kind = write ? "Write" : "Read";
    struct Limit {
        QString key;
        int limit;
        QString name;
    };
    const Limit limits[] = {
        {QStringLiteral("%1:user:%2").arg(QLatin1String(kind), email),
         write ? m_writesPerUser : m_readsPerUser,
         QStringLiteral("%1 requests per minute per user").arg(QLatin1String(kind))},
        {QStringLiteral("%1:project:%2").arg(QLatin1String(kind), project),
         write ? m_writesPerProject : m_readsPerProject,
         QStringLiteral("%1 requests per minute").arg(QLatin1String(kind))},
    };
    std::optional<Reply> refused;
    for (const Limit &l : limits) {
        Window &w = m_windows[l.key];
        if (w.minute != minute)
            w = Window{minute, 0};
        ++w.count; // refused calls count too
        if (w.count > l.limit && !refused) {
            const QString msg =
                QStringLiteral("Quota exceeded for quota metric '%1 requests' and limit '%2' of service "
                               "'sheets.googleapis.com' for consumer 'project_number:%3'.")
                    .arg(QLatin1String(kind), l.name, number);
            const QJsonObject meta{
                {str("quota_metric"),
                 QStringLiteral("sheets.googleapis.com/%1_requests").arg(write ? str("write") : str("read"))},
                {str("quota_limit_value"), QString::number(l.limit)},
                {str("consumer"), QStringLiteral("projects/%1").arg(number)},
                {str("service"), str("sheets.googleapis.com")}};
            refused = error(apiError(429, msg, QJsonArray{errorInfo("RATE_LIMIT_EXCEEDED", meta)}));
        }
    }
    return refused;
}

Server::Reply Server::api(Call &call) {
    static const QStringList reads{str("spreadsheets.get"), str("values.get"), str("values.batchGet")};
    const bool write = !reads.contains(call.endpoint);
    const QString expectedMethod = call.endpoint == QLatin1String("values.update") ? str("PUT")
                                   : write                                         ? str("POST")
                                                                                   : str("GET");
    if (call.method != expectedMethod)
        return error(apiError(404, str("Method not found.")), call.pretty);

    // Authentication: a bearer token issued by the token endpoint and not yet expired.
    const std::string authHeader = call.req.get_header_value("Authorization");
    QString bearer;
    if (QString h = q(authHeader); h.startsWith(QLatin1String("Bearer "), Qt::CaseInsensitive))
        bearer = h.mid(7).trimmed();
    else if (call.params.contains(str("access_token")))
        bearer = call.params.value(str("access_token"));
    const QString method = QStringLiteral("google.apps.sheets.v4.SpreadsheetsService.") + call.endpoint;
    if (bearer.isEmpty())
        return error(
            apiError(401,
                     str("Request is missing required authentication credential. Expected OAuth 2 access "
                         "token, login cookie or other valid authentication credential. See "
                         "https://developers.google.com/identity/sign-in/web/devconsole-project."),
                     QJsonArray{errorInfo("CREDENTIALS_MISSING", {{str("method"), method}})}),
            call.pretty);
    const auto tok = m_tokens.find(sha256Hex(bearer.toLatin1()));
    if (tok == m_tokens.end() || tok->second.expires <= now())
        return error(apiError(401, QString::fromLatin1(statusMessage(401)),
                              QJsonArray{errorInfo(tok == m_tokens.end() ? "ACCESS_TOKEN_TYPE_UNSUPPORTED"
                                                                         : "ACCESS_TOKEN_EXPIRED",
                                                   {{str("method"), method}})}),
                     call.pretty);
    const TokenInfo &who = tok->second;
    const QStringList writeScopes{kScopePrefix + str("spreadsheets"), kScopePrefix + str("drive"),
                                  kScopePrefix + str("drive.file")};
    const QStringList readScopes = writeScopes + QStringList{kScopePrefix + str("spreadsheets.readonly"),
                                                             kScopePrefix + str("drive.readonly")};
    bool scoped = false;
    for (const QString &sc : who.scopes)
        scoped = scoped || (write ? writeScopes : readScopes).contains(sc);
    if (!scoped)
        return error(
            apiError(403, str("Request had insufficient authentication scopes."),
                     QJsonArray{errorInfo("ACCESS_TOKEN_SCOPE_INSUFFICIENT", {{str("method"), method}})}),
            call.pretty);
    if (auto refused = quotaCheck(who.email, write))
        return *refused;

    Spreadsheet *ss = m_store.find(call.spreadsheetId);
    if (!ss)
        return error(apiError(404, QString::fromLatin1(statusMessage(404))), call.pretty);
    QStringList trusted;
    for (const Account &a : m_config.accounts)
        trusted.append(a.email);
    if (!ss->isSharedWith(who.email, trusted))
        return error(apiError(403, QString::fromLatin1(statusMessage(403))), call.pretty);

    QJsonObject body;
    if (write && !call.req.body.empty()) {
        QJsonParseError pe;
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(call.req.body), &pe);
        if (!doc.isObject())
            return error(ApiError::invalidArgument(
                             QStringLiteral("Invalid JSON payload received. %1.").arg(pe.errorString())),
                         call.pretty);
        body = doc.object();
    }

    const Spreadsheet before = *ss;
    QJsonObject result;
    const QString &ep = call.endpoint;
    if (ep == QLatin1String("spreadsheets.get")) {
        result = Store::spreadsheetJson(*ss, call.params.value(str("fields")));
    } else if (ep == QLatin1String("values.get")) {
        result = Store::valuesGet(*ss, call.range, Store::valueOptions(call.params));
    } else if (ep == QLatin1String("values.batchGet")) {
        const ValueOptions opt = Store::valueOptions(call.params);
        QJsonArray ranges;
        for (const QString &r : call.ranges)
            ranges.append(Store::valuesGet(*ss, r, opt));
        result = QJsonObject{{str("spreadsheetId"), ss->spreadsheetId}};
        if (!ranges.isEmpty())
            result.insert(str("valueRanges"), ranges);
    } else if (ep == QLatin1String("spreadsheets.batchUpdate")) {
        result = Store::batchUpdate(*ss, body);
    } else if (ep == QLatin1String("values.update")) {
        result = Store::valuesUpdate(*ss, call.range, call.params, body);
    } else if (ep == QLatin1String("values.append")) {
        result = Store::valuesAppend(*ss, call.range, call.params, body);
    } else if (ep == QLatin1String("values.batchUpdate")) {
        result = Store::valuesBatchUpdate(*ss, body);
    } else if (ep == QLatin1String("values.clear")) {
        result = Store::valuesClear(*ss, call.range);
    } else if (ep == QLatin1String("values.batchClear")) {
        Spreadsheet work = *ss;
        QJsonArray cleared;
        for (const QJsonValue &r : body.value(QLatin1String("ranges")).toArray())
            cleared.append(Store::valuesClear(work, r.toString()).value(QLatin1String("clearedRange")));
        *ss = work;
        result = QJsonObject{{str("spreadsheetId"), ss->spreadsheetId}, {str("clearedRanges"), cleared}};
    } else {
        return error(apiError(404, str("Method not found.")), call.pretty);
    }
    if (write) {
        QString err;
        if (!persist(&err)) {
            *ss = before; // not acknowledged, so not kept
            std::fprintf(stderr, "talvor-sheets-emulator: %s\n", qPrintable(err));
            return error(apiError(503, QString::fromLatin1(statusMessage(503))), call.pretty);
        }
    }
    return json(200, result, call.pretty);
}

Server::Reply Server::published(const Call &call) {
    auto notFound = [] {
        Reply r;
        r.status = 404;
        r.contentType = "text/html; charset=UTF-8";
        r.body = "<!DOCTYPE html><html><head><title>Page Not Found</title></head><body>"
                 "<p>Sorry, unable to open the file at this time.</p></body></html>";
        return r;
    };
    if (call.method != QLatin1String("GET"))
        return notFound();
    // /spreadsheets/d/e/<publishId>/pub, /spreadsheets/d/<id>/pub, /spreadsheets/d/<id>/export, and the
    // content path /sheets-content/<publishId> that the first three redirect to.
    const QStringList parts = call.path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const Spreadsheet *target = nullptr;
    auto byPublishId = [&](const QString &pid) -> const Spreadsheet * {
        for (const auto &[id, ss] : m_store.spreadsheets)
            if (ss.publishId == pid)
                return &ss;
        return nullptr;
    };
    const QString gidText = call.params.value(str("gid"), str("0"));
    bool gidOk = false;
    const qint64 gid = gidText.toLongLong(&gidOk);
    if (call.endpoint == QLatin1String("csv.content")) {
        target = parts.size() == 2 ? byPublishId(parts[1]) : nullptr;
        const Sheet *sheet = nullptr;
        if (target && gidOk)
            for (const Sheet &sh : target->sheets)
                if (sh.sheetId == gid)
                    sheet = &sh;
        if (!sheet)
            return notFound();
        Reply r;
        r.contentType = "text/csv";
        r.body = Store::csv(*sheet).toUtf8();
        r.headers.emplace(
            "Content-Disposition",
            s(QStringLiteral("attachment; filename=\"%1 - %2.csv\"").arg(target->title, sheet->title)));
        r.headers.emplace("Cache-Control", "private, max-age=300");
        return r;
    }
    if (parts.size() == 5 && parts[2] == QLatin1String("e") && parts[4] == QLatin1String("pub"))
        target = byPublishId(parts[3]);
    else if (parts.size() == 4 && (parts[3] == QLatin1String("pub") || parts[3] == QLatin1String("export")))
        target = m_store.find(parts[2]) ? &*m_store.find(parts[2]) : nullptr;
    if (!target)
        return notFound();
    const bool csv = call.params.value(str("output")) == QLatin1String("csv") ||
                     call.params.value(str("format")) == QLatin1String("csv");
    if (!csv) {
        Reply r;
        r.contentType = "text/html; charset=UTF-8";
        r.body = "<!DOCTYPE html><html><head><title>" + target->title.toHtmlEscaped().toUtf8() +
                 "</title></head><body><p>Published spreadsheet.</p></body></html>";
        return r;
    }
    Reply r;
    r.status = 307;
    r.contentType = "text/html; charset=UTF-8";
    const QString location = QStringLiteral("http://%1/sheets-content/%2?gid=%3&single=true&output=csv")
                                 .arg(hostOf(call.req), target->publishId, QUrl::toPercentEncoding(gidText));
    r.headers.emplace("Location", s(location));
    r.body = "<HTML><HEAD><TITLE>Temporary Redirect</TITLE></HEAD><BODY>Temporary Redirect</BODY></HTML>";
    return r;
}

Server::Reply Server::control(const httplib::Request &req) {
    const QString path = q(req.path).mid(12);
    const QString method = q(req.method);
    QJsonObject body;
    if (!req.body.empty()) {
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(req.body));
        if (!doc.isObject())
            return json(400, QJsonObject{{str("error"), str("the body must be a JSON object")}});
        body = doc.object();
    }
    auto param = [&](const char *k) { return q(req.get_param_value(k)); };
    auto ok = [] { return json(200, QJsonObject{{str("ok"), true}}); };
    auto findSheet = [&](const QString &id, const QString &title) -> Sheet * {
        Spreadsheet *ss =
            id.isEmpty() ? (m_store.spreadsheets.empty() ? nullptr : &m_store.spreadsheets.begin()->second)
                         : m_store.find(id);
        if (!ss)
            return nullptr;
        for (Sheet &sh : ss->sheets)
            if (sh.title == title)
                return &sh;
        return nullptr;
    };

    if (path == QLatin1String("health"))
        return json(200, QJsonObject{{str("ok"), true}, {str("port"), m_config.port}});
    if (path == QLatin1String("info")) {
        QJsonArray list;
        for (const auto &[id, ss] : m_store.spreadsheets) {
            QJsonArray sheets;
            for (int i = 0; i < ss.sheets.size(); ++i)
                sheets.append(QJsonObject{{str("title"), ss.sheets[i].title},
                                          {str("sheetId"), double(ss.sheets[i].sheetId)},
                                          {str("index"), i},
                                          {str("rowCount"), ss.sheets[i].rowCount},
                                          {str("columnCount"), ss.sheets[i].columnCount},
                                          {str("publishUrl"), publishUrl(ss, ss.sheets[i])}});
            list.append(QJsonObject{
                {str("spreadsheetId"), id}, {str("publishId"), ss.publishId}, {str("sheets"), sheets}});
        }
        QJsonArray accounts;
        for (const Account &a : m_config.accounts)
            accounts.append(a.email);
        return json(
            200,
            QJsonObject{{str("port"), m_config.port},
                        {str("baseUrl"), QStringLiteral("http://127.0.0.1:%1").arg(m_config.port)},
                        {str("tokenUri"), QStringLiteral("http://127.0.0.1:%1/token").arg(m_config.port)},
                        {str("accounts"), accounts},
                        {str("spreadsheets"), list}});
    }
    if (path == QLatin1String("publish-url")) {
        // Plain text, for shell scripts: the published CSV link of one worksheet.
        const QString title = param("sheet").isEmpty() ? str("users") : param("sheet");
        for (const auto &[id, ss] : m_store.spreadsheets) {
            if (!param("spreadsheetId").isEmpty() && id != param("spreadsheetId"))
                continue;
            for (const Sheet &sh : ss.sheets)
                if (sh.title == title) {
                    Reply r;
                    r.contentType = "text/plain; charset=UTF-8";
                    r.body = publishUrl(ss, sh).toUtf8() + '\n';
                    return r;
                }
        }
        return json(404, QJsonObject{{str("error"), str("no such worksheet")}});
    }
    if (path == QLatin1String("stats")) {
        QJsonObject by;
        for (const auto &[k, v] : m_byEndpoint)
            by.insert(k, double(v));
        return json(200, QJsonObject{{str("total"), double(m_total)}, {str("byEndpoint"), by}});
    }
    if (path == QLatin1String("stats/reset") && method == QLatin1String("POST")) {
        m_total = 0;
        m_byEndpoint.clear();
        m_log.clear();
        return ok();
    }
    if (path == QLatin1String("log")) {
        QJsonArray a;
        for (const QJsonObject &o : m_log)
            a.append(o);
        return json(200, QJsonObject{{str("requests"), a}});
    }
    if (method != QLatin1String("POST") && path != QLatin1String("sheet"))
        return json(404, QJsonObject{{str("error"), str("unknown control endpoint")}});
    if (path == QLatin1String("latency")) {
        const int ms = std::max(0, body.value(QLatin1String("ms")).toInt());
        const QString ep = body.value(QLatin1String("endpoint")).toString();
        if (ep.isEmpty())
            m_latencyMs = ms;
        else if (ms == 0)
            m_latencyByEndpoint.erase(ep);
        else
            m_latencyByEndpoint[ep] = ms;
        return ok();
    }
    if (path == QLatin1String("fail")) {
        Fault f{std::max(1, body.value(QLatin1String("count")).toInt(1)),
                body.value(QLatin1String("status")).toInt(500),
                body.value(QLatin1String("endpoint")).toString(),
                body.value(QLatin1String("body")).toString().toUtf8(), body.contains(QLatin1String("body"))};
        if (f.status < 100 || f.status > 599)
            return json(400, QJsonObject{{str("error"), str("status must be an HTTP status")}});
        m_faults.append(f);
        return ok();
    }
    if (path == QLatin1String("faults/clear")) {
        m_faults.clear();
        m_latencyMs = 0;
        m_latencyByEndpoint.clear();
        return ok();
    }
    if (path == QLatin1String("quotas")) {
        m_quotas = body.value(QLatin1String("enabled")).toBool(true);
        m_readsPerUser = body.value(QLatin1String("readsPerMinutePerUser")).toInt(60);
        m_readsPerProject = body.value(QLatin1String("readsPerMinutePerProject")).toInt(300);
        m_writesPerUser = body.value(QLatin1String("writesPerMinutePerUser")).toInt(60);
        m_writesPerProject = body.value(QLatin1String("writesPerMinutePerProject")).toInt(300);
        m_windows.clear();
        return ok();
    }
    if (path == QLatin1String("tokens/expire")) {
        for (auto &[k, t] : m_tokens)
            t.expires = now() - 1;
        return ok();
    }
    if (path == QLatin1String("clock")) {
        m_clockOffset += qint64(body.value(QLatin1String("advanceSeconds")).toDouble());
        return ok();
    }
    if (path == QLatin1String("sheet") && method == QLatin1String("GET")) {
        const Sheet *sh = findSheet(param("spreadsheetId"), param("title"));
        if (!sh)
            return json(404, QJsonObject{{str("error"), str("no such worksheet")}});
        QJsonArray values, formatted, formulas;
        for (const auto &row : sh->rows) {
            QJsonArray v, f, fo;
            for (const Cell &c : row) {
                v.append(c.isEmpty()
                             ? QJsonValue(QString())
                             : renderCell(c, RenderOption::Unformatted, DateTimeRender::SerialNumber));
                f.append(formattedText(c));
                fo.append(c.formula);
            }
            values.append(v);
            formatted.append(f);
            formulas.append(fo);
        }
        return json(200, QJsonObject{{str("title"), sh->title},
                                     {str("sheetId"), double(sh->sheetId)},
                                     {str("rowCount"), sh->rowCount},
                                     {str("columnCount"), sh->columnCount},
                                     {str("values"), values},
                                     {str("formatted"), formatted},
                                     {str("formulas"), formulas}});
    }
    if (path == QLatin1String("sheet") && method == QLatin1String("POST")) {
        // Test set-up without going through the API: create or replace one worksheet's grid and content.
        const QString id = body.value(QLatin1String("spreadsheetId")).toString();
        Spreadsheet *ss =
            id.isEmpty() ? (m_store.spreadsheets.empty() ? nullptr : &m_store.spreadsheets.begin()->second)
                         : m_store.find(id);
        const QString title = body.value(QLatin1String("title")).toString();
        if (!ss || title.isEmpty())
            return json(404, QJsonObject{{str("error"), str("no such spreadsheet, or no title")}});
        QJsonObject seedSheet = body;
        seedSheet.remove(str("spreadsheetId"));
        Sheet *existing = findSheet(ss->spreadsheetId, title);
        if (existing && !seedSheet.contains(QLatin1String("sheetId")))
            seedSheet.insert(str("sheetId"), double(existing->sheetId));
        Store scratch;
        try {
            scratch.load(QJsonObject{
                {str("spreadsheets"), QJsonArray{QJsonObject{{str("spreadsheetId"), str("scratch")},
                                                             {str("sheets"), QJsonArray{seedSheet}}}}}});
        } catch (const std::runtime_error &e) {
            return json(400, QJsonObject{{str("error"), QString::fromUtf8(e.what())}});
        }
        Sheet fresh = scratch.spreadsheets.begin()->second.sheets.first();
        if (!seedSheet.contains(QLatin1String("sheetId"))) {
            qint64 next = 0;
            for (const Sheet &sh : ss->sheets)
                next = std::max(next, sh.sheetId + 1);
            fresh.sheetId = next;
        }
        if (existing)
            *existing = fresh;
        else
            ss->sheets.append(fresh);
        QString err;
        if (!persist(&err))
            return json(500, QJsonObject{{str("error"), err}});
        return json(200, QJsonObject{{str("ok"), true}, {str("sheetId"), double(fresh.sheetId)}});
    }
    if (path == QLatin1String("spreadsheet")) {
        const QString id = body.value(QLatin1String("spreadsheetId")).toString();
        if (id.isEmpty())
            return json(400, QJsonObject{{str("error"), str("spreadsheetId is required")}});
        Spreadsheet &ss = m_store.find(id) ? *m_store.find(id) : m_store.createEmpty(id);
        if (body.contains(QLatin1String("sharedWithTrusted")))
            ss.sharedWithTrusted = body.value(QLatin1String("sharedWithTrusted")).toBool();
        if (body.contains(QLatin1String("sharedWith"))) {
            ss.sharedWith.clear();
            for (const QJsonValue &v : body.value(QLatin1String("sharedWith")).toArray())
                ss.sharedWith.append(v.toString());
        }
        QString err;
        if (!persist(&err))
            return json(500, QJsonObject{{str("error"), err}});
        return ok();
    }
    return json(404, QJsonObject{{str("error"), str("unknown control endpoint")}});
}

} // namespace emu
