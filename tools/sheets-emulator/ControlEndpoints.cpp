// The /__emulator/ control endpoints that tests use to observe the emulator, inject faults and set up
// content directly (tests/support/EmulatorProcess.h documents them for test writers).
#include "Server.h"

#include "Persistence.h"
#include "Text.h"

#include <httplib.h>

#include <QDateTime>
#include <QJsonDocument>

#include <stdexcept>

namespace emu {

struct Server::ControlEndpoints {
    struct Call {
        Server &server;
        const httplib::Request &req;
        QJsonObject body;

        QString param(const char *key) const { return qstr(req.get_param_value(key)); }
        int bodyInt(const char *key, int fallback) const {
            return body.value(QLatin1String(key)).toInt(fallback);
        }
    };
    struct Route {
        const char *method; // nullptr: any method
        const char *path;   // below /__emulator/
        Reply (*handle)(Call &);
    };

    static Reply ok() { return json(200, QJsonObject{{str("ok"), true}}); }
    static Reply failure(int status, const QString &message) {
        return json(status, QJsonObject{{str("error"), message}});
    }

    // The spreadsheet with this id, or the first one for an empty id.
    static Spreadsheet *spreadsheet(Server &server, const QString &id) {
        Store &store = server.m_store;
        if (id.isEmpty())
            return store.spreadsheets.empty() ? nullptr : &store.spreadsheets.begin()->second;
        return store.find(id);
    }
    static Sheet *sheet(Server &server, const QString &id, const QString &title) {
        Spreadsheet *ss = spreadsheet(server, id);
        if (!ss)
            return nullptr;
        for (Sheet &sh : ss->sheets)
            if (sh.title == title)
                return &sh;
        return nullptr;
    }
    static Reply persisted(Server &server, const QJsonObject &answer) {
        QString err;
        if (!server.persist(&err))
            return failure(500, err);
        return json(200, answer);
    }

    // ---- observation ----
    static Reply health(Call &c) {
        return json(200, QJsonObject{{str("ok"), true}, {str("port"), c.server.m_config.port}});
    }

    static Reply info(Call &c) {
        const Server &server = c.server;
        const int port = server.m_config.port;
        QJsonArray list;
        for (const auto &[id, ss] : server.m_store.spreadsheets) {
            QJsonArray sheets;
            for (int i = 0; i < ss.sheets.size(); ++i)
                sheets.append(QJsonObject{{str("title"), ss.sheets[i].title},
                                          {str("sheetId"), double(ss.sheets[i].sheetId)},
                                          {str("index"), i},
                                          {str("rowCount"), ss.sheets[i].rowCount},
                                          {str("columnCount"), ss.sheets[i].columnCount},
                                          {str("publishUrl"), server.publishUrl(ss, ss.sheets[i])}});
            list.append(QJsonObject{
                {str("spreadsheetId"), id}, {str("publishId"), ss.publishId}, {str("sheets"), sheets}});
        }
        QJsonArray accounts;
        for (const Account &a : server.m_config.accounts)
            accounts.append(a.email);
        return json(200, QJsonObject{{str("port"), port},
                                     {str("baseUrl"), server.baseUrl()},
                                     {str("tokenUri"), server.baseUrl() + str("/token")},
                                     {str("accounts"), accounts},
                                     {str("spreadsheets"), list}});
    }

    // Plain text, for shell scripts: the published CSV link of one worksheet.
    static Reply publishUrl(Call &c) {
        const QString title = c.param("sheet").isEmpty() ? str("users") : c.param("sheet");
        const QString wanted = c.param("spreadsheetId");
        for (const auto &[id, ss] : c.server.m_store.spreadsheets) {
            if (!wanted.isEmpty() && id != wanted)
                continue;
            for (const Sheet &sh : ss.sheets)
                if (sh.title == title) {
                    Reply r;
                    r.contentType = "text/plain; charset=UTF-8";
                    r.body = c.server.publishUrl(ss, sh).toUtf8() + '\n';
                    return r;
                }
        }
        return failure(404, str("no such worksheet"));
    }

    static Reply stats(Call &c) {
        QJsonObject by;
        for (const auto &[k, v] : c.server.m_byEndpoint)
            by.insert(k, double(v));
        QJsonObject byStatus;
        for (const auto &[status, n] : c.server.m_byStatus)
            byStatus.insert(QString::number(status), double(n));
        return json(200, QJsonObject{{str("total"), double(c.server.m_total)},
                                     {str("byEndpoint"), by},
                                     {str("byStatus"), byStatus}});
    }

