#include "Server.h"

#include "GoogleErrors.h"
#include "HttpServer.h"
#include "Persistence.h"
#include "Text.h"
#include "Values.h"

#include <httplib.h>

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

#include <chrono>
#include <fcntl.h>
#include <unistd.h>
#include <cstdio>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>

namespace emu {

namespace {

// Names the endpoint of a request for the counters and the fault filters, and takes the spreadsheet id and
// the range out of an API path.
void classify(QString &endpoint, QString &spreadsheetId, QString &range, const QString &method,
              const QString &path) {
    if (path == QLatin1String("/token")) {
        endpoint = str("token");
    } else if (path.startsWith(QLatin1String("/v4/spreadsheets/"))) {
        const QString rest = path.mid(17);
        const qsizetype slash = rest.indexOf(QLatin1Char('/'));
        QString id = slash < 0 ? rest : rest.left(slash);
        const QString tail = slash < 0 ? QString() : rest.mid(slash + 1);
        if (slash < 0) {
            if (id.endsWith(QLatin1String(":batchUpdate"))) {
                id.chop(12);
                endpoint = str("spreadsheets.batchUpdate");
            } else {
                endpoint = str("spreadsheets.get");
            }
        } else if (tail == QLatin1String("values:batchGet")) {
            endpoint = str("values.batchGet");
        } else if (tail == QLatin1String("values:batchUpdate")) {
            endpoint = str("values.batchUpdate");
        } else if (tail == QLatin1String("values:batchClear")) {
            endpoint = str("values.batchClear");
        } else if (tail.startsWith(QLatin1String("values/"))) {
            range = tail.mid(7);
            const qsizetype colon = range.lastIndexOf(QLatin1Char(':'));
            const QString verb = colon < 0 ? QString() : range.mid(colon + 1);
            if (verb == QLatin1String("append") || verb == QLatin1String("clear")) {
                endpoint = QStringLiteral("values.") + verb;
                range.truncate(colon);
            } else {
                endpoint = method == QLatin1String("PUT") ? str("values.update") : str("values.get");
            }
        } else {
            endpoint = str("unknown");
        }
        spreadsheetId = id;
    } else if (path.startsWith(QLatin1String("/spreadsheets/d/"))) {
        endpoint = path.endsWith(QLatin1String("/export")) ? str("csv.export") : str("csv.published");
    } else if (path.startsWith(QLatin1String("/sheets-content/"))) {
        endpoint = str("csv.content");
    } else if (TileServer::isTilePath(path)) {
        endpoint = str("tiles");
    } else {
        endpoint = str("unknown");
    }
}

// Google's front end honours X-HTTP-Method-Override on a POST: its clients send a GET whose address would be
// too long that way, with the query as a form body.
QString effectiveMethod(const httplib::Request &req) {
    const std::string override = req.get_header_value("X-HTTP-Method-Override");
    if (req.method == "POST" && !override.empty())
        return qstr(override).toUpper();
    return qstr(req.method);
}

QJsonObject readJsonFile(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(stdstr(QStringLiteral("cannot read %1: %2").arg(path, f.errorString())));
    QJsonParseError pe;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &pe);
    if (!doc.isObject())
        throw std::runtime_error(
            stdstr(QStringLiteral("%1 is not a JSON object (%2)").arg(path, pe.errorString())));
    return doc.object();
}

void loadFile(Store &store, const QString &path, const QJsonObject &doc) {
    try {
        loadDocument(store, doc);
    } catch (const std::runtime_error &e) {
        throw std::runtime_error(stdstr(path) + ": " + e.what());
    }
}

} // namespace

Server::Server(Config config)
    : m_config(std::move(config))
    , m_http(std::make_unique<HttpServer>(
          HttpServer::Limits{std::chrono::seconds(m_config.requestTimeoutSeconds), 64, 512})) {
    if (m_config.timeScale != 1.0)
        m_acceleration.setScale(m_config.timeScale, QDateTime::currentMSecsSinceEpoch());
    m_published.setInterval(m_config.publishIntervalSeconds);
}

