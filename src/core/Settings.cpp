#include "Settings.h"

#include "Device.h"
#include "Logging.h"
#include "ProcessState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QJsonDocument>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <memory>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
std::unique_ptr<Settings> &slot() {
    static std::unique_ptr<Settings> settings;
    return settings;
}

const bool registered = ProcessState::add("settings", [] { slot().reset(); });

PerDevice<std::shared_ptr<const Settings>> &deviceSlot() {
    static PerDevice<std::shared_ptr<const Settings>> settings;
    return settings;
}

// Settings and credentials are a few KB; a file far bigger is not one of them.
constexpr qint64 maxFileBytes = 4 * 1024 * 1024;

// Opens `path` for reading if it is a regular file; otherwise false and why. A FIFO would block the open
// until something wrote to it, and a device or a folder is no settings file. On Unix the file is opened
// without waiting and then asked what it is, so nothing can be swapped in between.
bool openRegularFile(QFile &file, const QString &path, QString *problem) {
    const QString notRegular = QStringLiteral("is not a regular file");
#ifdef Q_OS_UNIX
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *problem = QStringLiteral("cannot be read: %1").arg(qt_error_string(errno));
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        *problem = notRegular;
        return false;
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *problem = QStringLiteral("cannot be read: %1").arg(file.errorString());
        return false;
    }
#else
    if (!QFileInfo(path).isFile()) {
        *problem = notRegular;
        return false;
    }
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("cannot be read: %1").arg(file.errorString());
        return false;
    }
#endif
    return true;
}

Result<QJsonObject> readJsonObject(const QString &path, const QString &what) {
    if (!QFileInfo::exists(path))
        return Result<QJsonObject>::failure(QStringLiteral("%1 %2 not found").arg(what, path));
    QFile file;
    QString problem;
    if (!openRegularFile(file, path, &problem))
        return Result<QJsonObject>::failure(QStringLiteral("%1 %2 %3").arg(what, path, problem));
    // One byte past the limit tells a file at the limit from a bigger one, even one still growing.
    const QByteArray data = file.read(maxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return Result<QJsonObject>::failure(
            QStringLiteral("%1 %2 cannot be read: %3").arg(what, path, file.errorString()));
    if (data.size() > maxFileBytes)
        return Result<QJsonObject>::failure(
            QStringLiteral("%1 %2 is too large (%3 bytes; the limit is 4 MiB)")
                .arg(what, path)
                .arg(std::max(file.size(), qint64(data.size()))));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError)
        return Result<QJsonObject>::failure(QStringLiteral("%1 %2 is not valid JSON (%3 at offset %4)")
                                                .arg(what, path, error.errorString())
                                                .arg(error.offset));
    if (!doc.isObject())
        return Result<QJsonObject>::failure(
            QStringLiteral("%1 %2 does not hold a JSON object").arg(what, path));
    return doc.object();
}
} // namespace

const Settings &Settings::current() {
    if (Device::current()) {
        if (const std::shared_ptr<const Settings> &own = deviceSlot().current())
            return *own;
    }
    if (!slot())
        slot() = std::make_unique<Settings>();
    return *slot();
}

void Settings::setCurrent(Settings settings) {
    if (!settings.loadProblem().isEmpty())
        qCWarning(lcSettings).noquote() << "Settings:" << settings.loadProblem();
    slot() = std::make_unique<Settings>(std::move(settings));
}

void Settings::setForCurrentDevice(Settings settings) {
    if (Device::current())
        deviceSlot() = std::make_shared<const Settings>(std::move(settings));
    else
        setCurrent(std::move(settings));
}

QString Settings::defaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("settings.json"));
}

Settings Settings::fromFile(const QString &path) {
    const Result<QJsonObject> json = readJsonObject(path, QStringLiteral("settings file"));
    Settings settings = fromJson(json ? *json : QJsonObject(), QFileInfo(path).absolutePath());
    settings.m_path = path;
    if (!json)
        settings.m_problem = json.error();
    return settings;
}

Settings Settings::fromJson(const QJsonObject &json, const QString &baseDir) {
    Settings settings;
    settings.m_json = json;
    settings.m_baseDir = baseDir;
    return settings;
}

// `names` is the setting's name in quotes, or the quoted names that would each do.
QString Settings::missing(const QString &names) const {
    QString message = QStringLiteral("the setting %1 is missing").arg(names);
    if (!m_problem.isEmpty())
        message += QStringLiteral(" (%1)").arg(m_problem);
    else if (!m_path.isEmpty())
        message += QStringLiteral(" from %1").arg(m_path);
    return message;
}

Result<QString> Settings::text(const QString &key) const {
    const QJsonValue value = m_json.value(key);
    if (value.isString() && !value.toString().trimmed().isEmpty())
        return value.toString().trimmed();
    if (!value.isUndefined() && !value.isNull() && !value.isString())
        return Result<QString>::failure(QStringLiteral("the setting \"%1\" must be a text").arg(key));
    return Result<QString>::failure(missing(u'"' + key + u'"'));
}

