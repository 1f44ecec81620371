// The Sheets API v4 calls: bearer-token and scope checks, per-minute quotas, sharing, and the operations.
#include "Server.h"

#include "BatchRequests.h"
#include "FieldMask.h"
#include "GoogleErrors.h"
#include "Text.h"
#include "Values.h"

#include <httplib.h>

#include <QJsonDocument>

#include <cstdio>

namespace emu {

bool isWriteEndpoint(const QString &ep) {
    static const QStringList writes{str("spreadsheets.batchUpdate"), str("values.update"), str("values.append"),
                                    str("values.batchUpdate"), str("values.clear"), str("values.batchClear")};
    return writes.contains(ep);
}

QJsonObject applyWrite(Spreadsheet &ss, const QString &ep, const QString &range, const QueryParams &params,
                       const QJsonObject &body) {
    if (ep == QLatin1String("spreadsheets.batchUpdate"))
        return batchUpdate(ss, body);
    if (ep == QLatin1String("values.update"))
        return valuesUpdate(ss, range, params, body);
    if (ep == QLatin1String("values.append"))
        return valuesAppend(ss, range, params, body);
    if (ep == QLatin1String("values.batchUpdate"))
        return valuesBatchUpdate(ss, body);
    if (ep == QLatin1String("values.clear"))
        return valuesClear(ss, range);
    if (ep == QLatin1String("values.batchClear"))
        return valuesBatchClear(ss, body);
    throw ApiError{404, str("NOT_FOUND"), str("Method not found.")};
}

QJsonArray paramsJson(const QueryParams &params) {
    QJsonArray out;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        out.append(QJsonArray{it.key(), it.value()});
    return out;
}

QueryParams paramsFrom(const QJsonArray &json) {
    QueryParams params;
    for (const QJsonValue &pair : json)
        params.insert(pair.toArray().at(0).toString(), pair.toArray().at(1).toString());
    return params;
}

// The body that gives the same result when applied again: a new worksheet keeps the id it was given.
QJsonObject replayable(const QString &ep, QJsonObject body, const QJsonObject &result) {
    if (ep != QLatin1String("spreadsheets.batchUpdate"))
        return body;
    QJsonArray requests = body.value(QLatin1String("requests")).toArray();
    const QJsonArray replies = result.value(QLatin1String("replies")).toArray();
    for (qsizetype i = 0; i < requests.size() && i < replies.size(); ++i) {
        QJsonObject request = requests[i].toObject();
        if (!request.contains(QLatin1String("addSheet")))
            continue;
        QJsonObject add = request.value(QLatin1String("addSheet")).toObject();
        QJsonObject properties = add.value(QLatin1String("properties")).toObject();
        properties.insert(str("sheetId"), replies[i]
                                              .toObject()
                                              .value(QLatin1String("addSheet"))
                                              .toObject()
                                              .value(QLatin1String("properties"))
                                              .toObject()
                                              .value(QLatin1String("sheetId")));
        add.insert(str("properties"), properties);
        request.insert(str("addSheet"), add);
        requests.replace(i, request);
    }
    body.insert(str("requests"), requests);
    body.remove(QLatin1String("includeSpreadsheetInResponse"));
    return body;
}

std::optional<Server::Reply> Server::quotaCheck(const QString &email, bool write) {
    if (!m_quotas)
        return std::nullopt;
    const Account *acc = account(email);
    const QString project = acc ? acc->projectId : QString();
    const QString number = acc && !acc->clientId.isEmpty() ? acc->clientId.left(12) : str("000000000000");
    const qint64 minute = emulatedMs() / 60000;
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
    if (QString h = qstr(authHeader); h.startsWith(QLatin1String("Bearer "), Qt::CaseInsensitive))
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

    // What Google's front end refuses never reaches the spreadsheet.
    checkQuery(call.endpoint, call.query);
    call.indexQuery();
    QJsonObject body;
    if (write && !call.form && !call.req.body.empty()) { // a form's fields are query parameters
        QJsonParseError pe;
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(call.req.body), &pe);
        if (!doc.isObject())
            return error(ApiError::invalidArgument(
                             QStringLiteral("Invalid JSON payload received. %1.").arg(pe.errorString())),
                         call.pretty);
        body = doc.object();
    }
    body = checkBody(call.endpoint, body);

    Spreadsheet *ss = m_store.find(call.spreadsheetId);
    if (!ss)
        return error(apiError(404, QString::fromLatin1(statusMessage(404))), call.pretty);
    QStringList trusted;
    for (const Account &a : m_config.accounts)
        trusted.append(a.email);
    // A viewer reads; a change is refused as Google refuses it, whatever the request would do.
    const bool mayRead = ss->isSharedWith(who.email, trusted) || ss->isViewer(who.email, trusted);
    if (!mayRead || (write && ss->isViewer(who.email, trusted)))
        return error(apiError(403, QString::fromLatin1(statusMessage(403))), call.pretty);

    // Kept to undo a change that cannot be written down; a read changes nothing (and copying a
    // congress-sized spreadsheet for every read would slow every client).
    const std::optional<Spreadsheet> before = write ? std::optional<Spreadsheet>(*ss) : std::nullopt;
    QJsonObject result;
    const QString &ep = call.endpoint;
    if (ep == QLatin1String("spreadsheets.get")) {
        result = spreadsheetJson(*ss);
    } else if (ep == QLatin1String("values.get")) {
        result = valuesGet(*ss, call.range, valueOptions(call.params));
    } else if (ep == QLatin1String("values.batchGet")) {
        const ValueOptions opt = valueOptions(call.params);
        QJsonArray ranges;
        for (const QString &r : call.ranges)
            ranges.append(valuesGet(*ss, r, opt));
        result = QJsonObject{{str("spreadsheetId"), ss->spreadsheetId}};
        if (!ranges.isEmpty())
            result.insert(str("valueRanges"), ranges);
    } else if (isWriteEndpoint(ep)) {
        result = applyWrite(*ss, ep, call.range, call.params, body);
    } else {
        return error(apiError(404, str("Method not found.")), call.pretty);
    }
    if (write) {
        QString err;
        QJsonObject entry{{str("ep"), ep}, {str("id"), ss->spreadsheetId}, {str("range"), call.range},
                          {str("params"), paramsJson(call.params)}, {str("body"), replayable(ep, body, result)}};
        if (!journal(entry, &err)) {
            *ss = *before; // not acknowledged, so not kept
            std::fprintf(stderr, "talvor-sheets-emulator: %s\n", qPrintable(err));
            return error(apiError(503, QString::fromLatin1(statusMessage(503))), call.pretty);
        }
    }
    return json(200, applyFieldMask(result, call.params.value(str("fields"))), call.pretty);
}

} // namespace emu