Server::~Server() = default;

qint64 Server::now() const {
    return QDateTime::currentSecsSinceEpoch() + m_clockOffset;
}

qint64 Server::emulatedMs() const {
    return m_acceleration.nowMs(QDateTime::currentMSecsSinceEpoch()) + m_clockOffset * 1000;
}

const Account *Server::account(const QString &email) const {
    for (const Account &a : m_config.accounts)
        if (a.email == email)
            return &a;
    return nullptr;
}

void Server::prepare() {
    m_tiles = std::make_unique<TileServer>();
    const bool haveState = !m_config.statePath.isEmpty() && QFileInfo::exists(m_config.statePath);
    if (haveState && !m_config.reset) {
        // A state that cannot be read is left untouched for the user to inspect.
        const QJsonObject doc = readJsonFile(m_config.statePath);
        loadFile(m_store, m_config.statePath, doc);
        for (const QJsonValue &t : doc.value(QLatin1String("tokens")).toArray()) {
            const QJsonObject o = t.toObject();
            TokenInfo info{o.value(QLatin1String("email")).toString(),
                           {},
                           qint64(o.value(QLatin1String("expires")).toDouble())};
            for (const QJsonValue &sc : o.value(QLatin1String("scopes")).toArray())
                info.scopes.append(sc.toString());
            m_tokens[o.value(QLatin1String("sha256")).toString().toLatin1()] = info;
        }
        replayJournal(qint64(doc.value(QLatin1String("journalSeq")).toDouble()));
    } else if (!m_config.seedPath.isEmpty()) {
        loadFile(m_store, m_config.seedPath, readJsonFile(m_config.seedPath));
    }
    for (const QString &id : m_config.spreadsheetIds)
        if (!m_store.find(id))
            m_store.createEmpty(id);
    QString err;
    // Everything the journal added is folded into a fresh snapshot, which empties the journal.
    if (!persist(&err))
        throw std::runtime_error(stdstr(err));
}

void Server::replayJournal(qint64 snapshotSeq) {
    m_journalSeq = snapshotSeq;
    QFile file(journalPath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        QJsonParseError pe;
        const QJsonObject entry = QJsonDocument::fromJson(line, &pe).object();
        // A line cut short by a crash was never acknowledged: it and anything after it are dropped.
        if (pe.error != QJsonParseError::NoError || !entry.contains(QLatin1String("seq")))
            break;
        const qint64 seq = qint64(entry.value(QLatin1String("seq")).toDouble());
        if (seq <= m_journalSeq)
            continue;
        m_journalSeq = seq;
        if (entry.contains(QLatin1String("token"))) {
            const QJsonObject o = entry.value(QLatin1String("token")).toObject();
            TokenInfo info{o.value(QLatin1String("email")).toString(), {},
                           qint64(o.value(QLatin1String("expires")).toDouble())};
            for (const QJsonValue &sc : o.value(QLatin1String("scopes")).toArray())
                info.scopes.append(sc.toString());
            m_tokens[o.value(QLatin1String("sha256")).toString().toLatin1()] = info;
            continue;
        }
        Spreadsheet *ss = m_store.find(entry.value(QLatin1String("id")).toString());
        if (!ss)
            continue;
        try {
            applyWrite(*ss, entry.value(QLatin1String("ep")).toString(), entry.value(QLatin1String("range")).toString(),
                       paramsFrom(entry.value(QLatin1String("params")).toArray()),
                       entry.value(QLatin1String("body")).toObject());
        } catch (const ApiError &) {
            // It was refused when it came too, then, and acknowledged as refused: nothing to apply.
        }
    }
}

