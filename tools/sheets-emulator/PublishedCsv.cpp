// The publish-to-web links of worksheets: /pub and /export redirect, as Google's do, to the CSV content.
#include "Server.h"

#include "Csv.h"
#include "Text.h"

#include <httplib.h>

#include <QUrl>

namespace emu {

QString Server::publishUrl(const Spreadsheet &ss, const Sheet &sheet) const {
    return QStringLiteral("%1/spreadsheets/d/e/%2/pub?gid=%3&single=true&output=csv")
        .arg(baseUrl(), ss.publishId)
        .arg(sheet.sheetId);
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
        const Sheet *sheet = target && gidOk ? m_published.sheet(*target, gid, emulatedMs()) : nullptr;
        if (!sheet)
            return notFound();
        Reply r;
        r.contentType = "text/csv";
        r.body = csvText(*sheet).toUtf8();
        r.headers.emplace(
            "Content-Disposition",
            stdstr(QStringLiteral("attachment; filename=\"%1 - %2.csv\"").arg(target->title, sheet->title)));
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
    // Built from the address the emulator is bound to, never from the request's Host header, which the
    // client chooses.
    const QString location = QStringLiteral("%1/sheets-content/%2?gid=%3&single=true&output=csv")
                                 .arg(baseUrl(), target->publishId, QUrl::toPercentEncoding(gidText));
    r.headers.emplace("Location", stdstr(location));
    r.body = "<HTML><HEAD><TITLE>Temporary Redirect</TITLE></HEAD><BODY>Temporary Redirect</BODY></HTML>";
    return r;
}

} // namespace emu
