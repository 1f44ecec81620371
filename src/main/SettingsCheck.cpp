#include "SettingsCheck.h"

#include "AuthService.h"
#include "GoogleSheetApi.h"
#include "Network.h"
#include "PollPacing.h"
#include "ServiceAccount.h"
#include "SheetValues.h"
#include "SheetsConnection.h"
#include "TileSource.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <cmath>

namespace {
using Line = SettingsCheck::Line;
using Mark = SettingsCheck::Line::Mark;

Line pass(const QString &text) {
    return {Mark::Pass, text};
}
Line fail(const QString &text) {
    return {Mark::Fail, text};
}
Line warn(const QString &text) {
    return {Mark::Warn, text};
}

bool looksLikeHtml(const QByteArray &body) {
    const QByteArray start = body.left(512).trimmed().toLower();
    return start.startsWith("<!doctype html") || start.startsWith("<html") || start.contains("<head");
}

// The raw settings object, for what Settings does not hand out (where the key file is).
QJsonObject settingsJson(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}
} // namespace

QString SettingsCheck::Line::toString() const {
    const QString sign = mark == Mark::Pass ? QStringLiteral("\u2713") : mark == Mark::Fail ? QStringLiteral("\u2717")
                                                                                            : QStringLiteral("!");
    return sign + QLatin1Char(' ') + text;
}

bool SettingsCheck::Report::passed() const {
    return std::none_of(lines.cbegin(), lines.cend(), [](const Line &line) { return line.mark == Mark::Fail; });
}

QString SettingsCheck::Report::text() const {
    QStringList out;
    for (const Line &line : lines)
        out.append(line.toString());
    return out.join(u'\n') + u'\n';
}

int SettingsCheck::readsAtTheBusiestMinute(int devices, bool publishedCopies) {
    // Without copies every device's poller reads the worksheet once a minute, and the morning's first
    // loads (programme and badge, two reads) spread over about ten minutes; with copies the loads cost
    // nothing and the pollers read through the API only about once every few checks.
    if (publishedCopies)
        return int(std::ceil(devices / PollPacing::firstEveryWithCopy));
    return int(std::ceil(devices * (1.0 + 2.0 / 10.0)));
}