bool Server::journal(QJsonObject entry, QString *error) {
    if (m_config.statePath.isEmpty())
        return true;
    if (m_journalFd < 0) {
        m_journalFd = ::open(QFile::encodeName(journalPath()).constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC,
                             0600);
        if (m_journalFd < 0) {
            *error = QStringLiteral("cannot open the journal %1: %2").arg(journalPath(), QString::fromLocal8Bit(strerror(errno)));
            return false;
        }
    }
    entry.insert(str("seq"), double(m_journalSeq + 1));
    const QByteArray line = QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n';
    qsizetype done = 0;
    while (done < line.size()) {
        const ssize_t n = ::write(m_journalFd, line.constData() + done, size_t(line.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            *error = QStringLiteral("cannot write the journal %1: %2").arg(journalPath(), QString::fromLocal8Bit(strerror(errno)));
            // What was written of the line is cut off again, so that the next line starts clean.
            ::ftruncate(m_journalFd, ::lseek(m_journalFd, 0, SEEK_END) - done);
            return false;
        }
        done += n;
    }
    if (::fdatasync(m_journalFd) != 0) {
        *error = QStringLiteral("cannot sync the journal %1: %2").arg(journalPath(), QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    ++m_journalSeq;
    if (++m_journalEntries >= m_config.snapshotEvery) {
        QString snapshotError;
        // The change is safe in the journal already; a snapshot that fails is tried again later.
        if (!persist(&snapshotError))
            std::fprintf(stderr, "talvor-sheets-emulator: %s\n", qPrintable(snapshotError));
    }
    return true;
}

int Server::bind() {
    m_http->set_keep_alive_max_count(100000);
    m_http->set_keep_alive_timeout(5);
    m_http->set_tcp_nodelay(true); // headers and body go out in separate writes: no Nagle delay between them
    m_http->set_payload_max_length(64 * 1024 * 1024);
    if (!m_config.brotli) {
        // The library compresses with brotli whenever the client takes it: offer it gzip instead.
        m_http->set_pre_routing_handler([](const httplib::Request &req, httplib::Response &) {
            auto &headers = const_cast<httplib::Request &>(req).headers; // the library's own request object
            for (auto it = headers.find("Accept-Encoding");
                 it != headers.end() && it->first == "Accept-Encoding"; ++it)
                if (it->second.find("br") != std::string::npos)
                    it->second = it->second.find("gzip") != std::string::npos ? "gzip" : "identity";
            return httplib::Server::HandlerResponse::Unhandled;
        });
    }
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
    QJsonObject doc = saveDocument(m_store);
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
    doc.insert(str("journalSeq"), double(m_journalSeq));
    QString reason;
    if (writeFileAtomically(m_config.statePath, QJsonDocument(doc).toJson(QJsonDocument::Compact), &reason)) {
        // The snapshot holds every change up to journalSeq: the journal starts again empty.
        if (m_journalFd >= 0) {
            ::ftruncate(m_journalFd, 0);
            ::fdatasync(m_journalFd);
        } else {
            ::truncate(QFile::encodeName(journalPath()).constData(), 0);
        }
        m_journalEntries = 0;
        return true;
    }
    *error = QStringLiteral("cannot write the state file %1: %2").arg(m_config.statePath, reason);
    return false;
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

QString Server::baseUrl() const {
    return QStringLiteral("http://127.0.0.1:%1").arg(m_config.port);
}

void Server::handle(const httplib::Request &req, httplib::Response &res) {
    const auto started = std::chrono::steady_clock::now();
    Reply reply;
    bool lose = false;
    const QString path = qstr(req.path);
    if (path.startsWith(QLatin1String("/__emulator/"))) {
        std::lock_guard lock(m_mutex);
        reply = control(req);
    } else {
        Call call{req, effectiveMethod(req), path, {}, false, {}, {}, {}, {}, {}, true};
        // Parsed here rather than by the library, which drops repeated pairs ("ranges=A1&ranges=A1").
        const qsizetype mark = qsizetype(req.target.find('?'));
        if (mark >= 0)
            call.query = parseQuery(QByteArray::fromStdString(req.target.substr(size_t(mark) + 1)));
        call.form = QByteArray::fromStdString(req.get_header_value("Content-Type"))
                        .toLower()
                        .startsWith("application/x-www-form-urlencoded");
        if (call.form && call.path.startsWith(QLatin1String("/v4/")))
            call.query += parseQuery(QByteArray::fromStdString(req.body));
        call.indexQuery();
        call.pretty = call.params.value(str("prettyPrint")) != QLatin1String("false");
        classify(call.endpoint, call.spreadsheetId, call.range, call.method, call.path);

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
        const std::optional<Reply> fault = injectedFault(call);
        if (fault) {
            reply = *fault;
        } else {
            try {
                reply = dispatch(call);
            } catch (const ApiError &e) {
                reply = error(e, call.pretty);
            }
        }
        // Carried out, then the answer lost (never for an injected fault: that did nothing).
        lose = !fault && takeLostAnswer(call.endpoint);
        ++m_byStatus[reply.status];
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        m_log.append(QJsonObject{{str("seq"), double(++m_sequence)},
                                 {str("time"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)},
                                 {str("method"), call.method},
                                 {str("path"), call.path},
                                 {str("endpoint"), call.endpoint},
                                 {str("status"), reply.status},
                                 {str("injected"), fault.has_value()},
                                 {str("ms"), ms}});
        if (m_log.size() > 20000)
            m_log.remove(0, m_log.size() - 20000);
        if (m_config.verbose)
            std::fprintf(stderr, "%s %s -> %d\n", req.method.c_str(), req.path.c_str(), reply.status);
    }
    res.status = reply.status;
    for (const auto &[k, v] : reply.headers)
        res.set_header(k, v);
    if (lose) {
        // The headers go out, then the connection closes before a byte of the body.
        res.set_content_provider(size_t(std::max<qsizetype>(reply.body.size(), 1)), reply.contentType.toStdString(),
                                 [](size_t, size_t, httplib::DataSink &) { return false; });
        return;
    }
    res.set_content(reply.body.toStdString(), reply.contentType.toStdString());
}

bool Server::takeLostAnswer(const QString &endpoint) {
    for (qsizetype i = 0; i < m_lostAnswers.size(); ++i) {
        LostAnswer &lost = m_lostAnswers[i];
        if (!lost.endpoint.isEmpty() && lost.endpoint != endpoint)
            continue;
        if (--lost.remaining <= 0)
            m_lostAnswers.removeAt(i);
        return true;
    }
    return false;
}

void Server::Call::indexQuery() {
    params.clear();
    ranges.clear();
    for (const auto &[k, v] : query) {
        params.insert(k, v);
        if (k == QLatin1String("ranges"))
            ranges.append(v);
    }
}

std::optional<Server::Reply> Server::injectedFault(const Call &call) {
    for (qsizetype i = 0; i < m_faults.size(); ++i) {
        Fault &f = m_faults[i];
        if (!f.endpoint.isEmpty() && f.endpoint != call.endpoint)
            continue;
        Reply reply;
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
            reply =
                error(apiError(f.status, QString::fromLatin1(statusMessage(f.status)), details), call.pretty);
        }
        if (!f.retryAfter.empty())
            reply.headers.emplace("Retry-After", f.retryAfter);
        if (--f.remaining <= 0)
            m_faults.removeAt(i);
        return reply;
    }
    return std::nullopt;
}

Server::Reply Server::dispatch(Call &call) {
    if (call.endpoint == QLatin1String("token")) {
        if (call.method != QLatin1String("POST"))
            return oauthError(str("invalid_request"), str("Only POST is supported."), 405);
        return token(call);
    }
    if (call.endpoint.startsWith(QLatin1String("csv.")))
        return published(call);
    if (call.endpoint == QLatin1String("tiles"))
        return tile(call);
    if (call.endpoint == QLatin1String("unknown") || call.path.startsWith(QLatin1String("/v4/")) == false)
        return error(apiError(404, str("Method not found.")), call.pretty);
    return api(call);
}

} // namespace emu