    static Reply resetStats(Call &c) {
        c.server.m_total = 0;
        c.server.m_byEndpoint.clear();
        c.server.m_byStatus.clear();
        c.server.m_log.clear();
        return ok();
    }

    static Reply log(Call &c) {
        QJsonArray a;
        for (const QJsonObject &o : c.server.m_log)
            a.append(o);
        return json(200, QJsonObject{{str("requests"), a}});
    }

    // ---- faults, quotas, time ----
    static Reply latency(Call &c) {
        Server &server = c.server;
        const int ms = std::max(0, c.bodyInt("ms", 0));
        const QString ep = c.body.value(QLatin1String("endpoint")).toString();
        if (ep.isEmpty())
            server.m_latencyMs = ms;
        else if (ms == 0)
            server.m_latencyByEndpoint.erase(ep);
        else
            server.m_latencyByEndpoint[ep] = ms;
        return ok();
    }

    static Reply fail(Call &c) {
        const Fault f{std::max(1, c.bodyInt("count", 1)),
                      c.bodyInt("status", 500),
                      c.body.value(QLatin1String("endpoint")).toString(),
                      c.body.value(QLatin1String("body")).toString().toUtf8(),
                      c.body.contains(QLatin1String("body")),
                      c.body.value(QLatin1String("retryAfter")).toVariant().toString().toStdString()};
        if (f.status < 100 || f.status > 599)
            return failure(400, str("status must be an HTTP status"));
        c.server.m_faults.append(f);
        return ok();
    }

    static Reply loseAnswers(Call &c) {
        c.server.m_lostAnswers.append(
            {std::max(1, c.bodyInt("count", 1)), c.body.value(QLatin1String("endpoint")).toString()});
        return ok();
    }

    static Reply clearFaults(Call &c) {
        c.server.m_faults.clear();
        c.server.m_lostAnswers.clear();
        c.server.m_latencyMs = 0;
        c.server.m_latencyByEndpoint.clear();
        return ok();
    }

    static Reply quotas(Call &c) {
        Server &server = c.server;
        server.m_quotas = c.body.value(QLatin1String("enabled")).toBool(true);
        server.m_readsPerUser = c.bodyInt("readsPerMinutePerUser", 60);
        server.m_readsPerProject = c.bodyInt("readsPerMinutePerProject", 300);
        server.m_writesPerUser = c.bodyInt("writesPerMinutePerUser", 60);
        server.m_writesPerProject = c.bodyInt("writesPerMinutePerProject", 300);
        server.m_windows.clear();
        return ok();
    }

    static Reply expireTokens(Call &c) {
        for (auto &[k, t] : c.server.m_tokens)
            t.expires = c.server.now() - 1;
        return ok();
    }

    static Reply clock(Call &c) {
        c.server.m_clockOffset += qint64(c.body.value(QLatin1String("advanceSeconds")).toDouble());
        return ok();
    }

    // How fast emulated time runs, and how often the published copies are refreshed (Acceleration.h).
    static Reply time(Call &c) {
        Server &server = c.server;
        if (c.body.contains(QLatin1String("scale"))) {
            const double scale = c.body.value(QLatin1String("scale")).toDouble();
            if (!(scale > 0))
                return failure(400, str("scale must be a positive number"));
            server.m_acceleration.setScale(scale, QDateTime::currentMSecsSinceEpoch());
            server.m_windows.clear();
        }
        if (c.body.contains(QLatin1String("publishIntervalSeconds")))
            server.m_published.setInterval(
                qint64(c.body.value(QLatin1String("publishIntervalSeconds")).toDouble()));
        return json(200, QJsonObject{{str("scale"), server.m_acceleration.scale()},
                                     {str("publishIntervalSeconds"), double(server.m_published.interval())},
                                     {str("emulatedMs"), double(server.emulatedMs())}});
    }

