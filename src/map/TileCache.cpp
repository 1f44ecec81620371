#include "TileCache.h"

#include "ProcessState.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonDocument>
#include <QLocale>
#include <QThreadPool>
#include <QTimeZone>

#include <algorithm>

namespace {
const bool registered = ProcessState::add("map tiles", [] { TileCache::instance().reset(); });

constexpr int maxTileSide = 1024;

// An HTTP date (RFC 1123, as servers send them), or an invalid time.
QDateTime httpDate(const QByteArray &text) {
    QString value = QString::fromLatin1(text).trimmed();
    if (value.endsWith(QLatin1String(" GMT")))
        value.chop(4);
    QDateTime time = QLocale::c().toDateTime(value, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss"));
    time.setTimeSpec(Qt::UTC);
    return time;
}
} // namespace

TileFreshness TileFreshness::fromHeaders(const QHash<QByteArray, QByteArray> &headers, qint64 nowMs) {
    TileFreshness freshness;
    freshness.etag = headers.value("etag");
    freshness.lastModified = headers.value("last-modified");
    std::optional<qint64> maxAge;
    bool noCache = false;
    for (const QByteArray &part : headers.value("cache-control").split(',')) {
        const QByteArray directive = part.trimmed().toLower();
        if (directive == "no-store")
            freshness.storable = false;
        else if (directive == "no-cache")
            noCache = true;
        else if (directive.startsWith("max-age=")) {
            bool ok = false;
            const qint64 seconds = directive.mid(8).toLongLong(&ok);
            if (ok && seconds >= 0)
                maxAge = std::min<qint64>(seconds, 10LL * 365 * 24 * 3600);
        }
    }
    if (noCache || !freshness.storable)
        return freshness;
    if (maxAge) {
        freshness.expiresAtMs = nowMs + *maxAge * 1000;
        return freshness;
    }
    // Expires counts from the server's own clock, so its distance from Date is what matters.
    const QDateTime expires = httpDate(headers.value("expires"));
    if (expires.isValid()) {
        const QDateTime date = httpDate(headers.value("date"));
        const qint64 lifetime =
            expires.toMSecsSinceEpoch() - (date.isValid() ? date.toMSecsSinceEpoch() : nowMs);
        if (lifetime > 0)
            freshness.expiresAtMs = nowMs + lifetime;
    }
    return freshness;
}

QJsonObject TileFreshness::toJson() const {
    return {{QStringLiteral("expiresAtMs"), double(expiresAtMs)},
            {QStringLiteral("etag"), QString::fromLatin1(etag)},
            {QStringLiteral("lastModified"), QString::fromLatin1(lastModified)}};
}

TileFreshness TileFreshness::fromJson(const QJsonObject &json) {
    TileFreshness freshness;
    freshness.expiresAtMs = qint64(json.value(QStringLiteral("expiresAtMs")).toDouble());
    freshness.etag = json.value(QStringLiteral("etag")).toString().toLatin1();
    freshness.lastModified = json.value(QStringLiteral("lastModified")).toString().toLatin1();
    return freshness;
}

TileCache &TileCache::instance() {
    static TileCache cache;
    return cache;
}

void TileCache::reset() {
    m_memory.clear();
    m_directory.clear();
}

void TileCache::setDirectory(const QString &directory) {
    m_directory = directory;
    // The oldest tiles go once the folder grows past its budget, away from the user-interface thread.
    if (!directory.isEmpty())
        QThreadPool::globalInstance()->start([directory] { prune(directory, diskBudgetBytes); });
}

QString TileCache::memoryKey(const QString &server, const TileKey &key) {
    return server + key.path();
}

std::optional<TileCache::Entry> TileCache::memory(const QString &server, const TileKey &key) const {
    if (const Entry *entry = m_memory.object(memoryKey(server, key)))
        return *entry;
    return std::nullopt;
}

void TileCache::putMemory(const QString &server, const TileKey &key, const Entry &entry) {
    const qsizetype cost = std::max<qsizetype>(1, entry.image.sizeInBytes() / 1024);
    m_memory.insert(memoryKey(server, key), new Entry(entry), cost);
}

QString TileCache::fileOf(const QString &directory, const QString &server, const TileKey &key) {
    // One folder per server, named so that no address text reaches the file system.
    const QByteArray tag = QCryptographicHash::hash(server.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return QStringLiteral("%1/%2/%3/%4/%5.png")
        .arg(directory, QString::fromLatin1(tag))
        .arg(key.z)
        .arg(key.x)
        .arg(key.y);
}

std::optional<TileCache::Stored> TileCache::readDisk(const QString &directory, const QString &server,
                                                     const TileKey &key) {
    if (directory.isEmpty())
        return std::nullopt;
    const QString path = fileOf(directory, server, key);
    QFile picture(path);
    QFile meta(path + QStringLiteral(".json"));
    if (!picture.open(QIODevice::ReadOnly) || !meta.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument json = QJsonDocument::fromJson(meta.read(64 * 1024));
    if (!json.isObject())
        return std::nullopt;
    return Stored{picture.readAll(), TileFreshness::fromJson(json.object())};
}

namespace {
// Written beside and renamed into place, so a reader never sees half a file.
bool replaceFile(const QString &path, const QByteArray &bytes) {
    const QString partial = path + QStringLiteral(".part");
    QFile file(partial);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        file.remove();
        return false;
    }
    file.close();
    QFile::remove(path);
    return QFile::rename(partial, path);
}
} // namespace

bool TileCache::writeDisk(const QString &directory, const QString &server, const TileKey &key,
                          const QByteArray &bytes, const TileFreshness &freshness) {
    if (directory.isEmpty() || !freshness.storable)
        return false;
    const QString path = fileOf(directory, server, key);
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // The picture first: a freshness record without its picture would never be read.
    return replaceFile(path, bytes) &&
           replaceFile(path + QStringLiteral(".json"), QJsonDocument(freshness.toJson()).toJson(QJsonDocument::Compact));
}

void TileCache::writeFreshness(const QString &directory, const QString &server, const TileKey &key,
                               const TileFreshness &freshness) {
    if (directory.isEmpty())
        return;
    const QString path = fileOf(directory, server, key);
    if (QFileInfo::exists(path))
        replaceFile(path + QStringLiteral(".json"), QJsonDocument(freshness.toJson()).toJson(QJsonDocument::Compact));
}

void TileCache::prune(const QString &directory, qint64 maxBytes) {
    if (directory.isEmpty())
        return;
    QList<QFileInfo> pictures;
    qint64 total = 0;
    QDirIterator it(directory, {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        pictures.append(QFileInfo(it.next()));
        total += pictures.constLast().size();
    }
    if (total <= maxBytes)
        return;
    std::sort(pictures.begin(), pictures.end(),
              [](const QFileInfo &a, const QFileInfo &b) { return a.lastModified() < b.lastModified(); });
    for (const QFileInfo &picture : std::as_const(pictures)) {
        if (total <= maxBytes)
            break;
        total -= picture.size();
        QFile::remove(picture.filePath() + QStringLiteral(".json"));
        QFile::remove(picture.filePath());
    }
}

QImage TileCache::decode(const QByteArray &bytes) {
    if (!bytes.startsWith("\x89PNG\r\n\x1a\n"))
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "png");
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > maxTileSide || size.height() > maxTileSide)
        return {};
    QImage image;
    if (!reader.read(&image))
        return {};
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