QCoro::Task<SettingsCheck::Report> SettingsCheck::run(Settings settings, QString settingsPath, int devices) {
    Report report;
    QList<Line> &lines = report.lines;

    // ---- the file ----
    if (!QFileInfo::exists(settingsPath)) {
        lines.append(fail(QStringLiteral("settings file %1 not found: write it (README, \"Settings\") or name it in "
                                         "TALVOR_CONFIG")
                              .arg(QDir::toNativeSeparators(settingsPath))));
        co_return report;
    }
    if (!settings.loadProblem().isEmpty()) {
        lines.append(fail(QStringLiteral("settings file %1 cannot be used: %2")
                              .arg(QDir::toNativeSeparators(settingsPath), settings.loadProblem())));
        co_return report;
    }
    lines.append(pass(QStringLiteral("settings file %1 read").arg(QDir::toNativeSeparators(settingsPath))));
    const Settings previous = Settings::current();
    Settings::setCurrent(settings);

    // ---- the addresses ----
    bool addressesOk = true;
    const QList<std::pair<QString, Result<QUrl>>> addresses{{QStringLiteral("directoryUrl"), settings.directoryUrl()},
                                                            {QStringLiteral("sheetsApiUrl"), settings.sheetsApiUrl()},
                                                            {QStringLiteral("tileServerUrl"), settings.tileServerUrl()},
                                                            {QStringLiteral("directionsServiceUrl"),
                                                             settings.directionsServiceUrl()}};
    for (const auto &[name, address] : addresses)
        if (!address) {
            addressesOk = false;
            lines.append(fail(address.error()));
        }
    for (const QString &title : {QStringLiteral("schedule"), QStringLiteral("notifications")}) {
        const Result<QUrl> copy = settings.publishedWorksheetUrl(title);
        if (!copy && copy.error().contains(QLatin1String("https")))
            addressesOk = false, lines.append(fail(copy.error()));
    }
    if (addressesOk)
        lines.append(pass(QStringLiteral("every address is https:// (or this device)")));

    // ---- the credentials ----
    const QJsonObject raw = settingsJson(settingsPath);
    const QString keyFile = raw.value(QStringLiteral("serviceAccountFile")).toString();
    if (!keyFile.isEmpty()) {
        const QString keyPath = QDir(QFileInfo(settingsPath).absolutePath()).absoluteFilePath(keyFile);
        const QFileInfo key(keyPath);
        if (!key.exists())
            lines.append(fail(QStringLiteral("credentials file %1 not found: download the service account's JSON key "
                                             "from the Google Cloud console and name it in serviceAccountFile")
                                  .arg(QDir::toNativeSeparators(keyPath))));
        else if (key.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther))
            lines.append(warn(QStringLiteral("credentials file %1 can be read by other users of this machine: "
                                             "chmod 600 %1")
                                  .arg(QDir::toNativeSeparators(keyPath))));
        else
            lines.append(pass(QStringLiteral("credentials file %1 found, readable only by its owner")
                                  .arg(QDir::toNativeSeparators(keyPath))));
    }
    const Result<QJsonObject> credentials = settings.serviceAccount();
    Result<std::shared_ptr<const ServiceAccount>> account =
        credentials ? ServiceAccount::fromJson(*credentials)
                    : Result<std::shared_ptr<const ServiceAccount>>::failure(credentials.error());
    if (!account) {
        lines.append(fail(QStringLiteral("service account key cannot be used: %1").arg(account.error())));
        Settings::setCurrent(previous);
        co_return report;
    }
    const QString email = credentials->value(QStringLiteral("client_email")).toString();
    lines.append(pass(QStringLiteral("service account key of %1 read").arg(email)));

    // ---- the token and the spreadsheet ----
    const Result<std::shared_ptr<SheetsConnection>> made = SheetsConnection::fromSettings(settings);
    if (!made) {
        lines.append(fail(made.error()));
        Settings::setCurrent(previous);
        co_return report;
    }
    const std::shared_ptr<SheetsConnection> connection = *made;
    const Result<QString> token = co_await connection->accessToken();
    if (!token) {
        lines.append(fail(QStringLiteral("no token for %1: %2 (a key of another project, or a key deleted in the "
                                         "console: download a new one)")
                              .arg(email, token.error())));
        Settings::setCurrent(previous);
        co_return report;
    }
    lines.append(pass(QStringLiteral("token obtained for %1").arg(email)));
    const Result<Spreadsheet> spreadsheet = co_await connection->open();
    if (!spreadsheet) {
        const QString why = spreadsheet.error();
        if (why.contains(QLatin1String("403")) || why.contains(QLatin1String("permission"), Qt::CaseInsensitive))
            lines.append(fail(QStringLiteral("spreadsheet %1 refused: share it with %2 as an editor")
                                  .arg(connection->spreadsheetId(), email)));
        else if (why.contains(QLatin1String("404")) || why.contains(QLatin1String("not found"), Qt::CaseInsensitive))
            lines.append(fail(QStringLiteral("no spreadsheet %1: copy its id from its address, between /d/ and /edit")
                                  .arg(connection->spreadsheetId())));
        else
            lines.append(fail(QStringLiteral("spreadsheet %1 cannot be opened: %2").arg(connection->spreadsheetId(), why)));
    } else {
        lines.append(pass(QStringLiteral("spreadsheet \"%1\" opened").arg(spreadsheet->title)));
        // With a participants' spreadsheet, a key that can change the programme belongs on
        // organisers' devices only: anyone can copy it from a participant's (README, "Least privilege").
        if (!settings.participantSpreadsheetId().isEmpty() && !spreadsheet->worksheets.isEmpty()) {
            const Result<bool> changes = co_await connection->mayChange(spreadsheet->worksheets.first());
            if (changes && *changes)
                lines.append(warn(QStringLiteral("the key of %1 can change the programme (it edits spreadsheet %2): "
                                                 "keep it on organisers' devices; a participant's settings need a "
                                                 "key that only views it (README, \"Least privilege\")")
                                      .arg(email, connection->spreadsheetId())));
            else if (changes)
                lines.append(pass(QStringLiteral("the key of %1 only reads the programme: fit for participants' devices")
                                      .arg(email)));
        }
        // ---- the worksheets, their header rows in one read ----
        const QStringList titles{QStringLiteral("schedule"), QStringLiteral("feedback"), QStringLiteral("guide"),
                                 QStringLiteral("complaints"), QStringLiteral("game"), QStringLiteral("ratings"),
                                 QStringLiteral("notifications")};
        QStringList present;
        QStringList ranges;
        for (const QString &title : titles)
            if (const std::optional<Worksheet> sheet = spreadsheet->find(title)) {
                present.append(title);
                ranges.append(SheetValues::rowRange(sheet->title, 1));
            }
        // Not in a conditional expression: g++ 12 destroys a co_await's result there too early.
        Result<QList<QList<QStringList>>> firstRows{QList<QList<QStringList>>()};
        if (!ranges.isEmpty()) {
            Result<QList<QList<QStringList>>> read = co_await connection->readRanges(ranges);
            firstRows = read;
        }
        for (const QString &title : titles) {
            const QStringList expected =
                title == QLatin1String("notifications")
                    ? QStringList{QStringLiteral("title"), QStringLiteral("message"), QStringLiteral("type"),
                                  QStringLiteral("id"), QStringLiteral("send_at")}
                    : GoogleSheetApi::headerFor(title);
            const qsizetype at = present.indexOf(title);
            if (at < 0) {
                lines.append(pass(QStringLiteral("worksheet \"%1\" will be made at first use").arg(title)));
                continue;
            }
            if (!firstRows) {
                lines.append(fail(QStringLiteral("worksheet \"%1\" cannot be read: %2").arg(title, firstRows.error())));
                continue;
            }
            const QList<QStringList> rows = firstRows->value(at);
            const QStringList header = rows.isEmpty() ? QStringList() : rows.first();
            if (header.isEmpty())
                lines.append(pass(QStringLiteral("worksheet \"%1\" is there; its header row will be written at first use")
                                      .arg(title)));
            else if (QStringList(header).join(u'\x1f').toLower() == QStringList(expected).join(u'\x1f').toLower() ||
                     (title == QLatin1String("notifications") && header.size() == 4 &&
                      QStringList(header).join(u'\x1f').toLower() == expected.mid(0, 4).join(u'\x1f')))
                lines.append(pass(QStringLiteral("worksheet \"%1\" has its header row").arg(title)));
            else
                lines.append(fail(QStringLiteral("worksheet \"%1\" has the header row \"%2\": make row 1 read \"%3\"")
                                      .arg(title, header.join(QStringLiteral(", ")), expected.join(QStringLiteral(", ")))));
        }
    }

    // ---- the directory ----
    AuthService auth;
    const Result<QList<QVariantMap>> users = co_await auth.fetchUsers();
    if (!users)
        lines.append(fail(QStringLiteral("directory link: %1; publish the users worksheet to the web as CSV "
                                         "(File, Share, Publish to web) and copy that link into directoryUrl")
                              .arg(users.error())));
    else if (users->isEmpty())
        lines.append(fail(QStringLiteral("directory link answers CSV without a single user: add the users below the "
                                         "header row, or check the gid names the users worksheet")));
    else
        lines.append(pass(QStringLiteral("directory link answers CSV with %1 users").arg(users->size())));

    // ---- the published copies ----
    for (const QString &title : {QStringLiteral("schedule"), QStringLiteral("notifications")}) {
        const Result<QUrl> link = settings.publishedWorksheetUrl(title);
        if (!link)
            continue;
        Network::Request request;
        request.request = QNetworkRequest(*link);
        request.maxRedirects = 10;
        request.deadline = std::chrono::milliseconds(10000);
        const Network::Reply reply = co_await Network::fetch(request);
        if (!reply.ok() || reply.status != 200)
            lines.append(fail(QStringLiteral("published copy of \"%1\" does not answer (%2): publish it again and copy "
                                             "its link")
                                  .arg(title, reply.ok() ? QString::number(reply.status) : reply.errorText)));
        else if (looksLikeHtml(reply.body))
            lines.append(fail(QStringLiteral("published copy of \"%1\" answers a web page: publish it as "
                                             "Comma-separated values").arg(title)));
        else {
            const QDateTime modified =
                QDateTime::fromString(QString::fromLatin1(reply.headers.value("last-modified")), Qt::RFC2822Date);
            lines.append(pass(modified.isValid()
                                  ? QStringLiteral("published copy of \"%1\" answers, %2 minutes old")
                                        .arg(title)
                                        .arg(modified.secsTo(QDateTime::currentDateTimeUtc()) / 60)
                                  : QStringLiteral("published copy of \"%1\" answers").arg(title)));
        }
    }

    // ---- the tile server ----
    const Result<QUrl> tiles = settings.tileServerUrl();
    const Result<QString> appId = settings.mapApplicationId();
    if (tiles && appId) {
        QUrl tile = *tiles;
        tile.setPath(tile.path().chopped(tile.path().endsWith(u'/') ? 1 : 0) + QStringLiteral("/0/0/0.png"));
        Network::Request request;
        request.request = QNetworkRequest(tile);
        request.request.setRawHeader("User-Agent", TileSource::userAgentFor(*appId));
        request.deadline = std::chrono::milliseconds(10000);
        const Network::Reply reply = co_await Network::fetch(request);
        if (!reply.ok() || reply.status != 200)
            lines.append(fail(QStringLiteral("tile server does not answer a tile (%1): check tileServerUrl")
                                  .arg(reply.ok() ? QString::number(reply.status) : reply.errorText)));
        else if (!reply.body.startsWith("\x89PNG"))
            lines.append(fail(QStringLiteral("tile server answers %1 instead of a PNG tile: check tileServerUrl")
                                  .arg(looksLikeHtml(reply.body) ? QStringLiteral("a web page") : QStringLiteral("something else"))));
        else
            lines.append(pass(QStringLiteral("tile server answers a tile to %1").arg(QString::fromUtf8(TileSource::userAgentFor(*appId)))));
    } else if (!appId) {
        lines.append(fail(appId.error()));
    }

    // ---- the quota ----
    if (devices > 0) {
        const bool copies = settings.publishedWorksheetUrl(QStringLiteral("schedule")).ok() &&
                            settings.publishedWorksheetUrl(QStringLiteral("notifications")).ok();
        const int reads = readsAtTheBusiestMinute(devices, copies);
        if (reads <= defaultReadQuota)
            lines.append(pass(QStringLiteral("%1 devices need about %2 reads a minute%3: Google's default quota of %4 "
                                             "serves them")
                                  .arg(devices).arg(reads)
                                  .arg(copies ? QStringLiteral(" with the published copies") : QString())
                                  .arg(defaultReadQuota)));
        else
            lines.append(fail(QStringLiteral("%1 devices need about %2 reads a minute%3, above Google's default of %4: %5"
                                             "ask Google for %6 \"Read requests per minute per user\" (README, \"A large "
                                             "congress\")")
                                  .arg(devices).arg(reads)
                                  .arg(copies ? QStringLiteral(" with the published copies") : QString())
                                  .arg(defaultReadQuota)
                                  .arg(copies ? QString() : QStringLiteral("publish the schedule and the notifications (publishedWorksheets), or "))
                                  .arg(int(std::ceil(reads * 1.5 / 10.0) * 10))));
    }
    Settings::setCurrent(previous);
    co_return report;
}