    // ---- content ----
    static Reply readSheet(Call &c) {
        const Sheet *sh = sheet(c.server, c.param("spreadsheetId"), c.param("title"));
        if (!sh)
            return failure(404, str("no such worksheet"));
        QJsonArray values, formatted, formulas;
        for (const auto &row : sh->rows) {
            QJsonArray v, f, fo;
            for (const Cell &cell : row) {
                v.append(cell.isEmpty()
                             ? QJsonValue(QString())
                             : renderCell(cell, RenderOption::Unformatted, DateTimeRender::SerialNumber));
                f.append(formattedText(cell));
                fo.append(cell.formula);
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

    // Test set-up without going through the API: create or replace one worksheet's grid and content.
    static Reply putSheet(Call &c) {
        Spreadsheet *ss = spreadsheet(c.server, c.body.value(QLatin1String("spreadsheetId")).toString());
        const QString title = c.body.value(QLatin1String("title")).toString();
        if (!ss || title.isEmpty())
            return failure(404, str("no such spreadsheet, or no title"));
        QJsonObject seedSheet = c.body;
        seedSheet.remove(str("spreadsheetId"));
        Sheet *existing = sheet(c.server, ss->spreadsheetId, title);
        if (existing && !seedSheet.contains(QLatin1String("sheetId")))
            seedSheet.insert(str("sheetId"), double(existing->sheetId));
        Store scratch;
        try {
            loadDocument(scratch,
                         QJsonObject{{str("spreadsheets"),
                                      QJsonArray{QJsonObject{{str("spreadsheetId"), str("scratch")},
                                                             {str("sheets"), QJsonArray{seedSheet}}}}}});
        } catch (const std::runtime_error &e) {
            return failure(400, QString::fromUtf8(e.what()));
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
        return persisted(c.server, QJsonObject{{str("ok"), true}, {str("sheetId"), double(fresh.sheetId)}});
    }

    static Reply putSpreadsheet(Call &c) {
        const QString id = c.body.value(QLatin1String("spreadsheetId")).toString();
        if (id.isEmpty())
            return failure(400, str("spreadsheetId is required"));
        Store &store = c.server.m_store;
        Spreadsheet &ss = store.find(id) ? *store.find(id) : store.createEmpty(id);
        if (c.body.contains(QLatin1String("sharedWithTrusted")))
            ss.sharedWithTrusted = c.body.value(QLatin1String("sharedWithTrusted")).toBool();
        if (c.body.contains(QLatin1String("sharedWith"))) {
            ss.sharedWith.clear();
            for (const QJsonValue &v : c.body.value(QLatin1String("sharedWith")).toArray())
                ss.sharedWith.append(v.toString());
        }
        if (c.body.contains(QLatin1String("viewers"))) {
            ss.viewers.clear();
            for (const QJsonValue &v : c.body.value(QLatin1String("viewers")).toArray())
                ss.viewers.append(v.toString());
        }
        return persisted(c.server, QJsonObject{{str("ok"), true}});
    }

    static Reply tiles(Call &c) {
        int status = 200;
        const QJsonObject answer = c.server.m_tiles->control(qstr(c.req.method), c.body, &status);
        return json(status, answer);
    }

    static constexpr Route kRoutes[] = {
        {nullptr, "health", health},
        {nullptr, "info", info},
        {nullptr, "publish-url", publishUrl},
        {nullptr, "stats", stats},
        {"POST", "stats/reset", resetStats},
        {nullptr, "log", log},
        {"POST", "latency", latency},
        {"POST", "fail", fail},
        {"POST", "faults/clear", clearFaults},
        {"POST", "lose-answers", loseAnswers},
        {"POST", "quotas", quotas},
        {"POST", "tokens/expire", expireTokens},
        {"POST", "clock", clock},
        {nullptr, "time", time},
        {"GET", "sheet", readSheet},
        {"POST", "sheet", putSheet},
        {"POST", "spreadsheet", putSpreadsheet},
        {nullptr, "tiles", tiles},
    };
};

Server::Reply Server::control(const httplib::Request &req) {
    ControlEndpoints::Call call{*this, req, {}};
    if (!req.body.empty()) {
        const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromStdString(req.body));
        if (!doc.isObject())
            return ControlEndpoints::failure(400, str("the body must be a JSON object"));
        call.body = doc.object();
    }
    const std::string path = req.path.substr(std::string("/__emulator/").size());
    for (const ControlEndpoints::Route &route : ControlEndpoints::kRoutes)
        if (path == route.path && (!route.method || req.method == route.method))
            return route.handle(call);
    return ControlEndpoints::failure(404, str("unknown control endpoint"));
}

} // namespace emu