Result<QUrl> Settings::url(const QString &key, const QString &fallback) const {
    Result<QString> value = text(key);
    if (!value && (fallback.isEmpty() || m_json.contains(key)))
        return Result<QUrl>::failure(value.error());
    return checkServiceUrl(value ? *value : fallback, key);
}

Settings::UrlSafety Settings::urlSafety(const QUrl &url) {
    const QString scheme = url.scheme().toLower();
    const bool web = scheme == QLatin1String("https") || scheme == QLatin1String("http");
    if (!url.isValid() || scheme.isEmpty() || (web && url.host().isEmpty()))
        return UrlSafety::Invalid;
    if (!web)
        return UrlSafety::OtherScheme;
    if (scheme == QLatin1String("https"))
        return UrlSafety::Https;
    const QString host = url.host().toLower();
    const QHostAddress address(host);
    if (host == QLatin1String("localhost") || (!address.isNull() && address.isLoopback()))
        return UrlSafety::ThisDevice;
    return UrlSafety::PlainHttpElsewhere;
}

Result<QUrl> Settings::checkServiceUrl(const QString &text, const QString &settingName) {
    const QUrl url(text, QUrl::StrictMode);
    switch (urlSafety(url)) {
    case UrlSafety::Https:
    case UrlSafety::ThisDevice:
        return url;
    case UrlSafety::Invalid:
        return Result<QUrl>::failure(
            QStringLiteral("the setting \"%1\" is not a valid URL").arg(settingName));
    case UrlSafety::PlainHttpElsewhere:
        return Result<QUrl>::failure(
            QStringLiteral("the setting \"%1\" uses plain http:// for %2, which is not this device; "
                           "use https:// so nothing crosses the network unencrypted")
                .arg(settingName, url.host()));
    case UrlSafety::OtherScheme:
        break;
    }
    return Result<QUrl>::failure(
        QStringLiteral("the setting \"%1\" must be an https:// address").arg(settingName));
}

Result<QString> Settings::spreadsheetId() const {
    return text(QStringLiteral("spreadsheetId"));
}

QString Settings::participantSpreadsheetId() const {
    const Result<QString> id = text(QStringLiteral("participantSpreadsheetId"));
    const Result<QString> main = spreadsheetId();
    if (!id || id->trimmed().isEmpty() || (main && *main == *id))
        return {};
    return id->trimmed();
}

Result<QJsonObject> Settings::serviceAccount() const {
    const QJsonValue inline_ = m_json.value(QStringLiteral("serviceAccount"));
    if (inline_.isObject())
        return inline_.toObject();
    if (!inline_.isUndefined() && !inline_.isNull())
        return Result<QJsonObject>::failure(
            QStringLiteral("the setting \"serviceAccount\" must be a JSON object"));
    const QString fileKey = QStringLiteral("serviceAccountFile");
    const Result<QString> file = text(fileKey);
    if (!file)
        return Result<QJsonObject>::failure(
            m_json.contains(fileKey)
                ? file.error()
                : missing(QStringLiteral("\"serviceAccountFile\" (or \"serviceAccount\")")));
    const QString path = QDir(m_baseDir).absoluteFilePath(*file);
    return readJsonObject(path, QStringLiteral("the service-account file"));
}

Result<QUrl> Settings::directoryUrl() const {
    return url(QStringLiteral("directoryUrl"));
}

Result<QUrl> Settings::sheetsApiUrl() const {
    return url(QStringLiteral("sheetsApiUrl"), QStringLiteral("https://sheets.googleapis.com"));
}

Result<QUrl> Settings::tileServerUrl() const {
    return url(QStringLiteral("tileServerUrl"));
}

Result<QUrl> Settings::directionsServiceUrl() const {
    return url(QStringLiteral("directionsServiceUrl"));
}

Result<QString> Settings::mapApplicationId() const {
    return text(QStringLiteral("mapApplicationId"));
}

Result<QUrl> Settings::publishedWorksheetUrl(const QString &title) const {
    const QString key = QStringLiteral("publishedWorksheets");
    const QJsonValue links = m_json.value(key);
    const QString name = QStringLiteral("%1.%2").arg(key, title);
    if (links.isUndefined() || links.isNull())
        return Result<QUrl>::failure(missing(QStringLiteral("\"%1\"").arg(name)));
    if (!links.isObject())
        return Result<QUrl>::failure(QStringLiteral("the setting \"%1\" must be an object").arg(key));
    const QJsonValue link = links.toObject().value(title);
    if (link.isUndefined() || link.isNull())
        return Result<QUrl>::failure(missing(QStringLiteral("\"%1\"").arg(name)));
    if (!link.isString())
        return Result<QUrl>::failure(QStringLiteral("the setting \"%1\" must be a text").arg(name));
    return checkServiceUrl(link.toString().trimmed(), name);
}
